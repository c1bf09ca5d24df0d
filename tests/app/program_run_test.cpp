// The whole program under the headless runner: the boot text step by step, the command-line
// switch, the quit paths, screenshots and the doubled display, checked pixel by pixel.
#include "tests/app/scratch_game_folder.h"
#include "tests/support/run_command.h"
#include "tests/support/unique_temp_folder.h"
#include "ui/sjis.h"

#include <SDL2/SDL.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct RunResult {
    int status = -1;
    int frames = -1;
    std::string output;
};

RunResult runGame(const ScratchGameFolder& game, const std::string& script, int frameLimit,
                  const std::vector<int>& shots, const std::string& gameArgs = "") {
    const std::string scriptFile = game.file("script.txt");
    std::ofstream(scriptFile) << script;
    std::string command = std::string(NIGHTLARK_RUN) + " --game " + game.path().string() +
                          " --script " + scriptFile + " --frames " + std::to_string(frameLimit);
    for (int frame : shots) {
        command += " --shot " + std::to_string(frame) + ":" +
                   game.file("frame" + std::to_string(frame) + ".png");
    }
    if (!gameArgs.empty()) command += " -- " + gameArgs;
    RunResult run;
    const CommandResult result = runCommand(command);
    run.status = result.status;
    run.output = result.output;
    std::smatch m;
    if (std::regex_search(run.output, m, std::regex("frames=([0-9]+)")))
        run.frames = std::stoi(m[1]);
    return run;
}

Surface shot(const ScratchGameFolder& game, int frame) {
    return loadPicture(game.file("frame" + std::to_string(frame) + ".png"));
}

Surface bootPicture(int step, bool frequent, const std::string& memory, int w = 320, int h = 240) {
    return expectedTextPicture(toSjis(bootTextUpTo(step, frequent, memory)), w, h);
}

// The free-memory line is line 6 of the boot text.
constexpr int kMemoryLineY = 6 * 16;

TEST(ProgramRun, BootStepsShowTheirTextsInOrderAndTheSwitchPicksTheEncounterLine) {
    struct Case {
        const char* args;
        bool frequent;
    };
    const Case cases[] = {{"", false},     {"-E", true},   {"-e", true},
                          {"-Efoo", true}, {"x-E", false}, {"-F", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("command line \"") + c.args + "\"");
        ScratchGameFolder game("boot", {{4, 0}});
        const RunResult run = runGame(game, "", 7, {1, 2, 3, 4, 5, 6}, c.args);
        ASSERT_EQ(run.status, 0) << run.output;
        const std::string memory = readDigits(shot(game, 4), kMemoryLineY);
        ASSERT_FALSE(memory.empty()) << "no free-memory figure on the fourth boot step";
        for (int step = 1; step <= 5; ++step) {
            EXPECT_EQ(firstDifference(bootPicture(step, c.frequent, memory), shot(game, step)), "")
                << "boot step " << step;
        }
        // Then a new game enters the town; this folder holds no maps, so the field is black.
        EXPECT_EQ(firstDifference(Surface(320, 240), shot(game, 6)), "");
    }
}

TEST(ProgramRun, EscAndTheCloseButtonEndTheRunAtTheEndOfThatFrame) {
    struct Case {
        const char* what;
        const char* script;
        std::map<int, int> settings;
    };
    const Case cases[] = {
        {"Esc tapped, sleep pacing", "12 key Esc\n", {}},
        {"Esc held, busy-wait pacing", "12 press Esc\n", {{10, 1}}},
        {"window closed", "12 close\n", {}},
        {"window closed, busy-wait pacing, no doubling", "12 close\n", {{10, 1}, {4, 0}}},
    };
    for (const Case& c : cases) {
        ScratchGameFolder game("quit", c.settings);
        const RunResult run = runGame(game, c.script, 300, {});
        EXPECT_EQ(run.status, 0) << c.what << "\n" << run.output;
        // Frame 12 is being drawn when the key arrives; it is never presented.
        EXPECT_EQ(run.frames, 11) << c.what << "\n" << run.output;
        EXPECT_NE(run.output.find("mode=0"), std::string::npos) << run.output;
    }
}

std::vector<fs::path> screenshots(const ScratchGameFolder& game) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(game.path() / "shot"))
        files.push_back(entry.path());
    return files;
}

TEST(ProgramRun, EndWritesOneStampedBitmapAndTheStampLeavesTheScreen) {
    ScratchGameFolder game("screenshot", {{4, 0}});
    const RunResult run = runGame(game, "8 key End\n", 10, {4, 8, 9});
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<fs::path> files = screenshots(game);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(std::regex_match(files[0].filename().string(),
                                 std::regex("NIGHTLARK[0-9a-z]{6}[4-7][0-9a-f]{2}\\.bmp")))
        << files[0];

    // The field of a folder without maps: black.
    const Surface screen(320, 240);
    Surface stamped = screen;
    const Surface stamp = loadPicture(game.file("img/copyright.png"));
    ASSERT_EQ(stamp.width, 64);
    for (int y = 0; y < stamp.height; ++y) {
        for (int x = 0; x < stamp.width; ++x) {
            if ((stamp.at(x, y) & 0xFFFFFF) != 0) stamped.row(208 + y)[256 + x] = stamp.at(x, y);
        }
    }
    EXPECT_EQ(firstDifference(stamped, loadPicture(files[0].string())), "");
    EXPECT_EQ(firstDifference(screen, shot(game, 8)), "") << "the stamp stayed on screen";
    EXPECT_EQ(firstDifference(screen, shot(game, 9)), "");
}

TEST(ProgramRun, NoScreenshotsWhenSwitchedOffOrWithoutAShotFolder) {
    ScratchGameFolder off("no_screenshots", {{9, 1}});
    ASSERT_EQ(runGame(off, "8 key End\n", 10, {}).status, 0);
    EXPECT_TRUE(screenshots(off).empty());

    ScratchGameFolder noFolder("no_shot_folder");
    fs::remove_all(noFolder.path() / "shot");
    const RunResult run = runGame(noFolder, "8 key End\n", 10, {});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.frames, 10);
}

TEST(ProgramRun, DoubledDisplayScalesEveryLoopFrameButNotTheBootText) {
    ScratchGameFolder game("doubled", {{4, 1}});
    const RunResult run = runGame(game, "", 12, {4, 5, 6, 7, 12});
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string memory = readDigits(shot(game, 4), kMemoryLineY);
    ASSERT_FALSE(memory.empty());
    EXPECT_EQ(firstDifference(bootPicture(5, false, memory, 640, 480), shot(game, 5)), "");
    for (int frame : {6, 7, 12}) {
        EXPECT_EQ(firstDifference(Surface(320, 240), shot(game, frame), 2), "")
            << "frame " << frame;
    }
}

TEST(ProgramRun, MissingSettingsFileStillStarts) {
    ScratchGameFolder game("no_settings");
    fs::remove(game.path() / "system/nlconfig.inf");
    const RunResult run = runGame(game, "", 8, {6});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("nlconfig.inf not found"), std::string::npos) << run.output;
    // Every slot off: 320 x 240 at 16 bits; the text is still white on black.
    const Surface frame = shot(game, 6);
    EXPECT_EQ(frame.width, 320);
}

// A glyph set that cannot be used (missing, damaged, or a sheet of the wrong size, which would
// be cut into the wrong pieces) falls back to the default set, and the log says which file was
// refused and why; no library's raw message reaches it.
TEST(ProgramRun, UnusableGlyphSetsFallBackToTheDefaultSetWithAReason) {
    struct Case {
        const char* name;
        int set;
        const char* says;
    };
    const Case cases[] = {
        {"font_05", 5, "glyph set 5 (system/font_05.png) cannot be used: Couldn't open"},
        {"font_42", 42, "font 42 does not exist"},
        {"font_damaged", 2,
         "glyph set 2 (system/font_02.png) cannot be used: the picture is damaged ("},
        {"font_doubled", 3,
         "glyph set 3 (system/font_03.png) cannot be used: the picture is 416 x 128, a glyph set "
         "is 208 x 64"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchGameFolder game(c.name, {{4, 0}, {8, c.set}});
        if (c.set == 2) {
            // A few bytes of the compressed pixels overwritten, as a bad download would.
            std::fstream png(game.file("system/font_02.png"),
                             std::ios::in | std::ios::out | std::ios::binary);
            ASSERT_TRUE(png.is_open());
            png.seekp(60);
            png.write("\xFF\x00\xFF\x00\xFF\x00", 6);
        }
        if (c.set == 3) {
            SDL_Surface* doubled =
                SDL_CreateRGBSurfaceWithFormat(0, 416, 128, 32, SDL_PIXELFORMAT_ARGB8888);
            ASSERT_NE(doubled, nullptr);
            SDL_FillRect(doubled, nullptr, 0xFFFFFFFF);
            ASSERT_EQ(SDL_SaveBMP(doubled, game.file("system/font_03.png").c_str()), 0);
            SDL_FreeSurface(doubled);
        }
        const RunResult run = runGame(game, "", 6, {4, 5});
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("libpng"), std::string::npos) << run.output;
        const std::string memory = readDigits(shot(game, 4), kMemoryLineY);
        EXPECT_EQ(firstDifference(bootPicture(5, false, memory), shot(game, 5)), "");
    }
}

// A run presents exactly the frames asked for, also while the boot text is still growing
// (the boot steps show their frames without asking for the window's events).
TEST(ProgramRun, FramesGivenAreTheFramesPresented) {
    ScratchGameFolder game("frame_limit");
    for (const int limit : {1, 2, 4, 5, 6}) {
        SCOPED_TRACE(limit);
        const RunResult run = runGame(game, "", limit, {});
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.frames, limit) << run.output;
    }
}

// Without --game the runner finds the game as the build lays it out: the game's program in the
// runner's own folder or in game/ beside it. Without either it names what it looked for and
// runs nothing, rather than a game without its files.
TEST(ProgramRun, WithoutGameTheRunnerFindsTheGameFolderBesideIt) {
    ScratchGameFolder game("found_game");
    std::ofstream(game.file("nightlark")) << "the game's program";
    const UniqueTempFolder build("runner_build");
    fs::copy_file(NIGHTLARK_RUN, build / "nightlark-run");
    fs::permissions(build / "nightlark-run", fs::perms::owner_exec, fs::perm_options::add);
    const std::string runner = (build / "nightlark-run").string();

    const CommandResult lost = runCommand(runner + " --frames 3");
    EXPECT_EQ(lost.status, 2) << lost.output;
    EXPECT_NE(lost.output.find("nightlark is not in " + build.string()), std::string::npos)
        << lost.output;
    EXPECT_NE(lost.output.find("--game"), std::string::npos) << lost.output;
    EXPECT_EQ(lost.output.find("frames="), std::string::npos) << lost.output;

    fs::create_directory_symlink(game.path(), build / "game");
    const CommandResult found = runCommand("cd / && " + runner + " --frames 8");
    EXPECT_EQ(found.status, 0) << found.output;
    EXPECT_NE(found.output.find("frames=8 "), std::string::npos) << found.output;
    // The game folder's own settings file was read: it is there.
    EXPECT_EQ(found.output.find("nlconfig.inf not found"), std::string::npos) << found.output;
}

} // namespace
