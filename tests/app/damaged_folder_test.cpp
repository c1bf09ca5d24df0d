// A damaged game folder: the game goes on without what it cannot use, and says so, once per
// file, with the file's name and what is wrong with it; a message box names its file too. Run
// through the headless runner: the start in the town and a short battle, each over a folder
// with several damaged files (each is noticed where it is read, so none hides another).
#include "tests/support/run_command.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

enum class Damage { Remove, Empty, OneByte, Garbage, Halve };

struct DamagedFile {
    const char* file; // in the game folder
    Damage damage;
    const char* says;        // what the line says after the file's name
    bool messageBox = false; // said in a message box, which names the file as the game does
};

class DamagedFolder : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/nl-damaged-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
        // The game's data without its programs: a few megabytes.
        for (const auto& e : fs::directory_iterator(NL_GAME_DIR)) {
            if (e.is_directory())
                fs::copy(e.path(), dir_ / e.path().filename(), fs::copy_options::recursive);
        }
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    void damage(const DamagedFile& d) const {
        const fs::path path = dir_ / d.file;
        ASSERT_TRUE(fs::exists(path)) << d.file;
        const size_t size = fs::file_size(path);
        switch (d.damage) {
        case Damage::Remove:
            fs::remove(path);
            break;
        case Damage::Empty:
            fs::resize_file(path, 0);
            break;
        case Damage::OneByte:
            fs::resize_file(path, 1);
            break;
        case Damage::Halve:
            fs::resize_file(path, size / 2);
            break;
        case Damage::Garbage:
            std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(size, '\x5A');
            break;
        }
    }

    // Runs the game over the damaged folder and checks that each damaged file has its one line.
    void expectLines(const std::vector<DamagedFile>& files, const std::string& args) const {
        for (const DamagedFile& d : files) damage(d);
        const CommandResult r =
            runCommand(std::string(NIGHTLARK_RUN) + " --game '" + dir_.string() + "' " + args);
        EXPECT_EQ(r.status, 0) << r.output;
        for (const DamagedFile& d : files) {
            SCOPED_TRACE(d.file);
            std::string gamePath = d.file;
            std::replace(gamePath.begin(), gamePath.end(), '/', '\\');
            // The game runs in its own folder and names its files from there.
            const std::string line = (d.messageBox ? "message box \"Error (Load)\": " + gamePath
                                                   : "nightlark: " + std::string(d.file)) +
                                     ": " + d.says;
            const size_t at = r.output.find(line);
            EXPECT_NE(at, std::string::npos) << r.output;
            if (at != std::string::npos) {
                EXPECT_EQ(r.output.find(line, at + 1), std::string::npos) << "said twice";
            }
        }
    }

    fs::path dir_;
};

TEST_F(DamagedFolder, AWalkInTheTownNamesEveryFileItGoesOnWithout) {
    expectLines(
        {
            {"map/town.scr", Damage::Remove, "is missing; the events of this map find no script"},
            {"ene/enemydef.txt", Damage::Empty, "defines no enemy picture"},
            {"system/effect.txt", Damage::OneByte, "defines no hit animation"},
            {"img/bustupall.png", Damage::Garbage, "could not be read as a picture"},
            {"system/wakuyoko.bmp", Damage::Halve, "could not be read as a picture"},
            {"system/handicon.bmp", Damage::Garbage, "could not be read as a picture"},
            {"wav/sound.csv", Damage::Remove, "is missing; the game plays no sound effects"},
            {"system/fruit.png", Damage::Garbage,
             "could not be read as the picture of the material icons"},
        },
        "--frames 40");
}

// The town's song is started by the town's script and plays on into the battle.
TEST_F(DamagedFolder, ABattleNamesItsDamagedEnemyPictureAndSong) {
    expectLines(
        {
            {"ene/cat.png", Damage::Garbage,
             "could not be read as a picture of 2 tiles of 48 x 40"},
            {"Org/town.org", Damage::Halve, "このファイルは使えません", true},
        },
        "--frames 60 --battle 1");
}

// The camp menu opened after the town's opening talk, and the area map used from the bag.
TEST_F(DamagedFolder, TheCampMenuNamesItsDamagedPictures) {
    const fs::path script = dir_ / "menu.txt";
    std::ofstream(script) << "40 hold X 2\n60 hold X 2\n80 hold X 2\n100 hold X 2\n"
                             "130 hold Z 2\n140 hold Down 1\n146 hold X 1\n150 hold X 1\n"
                             "154 hold X 1\n";
    expectLines({{"system/idcard.png", Damage::Garbage,
                  "is not a picture of seven 6 x 8 card icons; the ID cards are not drawn"},
                 {"img/arcmap.png", Damage::Remove, "is missing"}},
                "--frames 170 --script '" + script.string() + "' -- --new-game --bag 32");
}

TEST_F(DamagedFolder, ACutShortScriptNamesTheSectionItLacks) {
    expectLines({{"map/town.scr", Damage::OneByte,
                  "has no section *0; the events that start it do "
                  "nothing (the file may be cut short)"}},
                "--frames 40");
}

TEST_F(DamagedFolder, ASongNamesItsDamagedDrum) {
    expectLines({{"Org/Org/Bass01.wav", Damage::Garbage, "is not a drum sample"}}, "--frames 40");
}

} // namespace
