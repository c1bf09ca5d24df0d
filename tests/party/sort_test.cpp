// The bag's せいとん order, the ESP stock orders and the kana order of names.
#include "party_fixture.h"

#include <gtest/gtest.h>

namespace {

using Sorting = PartyTest;

TEST_F(Sorting, BagSortClosesGapsAndOrdersByKindThenId) {
    bagAt(3) = {kSword, 11};
    bagAt(7) = {kPotion, 2};
    bagAt(8) = {kHelmet, -32};
    bagAt(20) = {kKnife, 4};
    bagAt(63) = {kPotion, 1};
    bagAt(70) = {kSword, 1}; // beyond the 64 used entries: left alone
    state.sortBag();
    const std::vector<std::pair<int, int>> expected = {
        {kPotion, 2}, {kPotion, 1}, {kKnife, 4}, {kSword, 11}, {kHelmet, -32}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(bagAt(static_cast<int>(i)).itemId, expected[i].first) << i;
        EXPECT_EQ(bagAt(static_cast<int>(i)).value, expected[i].second) << i;
    }
    for (int i = static_cast<int>(expected.size()); i < kBagUsed; ++i)
        EXPECT_EQ(bagAt(i).itemId, 0) << i;
    EXPECT_EQ(bagAt(70).itemId, kSword);
}

TEST_F(Sorting, EspOrdersMoveEmptyEntriesToTheEnd) {
    espAt(2) = {kHeal, 3};    // 4 PP, kind 311, AP 1, range 5 (rank 3)
    espAt(5) = {kFire, 0};    // 6 PP, kind 302, AP 3, range 2 (rank 2)
    espAt(9) = {kThunder, 1}; // 10 PP, kind 303, AP 5, range 0 (rank 0)
    struct Case {
        int order;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {1, {kThunder, kFire, kHeal}}, // larger PP cost first
        {2, {kFire, kThunder, kHeal}}, // smaller kind first
        {3, {kThunder, kFire, kHeal}}, // larger AP first
        {4, {kThunder, kFire, kHeal}}, // single enemy, all enemies, one ally
        {5, {kThunder, kHeal, kFire}}, // サンダー, ヒール, ファイア
        {6, {kHeal, kThunder, kFire}}, // larger count first
    };
    for (const Case& c : cases) {
        state.sortEsp(c.order);
        for (size_t i = 0; i < c.ids.size(); ++i)
            EXPECT_EQ(espAt(static_cast<int>(i)).itemId, c.ids[i])
                << "order " << c.order << " at " << i;
        for (int i = 3; i < kEspEntries; ++i) {
            EXPECT_EQ(espAt(i).itemId, 0);
            EXPECT_EQ(espAt(i).value, -1);
        }
    }
    state.sortEspAuto(); // name, then AP, then kind: ends ordered by kind
    EXPECT_EQ(espAt(0).itemId, kFire);
    EXPECT_EQ(espAt(2).itemId, kHeal);
}

std::string codes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s += static_cast<char>(v);
    s.resize(16, '\0');
    return s;
}

TEST(KanaCompare, VoicingMarksAndSpecialCodes) {
    struct Case {
        std::string a, b;
        int expected;
        const char* why;
    };
    const Case cases[] = {
        {codes({105}), codes({106}), -1, "か before き"},
        {codes({106}), codes({105}), 1, "き after か"},
        {codes({105, 100}), codes({58, 105}), -1, "かあ before が: the mark sorts after the kana"},
        {codes({58, 105}), codes({105, 101}), 1, "が after かい"},
        {codes({58, 105}), codes({59, 105}), -1, "both marks sort the same: equal short names"},
        {codes({137}), codes({135}), 1, "○ after every kana"},
        {codes({139}), codes({137}), 1, "× after ○"},
        {codes({176}), codes({139}), 1, "・ after ×"},
        {codes({100}), codes({100, 101}), -1, "the first name ends first"},
        {codes({100, 101}), codes({100}), 1, "the second name ends first"},
        {codes({100}), codes({100}), -1, "equal short names"},
        {codes({100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}),
         codes({100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}), 0,
         "fifteen equal codes"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kanaCompare(c.a.data(), c.b.data()), c.expected) << c.why;
    }
}

TEST_F(Sorting, AGapOpensInTheEspStockOnlyWhileTheLastEntryIsEmpty) {
    espAt(0) = {kFire, 2};
    espAt(1) = {kThunder, 0};
    ASSERT_TRUE(state.insertEspGap(1));
    EXPECT_EQ(espAt(0).itemId, kFire);
    EXPECT_EQ(espAt(1).itemId, 0);
    EXPECT_EQ(espAt(1).value, -1);
    EXPECT_EQ(espAt(2).itemId, kThunder); // kept with its count of 0
    EXPECT_EQ(espAt(2).value, 0);
    espAt(kEspEntries - 1) = {kHeal, 1}; // a full stock has no room to move on
    EXPECT_FALSE(state.insertEspGap(0));
    EXPECT_EQ(espAt(0).itemId, kFire);
    EXPECT_FALSE(state.insertEspGap(kEspEntries));
}

TEST_F(Sorting, CatalogueListsItemsByNameAndSkipsAbilities) {
    for (int id = 1; id < ItemTable::kCount; ++id)
        if (id > 40 && id != 501) state.items.edit(id).words[kItemKind] = 0;
    define(state, 501, "あ", 51, 0); // special abilities stay out of the catalogue
    state.buildCatalogue();
    std::vector<std::string> names;
    for (int16_t id : state.catalogue) names.push_back(decodeStoredText(state.items.at(id).name));
    // Hiragana codes come before katakana codes.
    const std::vector<std::string> expected = {"うでわ",   "きずぐすり", "ゆびわ",    "グローブ",
                                               "サンダー", "スーツ",     "ソード",    "ナイフ",
                                               "ヒール",   "ファイア",   "ヘルメット"};
    EXPECT_EQ(names, expected);
}

} // namespace
