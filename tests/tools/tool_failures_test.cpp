// nlorg2wav and nldata as a modder meets them: a missing or unwritable file is a failure with a
// message that names it, never a quiet success; help is not an error.
#include "tests/support/run_command.h"
#include "tests/support/unique_temp_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class ToolFailures : public ::testing::Test {
protected:
    // Runs a tool from the scratch folder, as a user in their own folder would.
    CommandResult run(const char* tool, const std::string& args) const {
        return runCommand("cd " + dir_.string() + " && " + tool + " " + args);
    }
    UniqueTempFolder scratch_{"tools"};
    fs::path dir_ = scratch_.path();
};

const std::string kGame = NL_GAME_DIR;

TEST_F(ToolFailures, Nlorg2wavFailsOnEveryFileItCannotReadOrWrite) {
    fs::copy_file(kGame + "/Org/title.org", dir_ / "title.org");
    struct Case {
        std::string args;
        int status;
        std::string says;
    };
    const Case cases[] = {
        {"--effect missing.wav title.org out.wav", 1,
         "cannot load the sound effect " + (dir_ / "missing.wav").string()},
        {"nosuch.org out.wav", 1,
         "cannot load the song " + (dir_ / "nosuch.org").string() +
             ": ファイルにアクセスできません"},
        {"title.org /dev/full", 1, "cannot write /dev/full"},
        {"title.org no_folder/out.wav", 1, "cannot write " + (dir_ / "no_folder/out.wav").string()},
        {"99 out.wav", 1, "/Org/music.csv has no song 99"},
        {"--seconds 0 title.org out.wav", 2, "--seconds needs a number above 0 and at most 3600"},
        {"--seconds 3601 title.org out.wav", 2, "at most 3600, not \"3601\""},
        {"title.org out.wav --bogus", 2, "unknown option --bogus"},
        {"title.org out.wav --seconds", 2, "--seconds needs a value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const CommandResult r = run(NLORG2WAV, "--game " + kGame + " " + c.args);
        EXPECT_EQ(r.status, c.status) << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
        EXPECT_FALSE(fs::exists(dir_ / "out.wav")) << "a failed run left its file";
    }
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
    EXPECT_EQ(run(NLORG2WAV, "--help").status, 0);

    // No sound device: the tool names itself, not the game.
    const CommandResult live =
        run("SDL_AUDIODRIVER=no_such_driver " NLORG2WAV, "--game " + kGame + " --live title.org");
    EXPECT_EQ(live.status, 1) << live.output;
    EXPECT_NE(live.output.find("nlorg2wav: --live needs a sound device"), std::string::npos)
        << live.output;
    EXPECT_EQ(live.output.find("nightlark: no sound"), std::string::npos) << live.output;
}

// A song copied out of the game folder has no drum samples beside it: one line says where
// they were looked for, and the rest of the song is still written.
TEST_F(ToolFailures, Nlorg2wavSaysOnceWhereTheDrumsWereLookedFor) {
    fs::copy_file(kGame + "/Org/title.org", dir_ / "title.org");
    const CommandResult r = run(NLORG2WAV, "--game " + kGame + " --seconds 1 title.org out.wav");
    EXPECT_EQ(r.status, 0) << r.output;
    const std::string where = "missing from " + (dir_ / "Org").string() + ";";
    const size_t at = r.output.find(where);
    ASSERT_NE(at, std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("drum", at + where.size()), std::string::npos) << r.output;
    EXPECT_GT(fs::file_size(dir_ / "out.wav"), 44u);

    // Played as song 14 of the game folder the tool lives in (no --game needed), the same song
    // has its drums.
    const CommandResult inGame = run(NLORG2WAV, "--seconds 1 14 in.wav");
    EXPECT_EQ(inGame.status, 0) << inGame.output;
    EXPECT_EQ(inGame.output.find("drum"), std::string::npos) << inGame.output;
    EXPECT_GT(fs::file_size(dir_ / "in.wav"), 44u);
}

TEST_F(ToolFailures, NldataFailsWhenTheTableCannotBeReadAndDefaultsToItsOwnFolder) {
    fs::create_directories(dir_ / "empty");
    struct Case {
        std::string args;
        int status;
        std::string says;
    };
    const Case cases[] = {
        {"items /nonexistent", 1, "nldata: no game folder /nonexistent"},
        {"enemies empty", 1, "nldata: cannot read the enemies table empty/system/spread.orz"},
        {"effects empty", 1, "cannot read the effects table empty/system/effect.txt"},
        {"squash", 2, "unknown table squash"},
        {"", 2, "usage: nldata"},
        {"--help", 0, "usage: nldata"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const CommandResult r = run(NLDATA, c.args);
        EXPECT_EQ(r.status, c.status) << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("\"records\""), std::string::npos) << r.output;
    }

    // Without GAME_DIR, the game folder the tool lives in; only the table's own files may be
    // listed as missing (a new game has no save folder list yet).
    const CommandResult r = run(NLDATA, "items");
    ASSERT_EQ(r.status, 0) << r.output.substr(0, 400);
    EXPECT_NE(r.output.find("\"missing\": []"), std::string::npos) << r.output.substr(0, 400);
    EXPECT_EQ(r.output.find("nightlark.sav"), std::string::npos);
}

// Records with a name and a description but no numbers (the property names the game's scans
// show) are records the game keeps, and are shown. The tool only looks: it unpacks the tables
// without writing into the game folder, so a folder it cannot write to (here the game's
// temporary file name is taken by a folder) or a second run at the same time changes nothing.
TEST_F(ToolFailures, NldataShowsRecordsWithANameButNoNumbersAndWritesNothing) {
    fs::create_directories(dir_ / "game");
    fs::copy(kGame + "/system", dir_ / "game/system", fs::copy_options::recursive);
    fs::create_directories(dir_ / "game/system/dllhost.out");
    const CommandResult r = run(NLDATA, "items game");
    ASSERT_EQ(r.status, 0) << r.output.substr(0, 400);
    for (int id : {506, 519}) {
        EXPECT_NE(r.output.find("\"id\": " + std::to_string(id) + ","), std::string::npos) << id;
    }
}

} // namespace
