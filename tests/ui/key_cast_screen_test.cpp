// The key-cast screen end to end against a backend whose keys follow a timeline: duplicate
// keys are passed over, the result is saved, and a closed window ends the screen at once.
#include "platform/backend.h"
#include "platform/kit.h"
#include "platform/render/surface.h"
#include "platform/scan_codes.h"
#include "platform/service.h"
#include "tests/support/unique_temp_folder.h"
#include "ui/input.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Keys held from a point of the backend's clock on, until the next step.
struct KeyStep {
    uint32_t fromMs;
    std::vector<int> keys;
};

class TimelineBackend final : public Backend {
public:
    TimelineBackend(std::vector<KeyStep> steps, uint32_t closeAtMs)
        : steps_(std::move(steps)), closeAtMs_(closeAtMs) {}
    bool open(const WindowConfig&) override { return true; }
    void close() override {}
    void setTitle(const std::string&) override {}
    bool pumpEvents() override {
        clock_ += 1;
        return clock_ < closeAtMs_;
    }
    void present(const Surface&) override { ++presented_; }
    uint32_t nowMs() override { return clock_; }
    void sleepMs(int ms) override { clock_ += static_cast<uint32_t>(ms > 0 ? ms : 0); }
    void keyboardState(uint8_t keys[256]) override {
        std::memset(keys, 0, 256);
        for (const KeyStep& step : steps_) {
            if (clock_ < step.fromMs) break;
            std::memset(keys, 0, 256);
            for (int k : step.keys) keys[k] = 1;
        }
    }
    int controllerBits() override { return 0; }
    bool screenSaverEnabled() override { return true; }
    void setScreenSaverEnabled(bool) override {}
    void messageBox(const std::string&, const std::string&) override {}
    int presented_ = 0;

private:
    std::vector<KeyStep> steps_;
    uint32_t closeAtMs_;
    uint32_t clock_ = 0;
};

class KeyCastScreen : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = fs::current_path();
        fs::current_path(folder_.path());
    }
    void TearDown() override {
        DxEnd();
        backendScope_.reset();
        fs::current_path(previous_);
    }
    // The backend lives in the fixture so that it outlasts the kit, which TearDown ends.
    void run(std::vector<KeyStep> steps, uint32_t closeAtMs) {
        backend_.emplace(std::move(steps), closeAtMs);
        backendScope_.emplace(*backend_);
        ASSERT_EQ(DxInit(), 0);
        input_.runKeyCastSetup();
    }
    std::vector<uint8_t> savedFile() const {
        std::ifstream in(folder_ / "keycast.ini", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::optional<TimelineBackend> backend_;
    std::optional<Service<Backend>::Scope> backendScope_;
    Input input_;
    UniqueTempFolder folder_{"keycast"};
    fs::path previous_;
};

TEST_F(KeyCastScreen, PassesOverKeysAlreadyTakenAndSavesTheResult) {
    run(
        {
            {100, {scan::kZ}},            // ○ = Z; Z stays down into the × prompt
            {1500, {scan::kZ, scan::kX}}, // lowest key Z is taken: still waiting
            {2500, {scan::kX}},           // × = X
            {4000, {scan::kA}},           // □
            {5000, {scan::kS}},           // △
            {6000, {scan::kD}},           // Ｒ
            {7000, {scan::kQ}},           // Ｌ
            {8000, {scan::kTab}},         // back to the title
        },
        1u << 30);
    const int expected[10] = {8, 1, 4, 2, 16, 32, 128, 256, 512, 1024};
    for (int b = 0; b < 10; ++b) EXPECT_EQ(input_.binding(b), expected[b]) << "button " << b;
    EXPECT_GE(DxGetNowCount(), 8000);

    const std::vector<uint8_t> file = savedFile();
    ASSERT_EQ(file.size(), Input::kKeyCastFileSize);
    Input reread;
    reread.applyKeyCast(file.data(), file.size());
    for (int b = 0; b < 10; ++b) EXPECT_EQ(reread.binding(b), expected[b]) << "button " << b;
}

TEST_F(KeyCastScreen, ClosedWindowPassesTheRemainingPromptsAndStillSaves) {
    run({{100, {scan::kW}}}, 1200);
    // ○ took W before the window closed; the rest keep what they had.
    const int expected[10] = {8, 1, 4, 2, 2048, 64, 128, 16, 2048, 1024};
    for (int b = 0; b < 10; ++b) EXPECT_EQ(input_.binding(b), expected[b]) << "button " << b;
    EXPECT_LT(DxGetNowCount(), 5000) << "the prompts should pass at once";
    EXPECT_EQ(savedFile().size(), Input::kKeyCastFileSize);
}

} // namespace
