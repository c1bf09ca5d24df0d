// The kit's lifecycle, message pump, input, time, random numbers, print log and system
// services, against the fake backend.
#include "fake_backend.h"
#include "kit_files.h"
#include "platform/kit.h"
#include "platform/scan_codes.h"

#include <gtest/gtest.h>
#include <random>
#include <set>

namespace {

// The kit is run against a fake backend that scripts the clock, keys, joypad and window closing,
// and records sleeps, pumps, messages and presented frames. Tests that need a running kit create
// the guard first, which installs the backend, then adjust the backend or settings, then call
// DxInit. The kit's state is shared through kitContext(), so settings made before DxInit are what
// the backend is opened with. One print log test works on a PrintLog directly, without starting
// the kit.
TEST(KitLifecycle, InitNeedsABackendAndOpensItWithTheRecordedSettings) {
    {
        resetKitContext(); // a kit with no backend installed at all
        EXPECT_EQ(DxInit(), -1);
    }
    KitGuard guard;
    // The two refused modes, a bad size and a bad depth, come first; the values checked after
    // DxInit must be those of the later valid call.
    EXPECT_EQ(DxSetGraphMode(800, 600, 32, 60), -1);
    EXPECT_EQ(DxSetGraphMode(640, 480, 24, 60), -1);
    ASSERT_EQ(ChangeWindowMode(0), 0);
    ASSERT_EQ(DxSetGraphMode(640, 480, 16, 60), 0);
    ASSERT_EQ(DxSetWindowTitle("NIGHTLARK"), 0);
    ASSERT_EQ(DxInit(), 0);
    EXPECT_TRUE(guard.backend.isOpen);
    EXPECT_FALSE(guard.backend.opened.windowed);
    EXPECT_EQ(guard.backend.opened.width, 640);
    EXPECT_EQ(guard.backend.opened.height, 480);
    EXPECT_EQ(guard.backend.opened.colourBits, 16);
    EXPECT_EQ(guard.backend.opened.title, "NIGHTLARK");
    EXPECT_EQ(kitContext().backBuffer.width, 640);
    // 320 x 240 at 32 bits is a valid mode, so the refusal comes from the kit already running.
    EXPECT_EQ(DxSetGraphMode(320, 240, 32, 60), -1); // the screen is fixed once running
    EXPECT_EQ(DxSetDrawScreen(kDxBackBuffer), 0);
    EXPECT_EQ(DxSetDrawScreen(0), -1);
    EXPECT_EQ(DxEnd(), 0);
    EXPECT_FALSE(guard.backend.isOpen);
    EXPECT_EQ(DxDrawBox(0, 0, 1, 1, 0, 1), -1); // nothing to draw into after the end
}

TEST(KitLifecycle, FailedWindowMeansFailedInit) {
    KitGuard guard;
    guard.backend.openSucceeds = false;
    EXPECT_EQ(DxInit(), -1);
    // A failed start leaves the kit stopped, so there is no screen to flip.
    EXPECT_EQ(DxScreenFlip(), -1);
}

TEST(KitLifecycle, ClosedWindowIsReportedForeverAfter) {
    KitGuard guard;
    guard.backend.closeAfterPumps = 3;
    ASSERT_EQ(DxInit(), 0);
    EXPECT_EQ(DxProcessMessage(), 0);
    EXPECT_EQ(DxProcessMessage(), 0);
    EXPECT_EQ(DxProcessMessage(), -1);
    guard.backend.closeAfterPumps = 0; // even if the backend would report otherwise now
    EXPECT_EQ(DxProcessMessage(), -1);
    // The fourth call answered -1 without pumping the backend: the kit remembers the closing
    // itself.
    EXPECT_EQ(guard.backend.pumps, 3);
}

TEST(KitInput, KeysAndTheCombinedJoypadMask) {
    KitGuard guard;
    ASSERT_EQ(DxInit(), 0);
    guard.backend.keys[scan::kUp] = 1;
    guard.backend.keys[scan::kX] = 1;
    // The pad and the keyboard hold different buttons, so the combined mask must show both
    // sources: the X key supplies button 2 and the pad supplies button 3 and left.
    guard.backend.padBits = pad::kButton3 | pad::kLeft;
    EXPECT_EQ(DxCheckHitKey(scan::kUp), 1);
    EXPECT_EQ(DxCheckHitKey(scan::kDown), 0);
    // 300 lies beyond the 256 key states and must read as not pressed.
    EXPECT_EQ(DxCheckHitKey(300), 0);
    uint8_t keys[256];
    ASSERT_EQ(DxGetHitKeyStateAll(keys), 0);
    EXPECT_EQ(keys[scan::kX], 1);
    EXPECT_EQ(keys[scan::kZ], 0);
    EXPECT_EQ(DxGetJoypadInputState(kDxPadKeyAndPad1),
              pad::kUp | pad::kButton2 | pad::kButton3 | pad::kLeft);
}

TEST(KitTime, WaitTimerSleepsInShortStepsAndPumpsEvents) {
    KitGuard guard;
    ASSERT_EQ(DxInit(), 0);
    const int start = DxGetNowCount();
    EXPECT_EQ(DxWaitTimer(23), 0);
    EXPECT_EQ(DxGetNowCount() - start, 23);
    // 23 ms is split into four steps of 5 and a rest of 3, with one pump for each step, so the
    // window stays responsive during a wait.
    EXPECT_EQ(guard.backend.sleeps, (std::vector<int>{5, 5, 5, 5, 3}));
    EXPECT_EQ(guard.backend.pumps, 5);

    // The pump count runs on from the first wait, so the window closes at the 7th pump, on the
    // second step of a wait that would otherwise take 700 / 5 = 140 steps.
    guard.backend.closeAfterPumps = guard.backend.pumps + 2; // closed during the next wait
    EXPECT_EQ(DxWaitTimer(700), -1);
    EXPECT_EQ(DxProcessMessage(), -1);
}

TEST(KitTime, SleepGoesThroughTheBackendClock) {
    KitGuard guard;
    ASSERT_EQ(DxInit(), 0);
    DxSleep(35);
    DxSleep(-4);
    // A negative time is passed on as 0, so it cannot turn the clock back.
    EXPECT_EQ(guard.backend.sleeps, (std::vector<int>{35, 0}));
    // The fake clock stood at 1000, and only the 35 ms have been added.
    EXPECT_EQ(DxGetNowCount(), 1035);
}

TEST(KitRandom, ScalesOneMersenneTwisterDrawOntoTheRange) {
    KitGuard guard;
    DxSeedRandom(12345);
    ASSERT_EQ(DxInit(), 0);
    std::mt19937 reference(12345);
    // The reference generator is drawn once per call, so a kit call that used up two numbers would
    // put every later comparison out of step.
    for (int max : {1, 2, 99, 100, 65535, 2147483647}) {
        const uint64_t u = reference();
        // The 32-bit draw is scaled to 0 through max: for max 2, a draw of 2^31 gives (2^31 * 3)
        // >> 32 = 1. The sum max + 1 needs 64 bits because the largest max would overflow an int.
        EXPECT_EQ(DxRandom(max), static_cast<int>((u * (uint64_t(max) + 1)) >> 32)) << max;
    }
    EXPECT_EQ(DxRandom(0), 0);
    EXPECT_EQ(DxRandom(-5), 0);
    std::set<int> seen;
    for (int i = 0; i < 3000; ++i) seen.insert(DxRandom(2));
    // The upper limit itself must turn up, so the range for 2 has three values.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST(KitRandom, SeededFromTheClockAtInitUnlessFixed) {
    KitGuard guard;
    // Set before DxInit, which takes the seed from the clock at that moment.
    guard.backend.clock = 4242;
    ASSERT_EQ(DxInit(), 0);
    std::mt19937 reference(4242);
    EXPECT_EQ(DxRandom(1000000), static_cast<int>((uint64_t(reference()) * 1000001) >> 32));

    // A fixed seed survives a restart of the kit, so a scripted run repeats exactly.
    DxSeedRandom(7);
    const int first = DxRandom(1 << 30);
    DxEnd();
    // A different clock ensures that a seed taken from it at the restart would not reproduce the
    // number; the match below also shows that the sequence begins again and does not continue.
    guard.backend.clock = 9999;
    ASSERT_EQ(DxInit(), 0);
    EXPECT_EQ(DxRandom(1 << 30), first);
}

TEST(KitPrintLog, LogIsDrawnOverThePresentedFrameOnlyWhileItHoldsText) {
    KitGuard guard;
    ASSERT_EQ(DxInit(), 0);
    // Without a font there are no glyphs to count, so the test is skipped and not failed.
    if (findPrintLogFont().empty()) GTEST_SKIP() << "no Japanese font installed";
    ASSERT_EQ(DxPrintf("キーキャストの設定をします。%s\n", "○"), 0);
    EXPECT_EQ(kitContext().printLog.text(), "キーキャストの設定をします。○\n");
    DxScreenFlip();
    DxClearPrintLog();
    DxScreenFlip();
    ASSERT_EQ(guard.backend.frames.size(), 2u);
    const Surface& withLog = guard.backend.frames[0];
    int lit = 0;
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 320; ++x) lit += withLog.at(x, y) != 0xFF000000u;
    }
    EXPECT_GT(lit, 100); // the glyphs of the first line
    // Rows 24 to 39 are left unchecked; from row 40 down a single line of text must have touched
    // nothing.
    for (int y = 40; y < 240; ++y) {
        for (int x = 0; x < 320; ++x) ASSERT_EQ(withLog.at(x, y), 0xFF000000u);
    }
    EXPECT_EQ(guard.backend.frames[1].pixels, kitContext().backBuffer.pixels);
    // The log is painted on the presented copy. Were it drawn into the back buffer, clearing the
    // log would not remove it from the next frame.
    for (uint32_t p : kitContext().backBuffer.pixels) ASSERT_EQ(p, 0xFF000000u); // untouched
}

TEST(KitPrintLog, LongLinesWrapAtTheScreenWidthAndOldLinesScrollAway) {
    if (findPrintLogFont().empty()) GTEST_SKIP() << "no Japanese font installed";
    PrintLog log;
    const std::string sentence =
        "ゲーム中で【○ボタン】として当てるキーまたはジョイパッドのボタンを押してください。";
    log.append(sentence);
    Surface frame(320, 240);
    log.drawOver(frame);
    ASSERT_GE(log.lines().size(), 2u);
    std::string joined;
    // Putting the pieces together again shows that no text is dropped or added at a line break.
    for (const std::string& line : log.lines()) joined += line;
    EXPECT_EQ(joined, sentence); // wrapped by characters, nothing lost

    // Forty lines would fit into 240 rows only at 6 pixels each, so the older ones have to give
    // way.
    for (int i = 0; i < 40; ++i) log.append("line " + std::to_string(i) + "\n");
    Surface frame2(320, 240, 0xFF000000u);
    log.drawOver(frame2); // must not write past the frame
    int lowestLit = 0;
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 320; ++x) {
            // Rows are visited from the top down, so the last value stored is the lowest row with
            // any text.
            if (frame2.at(x, y) != 0xFF000000u) lowestLit = y;
        }
    }
    EXPECT_GT(lowestLit, 240 - 2 * PrintLog::kFontPixels); // the newest lines reach the bottom
}

TEST(KitSystem, PathsFilesAndServices) {
    KitGuard guard;
    TempFolder folder;
    EXPECT_EQ(DxNativePath("system\\nlconfig.inf"), "system/nlconfig.inf");
    // Mixes the host's separators with the game's backslash, so each file call below has to
    // translate the path itself.
    const std::string game = folder.file("data") + "\\temp.out";
    std::filesystem::create_directories(folder.file("data"));
    FILE* f = DxOpenFile(game.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("12345", f);
    std::fclose(f);
    EXPECT_EQ(DxGetFileSize(game.c_str()), 5);
    EXPECT_TRUE(DxDeleteFile(game.c_str()));
    // The second delete finds no file and must say so.
    EXPECT_FALSE(DxDeleteFile(game.c_str()));
    EXPECT_EQ(DxGetFileSize(game.c_str()), -1);
    EXPECT_EQ(DxGetFileSize(folder.file("data").c_str()), -1); // a folder is not a file

    EXPECT_TRUE(DxGetScreenSaverActive());
    DxSetScreenSaverActive(false);
    EXPECT_FALSE(guard.backend.screenSaver);
    DxMessageBox("Org\\x.org", "Error (Load)");
    // The text is the first argument and the title the second; the fake backend records them as
    // title, colon, text.
    EXPECT_EQ(guard.backend.messages, (std::vector<std::string>{"Error (Load): Org\\x.org"}));
    EXPECT_GT(DxGetFreePhysicalMemory(), 0u);
    const DxLocalTime t = DxGetLocalTime();
    EXPECT_GE(t.year, 2024);
    // Months count from 1, unlike the 0 to 11 of the C library's tm_mon.
    EXPECT_TRUE(t.month >= 1 && t.month <= 12);
}

} // namespace
