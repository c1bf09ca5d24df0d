// Game paths reach the host's files whatever letter case the game spells them in.
#include "platform/native_path.h"
#include "tests/support/unique_temp_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

class NativePath : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per test: CTest runs the cases of this file side by side.
        root_ = scratch_.path();
        fs::create_directories(root_ / "Org" / "Drums");
        std::ofstream(root_ / "Org" / "Wave100.dat") << "x";
        previous_ = fs::current_path();
        fs::current_path(root_);
    }
    void TearDown() override { fs::current_path(previous_); }

    UniqueTempFolder scratch_{"native_path"};
    fs::path root_;
    fs::path previous_;
};

TEST_F(NativePath, BackslashesBecomeSlashesAndCaseIsForgiven) {
    struct Case {
        const char* game;
        const char* host;
    };
    const Case cases[] = {
        {"Org\\Wave100.dat", "Org/Wave100.dat"},         // exact: untouched
        {"org\\wave100.DAT", "Org/Wave100.dat"},         // every component corrected
        {"ORG\\drums\\new.wav", "Org/Drums/new.wav"},    // a file to be created keeps its name
        {"save\\data00.dat.ico", "save/data00.dat.ico"}, // a missing folder stays as written
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(nativeGamePath(c.game), c.host) << c.game;
}

TEST_F(NativePath, AbsolutePathsKeepTheirRoot) {
    const std::string game = (root_ / "ORG" / "WAVE100.DAT").string();
    EXPECT_EQ(nativeGamePath(game), (root_ / "Org" / "Wave100.dat").string());
}

} // namespace
