// The camp menu's rules without a screen: opening and leaving, the cursors kept between visits,
// □ on a member's slots, the bag's commands, an item used on a member with its words shown for
// a moment, and the refusal shake.
#include "menu/menu_core.h"
#include "party/game_ids.h"
#include "party/stored_text.h"
#include "tests/support/game_world.h"
#include "tests/support/recording_scene_links.h"
#include "ui/sjis.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Ids index the item table directly, so define must fill a record before a test relies on it.
// SetUp does this for the salve, the knife and the map. The tests that need the book or the card
// define them themselves, and one also uses kFireCard + 1 as a second card.
enum Item : int {
    kSalve = 1,    // heals 40 HP from the bag
    kKnife = 10,   // a weapon of kind 103
    kMapItem = 32, // the area map
    kBook = 36,
    kFireCard = 302
};

// Stands in for both the sound and the picture side of the menu and keeps what the core asked for
// in order, so a test can check a whole sequence or just the last entry.
class RecordingMenu : public MenuAudio, public MenuView {
public:
    std::vector<int> sounds;
    std::vector<std::string> notices;
    int backdrops = 0;
    // A balance rather than a total: opening adds one and closing takes one away, so 1 means the
    // map is up and 0 means every opening was matched.
    int areaMaps = 0;
    void playSound(int effect) override { sounds.push_back(effect); }
    void notice(const std::string& utf8) override { notices.push_back(utf8); }
    void captureBackdrop() override { ++backdrops; }
    void openAreaMap() override { ++areaMaps; }
    void closeAreaMap() override { --areaMaps; }
};

class MenuCoreTest : public ::testing::Test {
protected:
    GameWorld world;
    GameState& state = world.state;
    RecordingSceneLinks links;
    RecordingMenu menu;
    // Stays below the objects it is given, since members are constructed in the order they are
    // declared. The one recorder serves as both audio and view.
    MenuCore core{state, links, menu, menu};

    // Rewrites the whole record, so nothing of an earlier definition of the same id remains. The
    // extra words are written last and would win over maxValue and kind if they named the same
    // words.
    void define(int id, const char* utf8Name, int kind, int maxValue,
                std::initializer_list<std::pair<int, int>> words = {}) {
        ItemRecord& r = state.items.edit(id);
        r.words.fill(0);
        r.words[kItemMaxValue] = maxValue;
        r.words[kItemKind] = kind;
        for (auto [word, value] : words) r.words[static_cast<size_t>(word)] = value;
        const std::string codes = encodeStoredText(toSjis(utf8Name));
        std::memset(r.name, 0, sizeof r.name);
        // The copy stops one byte short of the field, so the zero fill above leaves a terminator
        // even when the name is too long.
        std::memcpy(r.name, codes.data(), std::min(codes.size(), sizeof r.name - 1));
    }

    // Every test starts at the root of an open menu. Position 1 is marked present so the cursor
    // has a second member to go to, while position 3 stays empty for the refusal test.
    void SetUp() override {
        define(kSalve, "くすり", 1, 3,
               {{kItemFieldEffect, field_effect::kRestoreHp},
                {kItemPower, 40},
                {kItemSound, 14},
                {kItemRange, 1}});
        define(kKnife, "ナイフ", 103, 20);
        define(item::kFirstAbility, "ブレイク", kKindUniqueAbility, -64);
        define(kMapItem, "ちず", 4, 999,
               {{kItemFieldEffect, field_effect::kAreaMap}, {kItemSound, 5}});
        state.newGame(false);
        state.members[1][kMemberPresent] = 1;
        state.recomputeStats();
        core.openFromField(toSjis("みなとまち"));
    }

    // One frame with these buttons.
    void frame(MenuInput in = {}) {
        // Input comes first so that help() and title(), read after the frame, already show its
        // result. The shake step comes last, so a shake begun by this input has lost one step by
        // the time frame returns.
        core.input(in);
        core.updateTexts();
        core.shakeStep();
    }
    // Takes a pointer to the button's field, so one helper serves every button. Each call is one
    // frame and counts as a new press; no empty frame is needed between two calls.
    void press(bool MenuButtons::*button) {
        MenuInput in;
        in.buttons.*button = true;
        frame(in);
    }
    // The closing frame without Square ends the gesture. Without it, two calls in a row would run
    // together into one longer hold. This sets squareHeld; the lists that react to a single press
    // read squarePressed instead.
    void holdSquare(int frames) {
        MenuInput in;
        in.squareHeld = true;
        for (int i = 0; i < frames; ++i) frame(in);
        frame(); // released
    }
    // The core keeps its texts in the stored codes, so they are decoded here to compare with plain
    // UTF-8 literals.
    std::string help() const { return decodeStoredText(core.help()); }
    std::string title() const { return decodeStoredText(core.title()); }
};

TEST_F(MenuCoreTest, OpensAtTheRootWithThePlaceAndLeavesThroughTheCommonExit) {
    EXPECT_EQ(core.state(), kRoot);
    EXPECT_EQ(core.page(), MenuPage::Overview);
    EXPECT_EQ(title(), "MENU");
    EXPECT_EQ(help(), "みなとまち");
    // Leaving marks what the party holds in the catalogue and hands back to the field.
    state.bag[0] = {kKnife, 20};
    press(&MenuButtons::cancel);
    EXPECT_EQ(links.calls, std::vector<std::string>{"menu closed"});
    EXPECT_EQ(menu.sounds, std::vector<int>{1});
    // The seen flag of an item lies at 28800 plus its id, here 28810 for the knife.
    EXPECT_TRUE(world.flags.test(28800 + kKnife));
    EXPECT_EQ(state.progress[kEncounterStepCost], 2);
}

TEST_F(MenuCoreTest, CursorsStayBetweenVisits) {
    press(&MenuButtons::down);
    press(&MenuButtons::down);
    press(&MenuButtons::confirm); // そうび
    EXPECT_EQ(core.state(), kChooseEquipMember);
    press(&MenuButtons::down);
    press(&MenuButtons::confirm);
    EXPECT_EQ(core.state(), kEquipSlots);
    press(&MenuButtons::down);
    press(&MenuButtons::down);
    // Opened again from two levels down, without cancelling first: the state returns to the root
    // and the place is replaced, but the command, the member position and that member's slot
    // cursor are kept.
    core.openFromField(toSjis("しまのだいち"));
    EXPECT_EQ(core.state(), kRoot);
    EXPECT_EQ(core.command(), MenuCore::kEquip);
    EXPECT_EQ(core.position(), 1);
    EXPECT_EQ(core.slotCursor(1), 2);
    EXPECT_EQ(help(), "しまのだいち");
}

TEST_F(MenuCoreTest, AnEmptyPositionShakesWithoutWords) {
    press(&MenuButtons::confirm); // のうりょく
    // Up from position 0 wraps round to the last position.
    press(&MenuButtons::up);      // position 3: nobody
    press(&MenuButtons::confirm);
    EXPECT_EQ(core.state(), kChooseStatusMember);
    // One less than the full length, because the frame that started the shake also ran its first
    // step.
    EXPECT_EQ(core.shake(), MenuCore::kShakeFrames - 1);
    EXPECT_TRUE(menu.notices.empty());
    // Ten more frames must use up the rest, so the test holds for a shake of at most 11 frames.
    // The count then rests at 0 and does not go below it.
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(core.shake(), 0);
}

TEST_F(MenuCoreTest, SquareShortSwitchesThePageModeAndHeldTakesTheItemOff) {
    press(&MenuButtons::confirm); // のうりょく, みなみ
    press(&MenuButtons::confirm);
    ASSERT_EQ(core.state(), kMemberSlots);
    // One frame under the limit still counts as a short press. Three short presses go round the
    // modes: all slots, equipment, ESP and back to all slots.
    holdSquare(MenuCore::kSquareHoldFrames - 1);
    EXPECT_EQ(core.state(), kEquipSlots);
    holdSquare(5);
    EXPECT_EQ(core.state(), kEspSlots);
    holdSquare(5);
    EXPECT_EQ(core.state(), kMemberSlots);

    // みなみ's slot 1 holds her first weapon: held for 21 frames it goes to the bag.
    press(&MenuButtons::down);
    // Remembered before the hold, since taking the item off sets the slot's id to 0.
    const int16_t weapon = state.equipment[0][1].itemId;
    ASSERT_NE(weapon, 0);
    // Drops the sounds of the steps so far, so the check below sees only the one made by taking
    // the weapon off.
    menu.sounds.clear();
    holdSquare(MenuCore::kSquareHoldFrames);
    EXPECT_EQ(core.state(), kMemberSlots); // the mode stays
    EXPECT_EQ(state.equipment[0][1].itemId, 0);
    EXPECT_EQ(state.bag[0].itemId, weapon);
    EXPECT_EQ(menu.sounds, std::vector<int>{5});

    // The unique ability in slot 0 never comes off: the refusal's words are shown.
    press(&MenuButtons::up);
    holdSquare(MenuCore::kSquareHoldFrames);
    EXPECT_EQ(menu.notices,
              std::vector<std::string>{"だいじな＿のうりょくなので＿はずすことは＿できません!"});
    EXPECT_EQ(menu.sounds.back(), sound::kRefused);
}

TEST_F(MenuCoreTest, AnEspCardTakenOffGoesBackFromTheStock) {
    define(kFireCard, "ファイア", 302, -64, {{kItemPpCost, 6}});
    state.equipment[0][2] = {kFireCard, kValueEspCard};
    // Each down moves one command along the root, so three reach ESP, the fourth.
    for (int i = 0; i < 3; ++i) press(&MenuButtons::down);
    press(&MenuButtons::confirm); // ESP, みなみ
    press(&MenuButtons::confirm);
    ASSERT_EQ(core.state(), kEspSlots);
    press(&MenuButtons::down);
    press(&MenuButtons::down);
    // A card goes to the ESP stock and not to the bag. There an entry's value counts copies:
    // taking the card off makes it 1, and equipping it again brings it back to 0.
    holdSquare(MenuCore::kSquareHoldFrames);
    EXPECT_EQ(state.equipment[0][2].itemId, 0);
    EXPECT_EQ(state.espStock[0].itemId, kFireCard);
    EXPECT_EQ(state.espStock[0].value, 1);
    press(&MenuButtons::confirm);
    ASSERT_EQ(core.state(), kEspForSlot);
    EXPECT_EQ(core.page(), MenuPage::EspStock);
    press(&MenuButtons::confirm);
    EXPECT_EQ(core.state(), kEspSlots);
    EXPECT_EQ(state.equipment[0][2].itemId, kFireCard);
    EXPECT_EQ(state.espStock[0].value, 0); // the entry stays, greyed, with no copies left
    EXPECT_EQ(menu.sounds.back(), sound::kConfirm);
    // No copies left: refused with the sound alone.
    press(&MenuButtons::down);
    press(&MenuButtons::confirm);
    // The first confirm opens the stock for the next slot; this one picks the entry that has no
    // copies left.
    press(&MenuButtons::confirm);
    EXPECT_EQ(menu.sounds.back(), sound::kRefused);
    EXPECT_TRUE(menu.notices.empty());
}

TEST_F(MenuCoreTest, TheEspStockSortsByTheChosenOrder) {
    define(kFireCard, "ファイア", 302, -64, {{kItemPpCost, 6}});
    define(kFireCard + 1, "アイス", 303, -64, {{kItemPpCost, 9}});
    state.espStock[0] = {kFireCard, 1};
    // The dearer card is placed second, so the sort has to move it: costs 6, 9 become 9, 6.
    state.espStock[1] = {kFireCard + 1, 2};
    for (int i = 0; i < 3; ++i) press(&MenuButtons::down);
    press(&MenuButtons::confirm);
    press(&MenuButtons::confirm);
    press(&MenuButtons::confirm); // the stock for slot 0
    MenuInput square;
    square.squarePressed = true;
    frame(square);
    ASSERT_EQ(core.state(), kSortOrders);
    press(&MenuButtons::down); // しょうひPP
    EXPECT_EQ(help(), "しょうひPPが＿おおきいじゅんに＿ならべかえます");
    press(&MenuButtons::confirm);
    EXPECT_EQ(state.espStock[0].itemId, kFireCard + 1);
    // Sorting does not close the list of orders, so another can be tried at once; cancel leads
    // back to the stock.
    EXPECT_EQ(core.state(), kSortOrders);
    press(&MenuButtons::cancel);
    EXPECT_EQ(core.state(), kEspForSlot);
}

TEST_F(MenuCoreTest, MaterialsShowTheHeldOrAllWithSquare) {
    for (int i = 0; i < 4; ++i) press(&MenuButtons::down);
    press(&MenuButtons::confirm); // ざいりょう
    ASSERT_EQ(core.state(), kMaterialsHeld);
    EXPECT_EQ(core.page(), MenuPage::Materials);
    press(&MenuButtons::down);
    press(&MenuButtons::right);
    // The materials stand in two columns: down adds 2 and right adds 1, so 0 becomes 2 and then 3.
    EXPECT_EQ(core.materialCursor(), 3);
    // From 3, eight presses reach 19 (5, 7, 9 and so on) and the remaining four must change
    // nothing.
    for (int i = 0; i < 12; ++i) press(&MenuButtons::down);
    EXPECT_EQ(core.materialCursor(), 19); // no wrapping past the last row
    MenuInput square;
    square.squarePressed = true;
    frame(square);
    EXPECT_EQ(core.state(), kMaterialsAll);
    // The same input in the next frame switches back, because squarePressed counts as a new press
    // in each frame that carries it.
    frame(square);
    EXPECT_EQ(core.state(), kMaterialsHeld);
    press(&MenuButtons::cancel);
    EXPECT_EQ(core.state(), kRoot);
}

// Opens the jump list with the given command, where the party may register and teleport.
class JumpListTest : public MenuCoreTest {
protected:
    // Assigns the state bits as a whole, which allows registering and leaves teleporting
    // unforbidden. The command's number is also the count of rights needed to reach it, so the
    // constants must follow the order on screen: teleport, register, exchange.
    void openJumpList(int command) {
        state.progress[kStateBits] = kStateJumpRegisterAllowed;
        // The highest usable index and not a count: 2 gives the points 0, 1 and 2.
        state.progress[kJumpSlotsMax] = 2;
        for (int i = 0; i < 6; ++i) press(&MenuButtons::down);
        press(&MenuButtons::confirm); // JUMP
        ASSERT_EQ(core.state(), kJumpCommands);
        for (int i = 0; i < command; ++i) press(&MenuButtons::right);
        press(&MenuButtons::confirm);
        ASSERT_EQ(core.state(), kJumpList);
    }
};

TEST_F(JumpListTest, RegisteringStoresThePlaceAndSaysWhere) {
    world.field.place = toSjis("しまのだいち");
    world.field.x = 120;
    world.field.y = 171;
    state.progress[kMapId] = 34;
    openJumpList(MenuCore::kRegister);
    press(&MenuButtons::down);
    press(&MenuButtons::confirm);
    EXPECT_EQ(state.jumpPoints[1].mapId, 34);
    EXPECT_EQ(state.jumpPoints[1].x, 120);
    // Points are counted from 1 for the player, so index 1 is announced as 2.
    EXPECT_EQ(menu.notices, std::vector<std::string>{"2ばんに＿とうろくしました。"});
    EXPECT_EQ(core.state(), kJumpCommands);
    // Registering moves the command cursor from register back to teleport.
    EXPECT_EQ(core.jumpCommand(), MenuCore::kTeleport);
}

TEST_F(JumpListTest, TheCursorStaysWithinTheUsablePoints) {
    openJumpList(MenuCore::kExchange);
    // Three downs go 1, 2 and back to 0; the up after them wraps the other way, to 2.
    for (int i = 0; i < 3; ++i) press(&MenuButtons::down);
    EXPECT_EQ(core.jumpCursor(), 0); // 0, 1, 2 and round again
    press(&MenuButtons::up);
    EXPECT_EQ(core.jumpCursor(), 2);
}

TEST_F(JumpListTest, TeleportingLeavesTheMenuForThePoint) {
    state.jumpPoints[0].mapId = 35;
    state.jumpPoints[0].x = 100;
    state.jumpPoints[0].y = 91;
    openJumpList(MenuCore::kTeleport);
    press(&MenuButtons::down);
    // The refusal must not reach the links at all, so the menu is still open for the second try.
    press(&MenuButtons::confirm); // point 1 is not registered: a shake
    EXPECT_TRUE(links.calls.empty());
    EXPECT_GT(core.shake(), 0);
    press(&MenuButtons::up);
    press(&MenuButtons::confirm);
    // The order matters: the menu is closed before the jump is asked for.
    EXPECT_EQ(links.calls, (std::vector<std::string>{"menu closed", "long jump 35 100 91"}));
    EXPECT_EQ(menu.sounds.back(), sound::kWarp);
    EXPECT_TRUE(core.jumpedAway());
}

TEST_F(JumpListTest, ForbiddenCommandsShake) {
    // One assignment refuses both commands, as their bits work in opposite ways: teleporting is
    // refused when its bit is set, registering when its bit is missing.
    state.progress[kStateBits] = kStateTeleportForbidden;
    for (int i = 0; i < 6; ++i) press(&MenuButtons::down);
    press(&MenuButtons::confirm);
    press(&MenuButtons::confirm); // テレポート, forbidden here
    EXPECT_EQ(core.state(), kJumpCommands);
    EXPECT_GT(core.shake(), 0);
    // Accepted while the shake from the refusal is still running, so a shake does not block input.
    press(&MenuButtons::right);
    press(&MenuButtons::confirm); // とうろく, not allowed here
    EXPECT_EQ(core.state(), kJumpCommands);
    press(&MenuButtons::right);
    press(&MenuButtons::confirm); // いれかえ always
    EXPECT_EQ(core.state(), kJumpList);
}

TEST_F(MenuCoreTest, TheCatalogueNamesOnlyWhatWasSeen) {
    define(kBook, "ずかん", 4, 999,
           {{kItemFieldEffect, field_effect::kCatalogue}, {kItemSound, 5}});
    // The book is defined before the list is built, so that it has an entry. The update comes
    // after the book is in the bag, because it marks what is held at that moment.
    state.buildCatalogue();
    state.bag[0] = {kBook, kValueUnlimited};
    state.updateCatalogue();
    press(&MenuButtons::down);
    press(&MenuButtons::confirm);
    press(&MenuButtons::confirm);
    press(&MenuButtons::confirm); // つかう on the book
    ASSERT_EQ(core.state(), kCatalogue);
    EXPECT_EQ(state.bag[0].itemId, kBook); // nothing spent
    // In name order: くすり (never held), ずかん, ナイフ, ちず and the ability after them.
    ASSERT_GE(state.catalogue.size(), 3u);
    EXPECT_EQ(state.catalogue[0], kSalve);
    EXPECT_EQ(help(), ""); // unseen: no description
    MenuInput detail;
    detail.buttons.detail = true;
    frame(detail);
    // -1 means no detail is shown: the salve under the cursor has never been seen.
    EXPECT_EQ(core.detailItem(), -1);
    // Moves from entry 0 to entry 1, the book, which counts as seen because the update found it in
    // the bag.
    press(&MenuButtons::right);
    EXPECT_EQ(help(), "いま＿あなたが＿みているもの");
    frame(detail);
    EXPECT_EQ(core.detailItem(), kBook);
    MenuInput square;
    square.squarePressed = true;
    frame(square);
    EXPECT_TRUE(core.showUnseen());
    EXPECT_EQ(menu.sounds.back(), sound::kTakeOff);
    press(&MenuButtons::cancel);
    // The catalogue leaves to the root, unlike the area map, which returns to the bag list.
    EXPECT_EQ(core.state(), kRoot);
}

TEST_F(MenuCoreTest, TheRecordsPageLeavesWithCross) {
    core.openRecords();
    EXPECT_EQ(core.state(), kRecords);
    EXPECT_EQ(title(), "じょうほう");
    frame();
    EXPECT_EQ(core.state(), kRecords);
    // The page was opened directly, so cancel closes the whole menu instead of going up to the
    // root.
    press(&MenuButtons::cancel);
    EXPECT_EQ(links.calls, std::vector<std::string>{"menu closed"});
}

TEST_F(MenuCoreTest, DiscardingAsksNothing) {
    state.bag[0] = {kKnife, 20};
    press(&MenuButtons::down);
    press(&MenuButtons::confirm); // アイテム
    ASSERT_EQ(core.state(), kBagList);
    // Entering the bag lands in the list; the row of commands is reached by cancelling out of it.
    press(&MenuButtons::cancel);
    ASSERT_EQ(core.state(), kBagCommands);
    press(&MenuButtons::right);
    EXPECT_EQ(help(), "すてるときの＿かくにんメッセージは＿ありません");
    press(&MenuButtons::confirm);
    EXPECT_EQ(title(), "すてる");
    menu.sounds.clear();
    press(&MenuButtons::confirm); // select
    press(&MenuButtons::confirm); // the same entry again: gone
    EXPECT_EQ(state.bag[0].itemId, 0);
    // Exactly one sound for the two presses together, and no notice.
    EXPECT_EQ(menu.sounds, std::vector<int>{5});
    EXPECT_TRUE(menu.notices.empty());
}

TEST_F(MenuCoreTest, SortingTheBagPutsTheCursorBackAtTheTop) {
    // Gaps and the wrong order at once: the sort must both close up the entries and put the salve
    // before the knife.
    state.bag[5] = {kKnife, 20};
    state.bag[9] = {kSalve, 2};
    press(&MenuButtons::down);
    press(&MenuButtons::confirm);
    // Moves the cursor off the top first; otherwise the check for 0 below would prove nothing.
    press(&MenuButtons::pageDown);
    press(&MenuButtons::cancel);
    press(&MenuButtons::right);
    press(&MenuButtons::right);
    press(&MenuButtons::confirm); // せいとん
    EXPECT_EQ(state.bag[0].itemId, kSalve);
    EXPECT_EQ(state.bag[1].itemId, kKnife);
    EXPECT_EQ(core.bagCursor(), 0);
    EXPECT_EQ(core.bagCommand(), MenuCore::kUse);
    EXPECT_EQ(menu.sounds.back(), 2);
}

TEST_F(MenuCoreTest, AHealFromTheBagOnAHurtMember) {
    state.bag[0] = {kSalve, 2};
    // Lowered by more than the 40 the salve restores, so the full amount fits under the maximum.
    state.members[1][kMemberHp] -= 100;
    const int hp = state.members[1][kMemberHp];
    press(&MenuButtons::down);
    press(&MenuButtons::confirm); // アイテム
    // The first confirm on an entry selects it, and the second on the same entry uses it. The
    // discard command works by the same two steps.
    press(&MenuButtons::confirm);
    press(&MenuButtons::confirm); // つかう
    ASSERT_EQ(core.state(), kChooseTarget);
    EXPECT_EQ(core.page(), MenuPage::Targets);
    EXPECT_EQ(menu.backdrops, 1);
    EXPECT_EQ(core.target(), 0);
    // The target cursor starts at position 0, so one down is needed to reach the hurt member.
    press(&MenuButtons::down);
    press(&MenuButtons::confirm);
    EXPECT_EQ(state.members[1][kMemberHp], hp + 40);
    EXPECT_EQ(state.bag[0].value, 1);
    ASSERT_EQ(core.state(), kUseMessage);
    EXPECT_EQ(help(), "HPかいふく!");
    EXPECT_EQ(menu.sounds.back(), 14);
    // The words stay for 30 frames, then the bag again.
    for (int i = 0; i < MenuCore::kMessageFrames - 1; ++i) frame();
    EXPECT_EQ(core.state(), kUseMessage);
    frame();
    EXPECT_EQ(core.state(), kBagList);
}

TEST_F(MenuCoreTest, TheAreaMapIsShownUntilClosedAndNothingIsSpent) {
    state.bag[0] = {kMapItem, kValueUnlimited};
    press(&MenuButtons::down);
    press(&MenuButtons::confirm);
    press(&MenuButtons::confirm);
    // Using the map goes straight to the picture, with no member to choose.
    press(&MenuButtons::confirm);
    EXPECT_EQ(core.state(), kAreaMapShown);
    EXPECT_EQ(menu.areaMaps, 1);
    frame();
    EXPECT_EQ(core.state(), kAreaMapShown);
    press(&MenuButtons::cancel);
    EXPECT_EQ(core.state(), kBagList);
    EXPECT_EQ(menu.areaMaps, 0);
    EXPECT_EQ(state.bag[0].itemId, kMapItem);
}

TEST_F(MenuCoreTest, FormationExchangesPositionsAndTheirSlotCursors) {
    for (int i = 0; i < 5; ++i) press(&MenuButtons::down);
    press(&MenuButtons::confirm); // たいれつ
    ASSERT_EQ(core.state(), kFormation);
    // Picks up position 0. The second confirm, on position 1, makes the exchange and clears the
    // selection to -1.
    press(&MenuButtons::confirm);
    EXPECT_EQ(help(), "いれかえる＿いちを＿えらんでください");
    press(&MenuButtons::down);
    press(&MenuButtons::confirm);
    EXPECT_EQ(state.members[0][kMemberCharId], 1);
    EXPECT_EQ(state.members[1][kMemberCharId], 0);
    EXPECT_EQ(core.selection(), -1);
}

} // namespace
