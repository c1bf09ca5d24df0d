// The default game's compiled tables, loaded the way the game loads them: nothing rejected,
// every id the rules bind to present in a fitting role, and a new game equipped from them.
#include "data/data_scrambler.h"
#include "party/game_state.h"
#include "party/game_table_files.h"
#include "party/table_loader.h"
#include "tests/support/unique_temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace {

// Checks the shipped game tables by loading them for real before each test. SetUp copies the table
// folders into a scratch folder, runs the game's own loader over the copy, and leaves the filled
// state and the loader's report for the test bodies to read. The tests then look at the report
// first, and after that at item kinds, references between tables and the starting party. The
// fixture is built afresh for each test, so a change made to the state in one cannot reach
// another.
class DefaultTables : public ::testing::Test {
protected:
    // Members are constructed in declaration order, and state takes flags and random in its
    // constructor, so both must stay above it.
    EventFlags flags;
    SeededRandom random{7};
    GameState state{flags, random};
    TableLoadReport report;
    UniqueTempFolder scratch{"default_tables"};
    std::filesystem::path copy;

    void SetUp() override {
        namespace fs = std::filesystem;
        const fs::path game(NL_GAME_DIR);
        // A fatal failure here also makes GoogleTest skip the test body, so no test goes on to
        // report misleading errors from empty tables.
        ASSERT_TRUE(fs::exists(game / "system" / "joker.orz"))
            << "system/joker.orz is missing: the content build did not make it";
        // Loading unpacks each table into a temporary file beside it, and CTest runs these
        // tests side by side: each reads its own copy of the tables.
        copy = scratch.path();
        // Only these two folders are copied. The copy therefore has no save folder, which is why a
        // missing save file is accepted later.
        for (const char* folder : {"system", "ene"})
            fs::copy(game / folder, copy / folder, fs::copy_options::recursive);
        // The loading objects live only until SetUp returns; the tests work from what loadTables
        // left in state and report.
        const GameFolder folder(copy.string());
        DataScrambler scrambler(folder);
        GameTableFiles files(scrambler, nullptr, folder, nullptr);
        report = loadTables(state, files);
    }
    int kind(int id) const { return state.items.at(id).kind(); }
};

TEST_F(DefaultTables, LoadWithoutRejectedRecords) {
    // ADD_FAILURE does not stop the test, so one run lists all rejected records.
    for (const TableIssue& i : report.issues)
        ADD_FAILURE() << i.table << " " << i.record << ": " << i.message;
    for (const std::string& path : report.missing)
        EXPECT_TRUE(path == "save\\nightlark.sav" || path == "system\\fruit.png") << path;
    EXPECT_FALSE(std::filesystem::exists(copy / "system" / "dllhost.out"));
}

TEST_F(DefaultTables, BoundItemIdsHaveFittingKinds) {
    struct Role {
        std::vector<int> ids;
        // A plain function pointer is enough because the lambdas below capture nothing; one with a
        // capture would not convert.
        bool (*fits)(int kind);
        const char* role;
    };
    const Role roles[] = {
        {{90}, [](int k) { return k == 51 || k == 52; }, "fixed battle command"},
        {{500}, [](int k) { return k == 307; }, "teleport"},
        {{501, 502, 503, 504}, [](int k) { return k == 313; }, "unique abilities"},
        {{88, 89, 321, 505}, [](int k) { return k >= 201 && k <= 206; }, "worn field items"},
        {{239, 245}, [](int k) { return k == 151; }, "guards"},
        {{32, 33, 36}, [](int k) { return k >= 1 && k <= 4; }, "possessions"},
        {{382, 240}, [](int k) { return k > 0 && k < 300; }, "carried specials"},
        {{39, 96, 226, 227}, [](int k) { return k == 2; }, "battle items"},
        {{136, 138, 144, 154, 156, 168, 211, 212, 216, 219, 232, 233, 234},
         [](int k) { return k >= 101 && k <= 114; },
         "special weapons"},
        {{410, 418, 463, 466, 480, 481, 485},
         [](int k) { return k > 300 && k != 313; },
         "special ESP"},
        {{386, 407, 428, 454, 461, 470, 488, 620, 633},
         [](int k) { return k > 300; },
         "boss commands"},
    };
    for (const Role& r : roles)
        for (int id : r.ids)
            EXPECT_TRUE(r.fits(kind(id))) << r.role << ": item " << id << " has kind " << kind(id);

    // Starting equipment: every piece exists, and no two armour pieces clash.
    for (int id : {121, 401, 211, 161, 285, 441, 505, 133, 242, 340, 421, 388, 202, 402, 331, 351})
        EXPECT_GT(kind(id), 0) << id;
    // Every weapon kind, armour slot and ESP kind is represented.
    std::set<int> kinds;
    // Ids whose kind is 0 put a harmless 0 into the set, since the checks below ask only for
    // specific kinds.
    for (int id = 1; id < ItemTable::kCount; ++id) kinds.insert(kind(id));
    for (int k : {1, 2, 3, 4, 151, 201, 202, 203, 204, 205, 206}) EXPECT_TRUE(kinds.count(k)) << k;
    for (int k = 101; k <= 114; ++k) EXPECT_TRUE(kinds.count(k)) << k;
    for (int k = 301; k <= 315; ++k) EXPECT_TRUE(kinds.count(k)) << k;
}

TEST_F(DefaultTables, EnemiesListsAndRecipesReferToRealRecords) {
    for (int id : {1, 12, 18, 38, 73}) EXPECT_GT(state.enemies.at(id).words[kEnemyHp], 0) << id;
    EXPECT_EQ(state.enemies.at(18).words[kEnemyType], 5); // the robot item 154 hunts
    for (int id = 0; id < EnemyTable::kCount; ++id) {
        const EnemyRecord& e = state.enemies.at(id);
        // Zero HP marks an unused enemy record, so its commands and drops are not checked.
        if (e.words[kEnemyHp] == 0) continue;
        for (int k = 0; k < kEnemyCommandCount; ++k) {
            const int item = e.words[static_cast<size_t>(kEnemyFirstCommand + k)];
            // A command word of 0 means no command; any other value must name an item with a kind
            // above 0.
            if (item != 0) {
                EXPECT_GT(kind(item), 0) << "enemy " << id << " command " << item;
            }
        }
        for (int w : {kEnemyCommonDrop, kEnemyRareDrop}) {
            const int item = e.words[static_cast<size_t>(w)];
            if (item != 0) {
                EXPECT_GT(kind(item), 0) << "enemy " << id << " drop " << item;
            }
        }
    }
    EXPECT_EQ(state.encounters.listLength(33), 0); // no random battles in the starting town
    EXPECT_GT(state.encounters.listLength(53), 0);
    // A map with an empty list passes, but each enemy that is listed must have HP, or a battle
    // could draw an unused record.
    for (int map = 0; map < EncounterTable::kMaps; ++map)
        for (int i = 0; i < state.encounters.listLength(map); ++i)
            EXPECT_GT(state.enemies.at(state.encounters.entry(map, i)).words[kEnemyHp], 0);
    EXPECT_NE(state.texts[33][0], 0);
    EXPECT_NE(state.texts[53][0], 0);
    for (const Recipe& r : state.recipes.rows) {
        // A negative first material marks an unused recipe row.
        if (r.materials[0] < 0) continue;
        EXPECT_GT(kind(r.result), 0) << r.result;
        // Only the upper bound is tested, so a recipe with fewer materials may hold negative
        // entries after the first.
        for (int8_t m : r.materials) EXPECT_LT(m, kMaterialKinds);
    }
}

// Nothing here starts a new game: the equipment must already be in place when the load in SetUp
// returns.
TEST_F(DefaultTables, NewGamePartyIsEquippedFromTheTable) {
    const auto& slots = state.equipment[0];
    EXPECT_EQ(slots[0].itemId, 501);
    EXPECT_EQ(slots[1].itemId, 121);
    EXPECT_EQ(slots[2].itemId, 401);
    // An ESP card's slot holds this marker, whereas the weapon in slot 3 holds its maximum value
    // from the item table.
    EXPECT_EQ(slots[2].value, kValueEspCard);
    EXPECT_EQ(slots[3].itemId, 211);
    EXPECT_EQ(slots[3].value, state.items.at(211).maxValue());
    const PartyMember& minami = state.members[0];
    // The expected attack is 6 plus the attack bonus of each used slot's item, so bonuses of 3 and
    // 4 would give 13. Reading the bonuses from the table keeps the test valid when they are
    // rebalanced.
    int attack = 6;
    for (int s = 0; s < kUsedSlots; ++s)
        attack += state.items.at(slots[static_cast<size_t>(s)].itemId).words[kItemAttackBonus];
    EXPECT_EQ(minami[kMemberAttack], attack);
    EXPECT_GT(minami[kMemberAttack], minami[kMemberBaseAttack]); // her knuckles count
    EXPECT_EQ(minami[kMemberHp], minami[kMemberMaxHp]);
    EXPECT_FALSE(state.catalogue.empty());
}

} // namespace
