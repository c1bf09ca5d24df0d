// nldata save N reads a player's save slot out loud: the summary, the party, what they carry,
// where they stand and which flags are set, as text and as JSON; a slot without a save is a
// failure that names the file.
#include "data/data_scrambler.h"
#include "data/pack_codec.h"
#include "data/slot_icon_pack.h"
#include "party/game_table_files.h"
#include "party/save_files.h"
#include "party/table_loader.h"
#include "tests/support/game_world.h"
#include "tests/support/run_command.h"
#include "tests/support/unique_temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// Writes a real save through SaveFiles into a scratch copy of the game folder, then runs the
// nldata executable on it and compares what it prints with the values put in. The same save is
// read as text and as JSON, after which an empty slot and malformed slot numbers check the two
// failure statuses, 1 and 2. The save must succeed first, as every later command reads that
// folder.
TEST(NldataSave, PrintsASavedGameAsTextAndAsJson) {
    UniqueTempFolder scratch("nldata_save");
    for (const char* folder : {"system", "ene"})
        fs::copy(fs::path(NL_GAME_DIR) / folder, scratch / folder, fs::copy_options::recursive);
    fs::create_directories(scratch / "save");
    const GameFolder folder(scratch.path().string());

    GameWorld world;
    GameState& state = world.state;
    DataScrambler scrambler(folder);
    GameTableFiles files(scrambler, nullptr, folder, nullptr);
    loadTables(state, files);
    state.progress[kMoney] = 4321;
    state.progress[kMapId] = 33;
    state.bag[0] = {1, 2};
    // Two neighbouring flags, so that the listing has to fold them into the range 6000-6001.
    world.flags.set(6000, 1);
    world.flags.set(6001, 1);
    world.field.x = 115;
    world.field.y = 132;
    PackCodec codec(folder);
    SlotIconPack icons(folder);
    SeededRandom random(4);
    SaveFiles saves(state, world.flags, random, codec, icons, folder);
    // Slots count from 0 here but from 1 on the command line, so slot 2 is read back with "save
    // 3". The 3725 seconds are 1 hour, 2 minutes and 5 seconds: the text shows 1:02, while the
    // JSON keeps 3725.
    ASSERT_TRUE(saves.save(2, 3725, SaveTime{2026, 12, 18, 13, 5}).summariesWritten);

    const std::string dir = scratch.path().string();
    const CommandResult text = runCommand(std::string(NLDATA) + " save 3 " + dir);
    ASSERT_EQ(text.status, 0) << text.output;
    for (const char* says :
         {"slot 2: ", "summary: みなみ HP ", "play time 1:02",
          "2026/12/18 13:05 にセーブしました。", "money: 4321 R", "position 0: みなみ",
          "flags set: ", "6000-6001", "place: map 33 (", ") at 115,132"})
        EXPECT_NE(text.output.find(says), std::string::npos) << says << "\n" << text.output;

    const CommandResult json = runCommand(std::string(NLDATA) + " save 3 " + dir + " --json");
    ASSERT_EQ(json.status, 0) << json.output;
    const auto j = nlohmann::json::parse(json.output);
    EXPECT_EQ(j["state"]["money"], 4321);
    EXPECT_EQ(j["state"]["bag"][0]["id"], 1);
    EXPECT_EQ(j["state"]["bag"][0]["count"], 2);
    EXPECT_EQ(j["summary"]["playTime"], 3725);
    EXPECT_EQ(j["layout"], "current");

    // The fourth slot was never saved; its file carries the zero-based number, hence data03.
    const CommandResult missing = runCommand(std::string(NLDATA) + " save 4 " + dir);
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.output.find("no save in " + dir + "/save/data03.dat.ico"), std::string::npos)
        << missing.output;
    // In the last case the number is left out, so the folder path stands in its place.
    for (const char* wrong : {" save 0 ", " save 17 ", " save x ", " save "})
        EXPECT_EQ(runCommand(std::string(NLDATA) + wrong + dir).status, 2) << wrong;
}

} // namespace
