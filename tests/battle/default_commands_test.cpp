// The commands the default game puts into fighters' slots, checked the way the battle checks
// a command when it is chosen: a new game's party and every enemy of the tables, each with its
// fixed command ようすをみる in slot 11. A command that is refused there could never be used.
#include "battle/battle_core.h"
#include "data/data_scrambler.h"
#include "data/game_folder.h"
#include "party/event_flags.h"
#include "party/game_state.h"
#include "party/game_table_files.h"
#include "party/random_source.h"
#include "party/stored_text.h"
#include "party/table_loader.h"
#include "ui/message_system.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// Equipment that lies in a slot without being a command: medicine, key items, armour and the
// special effects are refused in battle by design.
bool passive(int kind) {
    return kind == 1 || kind == 4 || (kind >= 201 && kind <= 299) || kind == 315;
}

class DefaultCommands : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(std::string(NL_GAME_DIR) + "/system/joker.orz"))
            GTEST_SKIP() << "the default game has not been built";
        const GameFolder folder(NL_GAME_DIR);
        DataScrambler scrambler(folder);
        GameTableFiles files(scrambler, nullptr, folder, nullptr);
        loadTables(*state, files);
        for (auto& m : state->members) m[kMemberPresent] = 1;
        state->recomputeStats();
        core = std::make_unique<BattleCore>(*state, random, gauss, *messages, view, audio);
    }

    std::string describe(int f, int slot) const {
        const EquipSlot& s = core->fighter(f).slots[static_cast<size_t>(slot)];
        return "fighter " + std::to_string(f) + " slot " + std::to_string(slot) + ": item " +
               std::to_string(s.itemId) + " " + decodeStoredText(state->items.at(s.itemId).name) +
               " value " + std::to_string(s.value);
    }

    EventFlags flags;
    SeededRandom random{1};
    std::unique_ptr<GameState> state = std::make_unique<GameState>(flags, random);
    Gauss gauss;
    std::unique_ptr<MessageSystem> messages = std::make_unique<MessageSystem>();
    BattleView view;
    BattleAudio audio;
    std::unique_ptr<BattleCore> core;
};

TEST_F(DefaultCommands, TheNewPartysCommandsCanBeChosen) {
    // The first enemy of the tables only gives the battle somebody to face.
    int someone = 1;
    while (someone < EnemyTable::kCount && state->enemies.at(someone).name[0] == 0) ++someone;
    ASSERT_LT(someone, EnemyTable::kCount) << "the enemy table is empty";
    ASSERT_TRUE(core->start(EnemyList{someone}, 1, BattleParams{}));
    for (int f = 0; f < kPartyFighters; ++f) {
        for (int slot = 0; slot <= BattleCore::kFixedCommandSlot; ++slot) {
            const EquipSlot& s = core->fighter(f).slots[static_cast<size_t>(slot)];
            if (s.itemId == 0 || passive(state->items.at(s.itemId).kind())) continue;
            EXPECT_TRUE(core->commandUsable(f, slot)) << describe(f, slot);
        }
        // The fixed command needs nothing, not even PP.
        core->fighter(f)[kPp] = 0;
        EXPECT_TRUE(core->commandUsable(f, BattleCore::kFixedCommandSlot))
            << describe(f, BattleCore::kFixedCommandSlot);
    }
}

TEST_F(DefaultCommands, EveryEnemysCommandsCanBeChosen) {
    int enemies = 0;
    for (int id = 1; id < EnemyTable::kCount; ++id) {
        if (state->enemies.at(id).name[0] == 0) continue;
        ++enemies;
        ASSERT_TRUE(core->start(EnemyList{id}, 1, BattleParams{})) << "enemy " << id;
        const int f = kFirstEnemy;
        for (int slot = 0; slot < BattleCore::kFixedCommandSlot; ++slot) {
            const EquipSlot& s = core->fighter(f).slots[static_cast<size_t>(slot)];
            if (s.itemId == 0 || passive(state->items.at(s.itemId).kind())) continue;
            // An enemy takes a command only when its PP pays for it.
            EXPECT_LE(state->items.at(s.itemId).ppCost(), core->fighter(f)[kMaxPp])
                << "enemy " << id << ", " << describe(f, slot);
        }
        core->fighter(f)[kPp] = 0;
        EXPECT_TRUE(core->commandUsable(f, BattleCore::kFixedCommandSlot))
            << "enemy " << id << ", " << describe(f, BattleCore::kFixedCommandSlot);
    }
    EXPECT_GT(enemies, 0);
}

} // namespace
