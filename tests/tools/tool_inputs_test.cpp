// Inputs that never end or are not files: every tool refuses an endless device (far more than
// any file of its kind can hold) and a folder with status 1 and a message naming the input,
// instead of reading forever or ending on an uncaught exception. A hang here is caught by the
// test's time-out.
#include "tests/support/run_command.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kGame = NL_GAME_DIR;

class ToolInputs : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/nl-inputs-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
        fs::copy_file(NL_SOURCE_DIR "/content/scripts/town.txt", dir_ / "town.txt");
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    CommandResult run(const std::string& command) const {
        return runCommand("cd '" + dir_.string() + "' && PATH='" NL_TOOL_FOLDERS "':\"$PATH\" && " +
                          command + " </dev/null");
    }
    // A game folder of links to the built one, with `file` replaced by a link to `what`.
    std::string gameWith(const std::string& file, const fs::path& what) const {
        const fs::path game = dir_ / ("game_" + std::to_string(++games_));
        run("cp -rs '" + kGame + "' '" + game.string() + "'");
        fs::remove(game / file);
        fs::create_symlink(what, game / file);
        return game.string();
    }
    bool anyOutput() const {
        for (const auto& e : fs::directory_iterator(dir_)) {
            if (e.path().filename().string().rfind("out.", 0) == 0) return true;
        }
        return false;
    }
    fs::path dir_;
    mutable int games_ = 0;
};

TEST_F(ToolInputs, EndlessDevicesAndFoldersAreRefusedNamingTheInput) {
    // Each input is given as an endless device and as a folder, under a name of the kind
    // the tool expects where the tool goes by the name.
    fs::create_directories(dir_ / "folder");
    for (const char* kind : {".tmj", ".tsj", ".map", ".tls"}) {
        fs::create_symlink("/dev/zero", dir_ / (std::string("endless") + kind));
        fs::create_directories(dir_ / (std::string("folder") + kind));
    }
    fs::create_symlink("/dev/zero", dir_ / "endless");
    const std::vector<std::string> commands = {
        "nlpack compress IN out.bin",
        "nlpack expand IN out.bin",
        "nlpack strip-slot IN out.bin",
        "nlpack flip IN out.bin",
        "nlpack scramble IN out.bin",
        "nlpack wrap-slot IN out.bin --slot 1",
        "nlpack wrap-slot town.txt out.bin --slot 1 --icons IN",
        "nlmap compile IN.tmj out.map",
        "nlmap compile IN.tsj out.tls",
        "nlmap decompile IN.map out.tmj",
        "nlmap decompile IN.tls out.tsj",
        "nlscript compile IN out.scr",
        "nlscript decompile IN out.txt",
        "nlscript compile town.txt out.scr --map IN",
        "nltables items IN out.orz",
        "nlorgc IN out.org",
        "nlorg2wav --game '" + kGame + "' --seconds 1 IN out.wav",
    };
    for (const std::string& name : {std::string("endless"), std::string("folder")}) {
        for (std::string command : commands) {
            command.replace(command.find("IN"), 2, name);
            SCOPED_TRACE(command);
            const CommandResult r = run(command);
            EXPECT_EQ(r.status, 1) << r.output;
            EXPECT_NE(r.output.find(name), std::string::npos) << r.output;
            EXPECT_EQ(r.output.find("terminate"), std::string::npos) << r.output;
            EXPECT_FALSE(anyOutput());
        }
    }
}

// The tools that read a game folder meet the same inputs among its files.
TEST_F(ToolInputs, GameFoldersWithAnEndlessOrFolderFileAreRefusedNamingTheFile) {
    struct Case {
        std::string command; // GAME is the game folder
        std::string file;
    };
    const Case cases[] = {
        {"nldata items GAME", "system/joker.orz"},
        {"nldata maps GAME", "system/filter.orz"},
        {"nlorg2wav --game GAME --seconds 1 14 out.wav", "Org/Wave100.dat"},
        {"nlorg2wav --game GAME --seconds 1 14 out.wav", "Org/music.csv"},
    };
    for (const Case& c : cases) {
        for (const fs::path& what : {fs::path("/dev/zero"), dir_}) {
            std::string command = c.command;
            command.replace(command.find("GAME"), 4, gameWith(c.file, what));
            SCOPED_TRACE(command + " with " + c.file + " -> " + what.string());
            const CommandResult r = run(command);
            EXPECT_EQ(r.status, 1) << r.output.substr(0, 500);
            EXPECT_NE(r.output.find(c.file), std::string::npos) << r.output.substr(0, 500);
            EXPECT_FALSE(anyOutput());
        }
    }
}

} // namespace
