// The message window and the notice box in a started game on the headless runner's clock and
// scripted input: the slide-in, which presses answer them, the blinking inside of the notice,
// and Esc or the close button ending the program from inside a waiting box.
#include "app/globals.h"
#include "app/program_frame.h"
#include "platform/backend.h"
#include "platform/headless/headless_backend.h"
#include "platform/kit.h"
#include "platform/kit_context.h"
#include "platform/service.h"
#include "tests/app/scratch_game_folder.h"
#include "tests/support/write_picture.h"
#include "ui/field_redraw.h"
#include "ui/frame.h"
#include "ui/message_system.h"
#include "ui/portraits.h"
#include "ui/prompt_box.h"
#include "ui/sjis.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr uint32_t kBackdrop = 0x406040;
constexpr uint32_t kEdge = 0xC0C0C0;
constexpr uint32_t kPlain = 0x2040A0;  // style 0 inside
constexpr uint32_t kAccent = 0xA02040; // style 1 inside
constexpr uint32_t kPortrait = 0xE0A060;
constexpr uint32_t kWhite = 0xFFFFFF; // the glyphs of letter.bmp

// Every picture as it was handed to the end of frame, i.e. as it is presented.
std::vector<Surface> gFrames;
struct CapturingEndOfFrame final : EndOfFrame {
    int endFrame() override {
        gFrames.push_back(kitContext().backBuffer);
        return Service<ProgramFrame>::get().endFrame();
    }
};

// The field stand-in: counts how often the closing message window asks for the field, and
// when (in frames presented).
struct FieldRecorder final : FieldRedraw {
    explicit FieldRecorder(const HeadlessBackend& backend) : backend_(backend) {}
    void draw() override { closedAt.push_back(backend_.framesPresented()); }
    std::vector<int> closedAt;

private:
    const HeadlessBackend& backend_;
};

uint32_t rgbAt(const Surface& frame, int x, int y) {
    return frame.at(x, y) & 0xFFFFFFu;
}

// The first row of the message window's text area that holds a glyph pixel, or -1.
int firstTextRow(const Surface& frame) {
    for (int y = 150; y < 240; ++y) {
        for (int x = 54; x < 250; ++x) {
            if (rgbAt(frame, x, y) == kWhite) return y;
        }
    }
    return -1;
}

bool hasGlyphPixels(const Surface& frame, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (rgbAt(frame, x, y) == kWhite) return true;
        }
    }
    return false;
}

std::string codesOf(const char* utf8) {
    const std::string sjis = toSjis(utf8);
    std::string codes(sjis.size() + 1, '\0');
    MessageSystem::encodeText(sjis.c_str(), codes.data());
    codes.resize(std::strlen(codes.c_str()));
    return codes;
}

class PromptBoxRun : public ::testing::Test {
protected:
    void start(const std::string& script) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        game_ = std::make_unique<ScratchGameFolder>(std::string("prompt_") + info->name(),
                                                    std::map<int, int>{{4, 0}});
        writeSolid(game_->file("system/wna.bmp"), 320, 240, kPlain);
        writeSolid(game_->file("system/wac.bmp"), 320, 240, kAccent);
        writeSolid(game_->file("system/wakuyoko.bmp"), 320, 5, kEdge);
        writeSolid(game_->file("system/wakutate.bmp"), 5, 240, kEdge);
        writeSolid(game_->file("system/wakuwaku7.bmp"), 16, 16, kEdge);
        writeSolid(game_->file("img/bustupall.png"), 800, 544, kPortrait);
        previousFolder_ = fs::current_path();
        fs::current_path(game_->path());
        HeadlessOptions options;
        options.frameLimit = 400; // a box that never closes ends the run instead of the test
        std::string error;
        ASSERT_TRUE(parseInputScript(script, options.script, error)) << error;
        backend_ = std::make_unique<HeadlessBackend>(std::move(options));
        backendScope_.emplace(*backend_);
        objects_ = std::make_unique<GameObjects>();
        endOfFrameScope_.emplace(capturing_);
        ASSERT_EQ(Service<ProgramFrame>::get().startUp(), 0);
        field_ = std::make_unique<FieldRecorder>(*backend_);
        fieldScope_ = std::make_unique<Service<FieldRedraw>::Scope>(*field_);
        gFrames.clear();
    }
    void TearDown() override {
        fieldScope_.reset();
        if (objects_) Service<ProgramFrame>::get().shutDown();
        endOfFrameScope_.reset();
        objects_.reset();
        backendScope_.reset();
        backend_.reset();
        if (!previousFolder_.empty()) fs::current_path(previousFolder_);
        gFrames.clear();
    }

    static void drawBackdrop() {
        DxSetBlendMode(kBlendOpaque, 0);
        DxDrawBox(0, 0, 320, 240, DxGetColour(0x40, 0x60, 0x40), 1);
    }
    PromptBox& box() { return Service<PromptBox>::get(); }
    Input& input() { return Service<Input>::get(); }

    // Main-loop frames over the backdrop; on the first frame in which ○ is newly pressed,
    // `open` runs inside that frame, as a script's conversation would. Stops after it.
    template <class F> void runUntilOpened(F open, int maxFrames = 100) {
        for (int frame = 0; frame < maxFrames && !Service<ProgramState>::get().quitRequested;
             ++frame) {
            drawBackdrop();
            if (input().isPressed(button::kCircle)) {
                open();
                return;
            }
            if (endFrame() == 1 || Service<ProgramState>::get().quitRequested) return;
            DxScreenFlip();
        }
        FAIL() << "○ was never pressed";
    }

    std::unique_ptr<ScratchGameFolder> game_;
    std::unique_ptr<HeadlessBackend> backend_;
    std::unique_ptr<GameObjects> objects_;
    std::unique_ptr<FieldRecorder> field_;
    std::unique_ptr<Service<FieldRedraw>::Scope> fieldScope_;
    fs::path previousFolder_;
    std::optional<Service<Backend>::Scope> backendScope_;
    CapturingEndOfFrame capturing_;
    std::optional<Service<EndOfFrame>::Scope> endOfFrameScope_;
};

TEST_F(PromptBoxRun, TheTextSlidesInOverRows174173171ThenRestsAt170) {
    start("30 press X\n");
    drawBackdrop();
    box().setText(codesOf("ABC").c_str());
    box().show(0);
    ASSERT_GE(gFrames.size(), 5u);
    const int resting = firstTextRow(gFrames[3]);
    // The first row of "A" sits this far below the line's top.
    const int inset = resting - 170;
    ASSERT_GE(inset, 0);
    ASSERT_LT(inset, 8);
    EXPECT_EQ(firstTextRow(gFrames[0]) - inset, 174);
    EXPECT_EQ(firstTextRow(gFrames[1]) - inset, 173);
    EXPECT_EQ(firstTextRow(gFrames[2]) - inset, 171);
    for (size_t i = 3; i < gFrames.size(); ++i) EXPECT_EQ(firstTextRow(gFrames[i]), resting) << i;
    EXPECT_EQ(field_->closedAt, std::vector<int>{30});
}

TEST_F(PromptBoxRun, ThePressThatOpenedTheWindowDoesNotCloseIt) {
    start("10 press X\n11 release X\n30 press X\n31 release X\n");
    runUntilOpened([&] {
        box().setText(codesOf("A").c_str());
        box().show(0);
    });
    EXPECT_EQ(field_->closedAt, std::vector<int>{30});
}

TEST_F(PromptBoxRun, HoldingCircleThroughAChainOfWindowsNeedsANewPressForEach) {
    start("10 press X\n40 release X\n50 press X\n52 release X\n60 press X\n61 release X\n");
    runUntilOpened([&] {
        box().setText(codesOf("A").c_str());
        box().show(0);
        box().setText(codesOf("B").c_str());
        box().show(0);
    });
    EXPECT_EQ(field_->closedAt, (std::vector<int>{50, 60}));
    EXPECT_FALSE(Service<ProgramState>::get().quitRequested);
}

TEST_F(PromptBoxRun, AMessageOfFiveLinesShowsFour) {
    start("20 press X\n");
    drawBackdrop();
    box().setText(codesOf("A\nB\nC\nD\nE").c_str());
    box().show(0);
    ASSERT_GE(gFrames.size(), 4u);
    const Surface& resting = gFrames[3];
    for (int line = 0; line < 4; ++line) {
        const int top = 170 + 16 * line;
        EXPECT_TRUE(hasGlyphPixels(resting, 54, top, 62, top + 8)) << line;
    }
    EXPECT_FALSE(hasGlyphPixels(resting, 54, 234, 62, 240));
}

TEST_F(PromptBoxRun, TheWindowLiesOverThePortraitsAndItsArrowBlinks) {
    start("40 press X\n");
    Service<Portraits>::get().show(0, 1); // right slot: x 130 on
    drawBackdrop();
    box().setText(codesOf("A").c_str());
    box().show(0);
    ASSERT_GE(gFrames.size(), 30u);
    auto mixed = [](uint32_t s, uint32_t d, int k) {
        uint32_t out = 0;
        for (int shift : {16, 8, 0}) {
            out |= ((((s >> shift) & 0xFF) * k + ((d >> shift) & 0xFF) * (255 - k) + 127) / 255)
                   << shift;
        }
        return out;
    };
    // Above the window the portrait fades in over the backdrop: 110 in the first frame.
    EXPECT_EQ(rgbAt(gFrames[0], 250, 50), mixed(kPortrait, kBackdrop, 110));
    EXPECT_EQ(rgbAt(gFrames[1], 250, 50), mixed(kPortrait, kBackdrop, 190));
    EXPECT_EQ(rgbAt(gFrames[10], 250, 50), kPortrait);
    EXPECT_EQ(rgbAt(gFrames[10], 100, 50), kBackdrop);
    // Inside the window, once the portrait is opaque: the inside at 225 over the portrait.
    EXPECT_EQ(rgbAt(gFrames[10], 250, 200), mixed(kPlain, kPortrait, 225));
    EXPECT_EQ(rgbAt(gFrames[10], 100, 200), kPlain);
    EXPECT_EQ(rgbAt(gFrames[10], 250, 160), kEdge);

    // The arrow at (258, 220): one picture for 8 frames, the other for the next 8.
    auto arrow = [](const Surface& frame) {
        std::vector<uint32_t> cells;
        for (int y = 220; y < 228; ++y) {
            for (int x = 258; x < 266; ++x) cells.push_back(rgbAt(frame, x, y));
        }
        return cells;
    };
    const size_t first = 3; // the first waiting frame
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(arrow(gFrames[first + i]), arrow(gFrames[first]));
    for (size_t i = 8; i < 16; ++i) {
        EXPECT_EQ(arrow(gFrames[first + i]), arrow(gFrames[first + 8]));
    }
    EXPECT_NE(arrow(gFrames[first]), arrow(gFrames[first + 8]));
    EXPECT_EQ(arrow(gFrames[first + 16]), arrow(gFrames[first]));
    EXPECT_TRUE(hasGlyphPixels(gFrames[first], 258, 220, 266, 228));
}

TEST_F(PromptBoxRun, AStayingWindowIsDrawnOnceWithoutWaiting) {
    start("");
    drawBackdrop();
    box().setText(codesOf("A").c_str());
    box().show(1);
    EXPECT_TRUE(gFrames.empty());
    EXPECT_EQ(rgbAt(kitContext().backBuffer, 100, 200), kPlain);
    EXPECT_TRUE(field_->closedAt.empty());
}

TEST_F(PromptBoxRun, TheNoticeAlternatesNineFramesOfStyle0AndEightOfStyle1) {
    start("40 press X\n41 release X\n");
    drawBackdrop();
    box().notify(toSjis("A").c_str());
    // Frames 6..39 carry the box; the press polled with frame 40 answers it after that frame.
    ASSERT_EQ(gFrames.size(), 35u);
    std::string styles;
    for (const Surface& frame : gFrames) {
        const uint32_t inside = rgbAt(frame, 160, 125);
        styles += inside == kPlain ? '0' : (inside == kAccent ? '1' : '?');
    }
    EXPECT_EQ(styles, "00000000011111111"
                      "00000000011111111"
                      "0");
    EXPECT_EQ(rgbAt(kitContext().backBuffer, 160, 125), kBackdrop) << "the picture is put back";
}

TEST_F(PromptBoxRun, TheNoticeShowsAtLeastOneFrameBeforeAnAnswer) {
    // The press is already new in the first frame the notice polls.
    start("6 press X\n");
    drawBackdrop();
    box().notify(toSjis("A").c_str());
    EXPECT_EQ(backend_->framesPresented(), 6);
    ASSERT_EQ(gFrames.size(), 1u);
    EXPECT_EQ(rgbAt(gFrames[0], 160, 125), kPlain);
}

TEST_F(PromptBoxRun, ANoticeOverAMenuLeavesTheMenusOwnBackdropAlone) {
    start("20 press X\n21 release X\n40 press X\n41 release X\n");
    // A menu keeps the field under it in the shared capture, then draws its own page.
    const int sceneCopy = Service<ProgramState>::get().screenCopy;
    drawBackdrop();
    ASSERT_EQ(GetDrawScreenGraph(0, 0, 320, 240, sceneCopy), 0);
    DxDrawBox(0, 0, 320, 240, DxGetColour(0xA0, 0x20, 0x40), 1);
    box().notify(toSjis("A").c_str());
    box().setText(codesOf("B").c_str());
    box().show(0);

    DxSetBlendMode(kBlendOpaque, 0);
    DxDrawImage(0, 0, sceneCopy, 0);
    EXPECT_EQ(rgbAt(kitContext().backBuffer, 160, 125), kBackdrop)
        << "the refusal and the message window capture into their own pictures";
}

TEST_F(PromptBoxRun, EscOrTheCloseButtonInsideAWaitingBoxEndsTheProgramAtOnce) {
    struct Case {
        const char* script;
        bool notice;
        bool duringSlideIn;
    };
    const Case cases[] = {
        {"20 key Esc\n", false, false}, {"20 close\n", false, false}, {"7 key Esc\n", false, true},
        {"20 key Esc\n", true, false},  {"20 close\n", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        start(c.script);
        drawBackdrop();
        if (c.notice) {
            box().notify(toSjis("A").c_str());
        } else {
            box().setText(codesOf("A").c_str());
            box().show(0);
        }
        EXPECT_TRUE(Service<ProgramState>::get().quitRequested);
        // The frame whose end saw the quit is never presented.
        EXPECT_EQ(backend_->framesPresented(), c.duringSlideIn ? 6 : 19);
        EXPECT_TRUE(field_->closedAt.empty()) << "no field redraw after a quit";
        TearDown();
    }
}

} // namespace
