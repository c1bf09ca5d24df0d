// The title and help line of each state: fixed words, the place name, the description of the
// item under the cursor, or the words of an item's use.
#include "menu/menu_core.h"
#include "menu/menu_text.h"
#include "party/game_state.h"

#include <cstring>

namespace {

// A stored description: glyph codes up to the terminator or the end of the field.
std::string storedCodes(const char* field, size_t size) {
    return std::string(field, strnlen(field, size));
}

} // namespace

void MenuCore::itemHelp(int itemId) {
    const ItemRecord& item = state_game_.itemAt(itemId);
    help_ = storedCodes(item.description, sizeof item.description);
}

void MenuCore::rootTexts() {
    help_ = placeName_;
}

void MenuCore::chooseMemberTexts() {
    help_ = menuCodes(state_ == kChooseEquipMember ? "アイテムを_そうびします"
                      : state_ == kChooseEspMember ? "ESPのうりょくを_そうびします"
                                                   : "のうりょくを_みたり_つかったり");
}

void MenuCore::slotTexts() {
    // Each position_ has a cursor of its own, and position_ also picks the row of equipment that
    // this cursor indexes.
    const int slot = slotCursors_[static_cast<size_t>(position_)];
    itemHelp(
        state_game_.equipment[static_cast<size_t>(position_)][static_cast<size_t>(slot)].itemId);
}

void MenuCore::bagTexts() {
    // Outside the discard list title_ keeps the value it already had.
    if (state_ == kBagList && bagCommand_ == kDiscard) title_ = menuCodes("すてる");
    itemHelp(state_game_.bag[static_cast<size_t>(bag_.cursor)].itemId);
}

void MenuCore::bagCommandTexts() {
    static constexpr const char* kHelp[] = {"アイテムを_つかいます",
                                            "すてるときの_かくにんメッセージは_ありません",
                                            "アイテムリストを＿しゅるいごとに＿せいとんします"};
    // bagCommand_ indexes the three lines unchecked, so it must be 0 to 2 and kHelp must follow
    // the order of the command values.
    help_ = menuCodes(kHelp[bagCommand_]);
}

void MenuCore::formationTexts() {
    help_ = menuCodes(selection_ < 0 ? "ならびかたの＿じゅんじょを＿へんこうします"
                                     : "いれかえる＿いちを＿えらんでください");
}

void MenuCore::useTexts() {
    if (state_ == kUseMessage) {
        // Copied without conversion, so useMessage_ must already hold glyph codes, as help_ does
        // after menuCodes or itemHelp.
        help_ = useMessage_;
    } else {
        itemHelp(use_.itemId);
    }
}

void MenuCore::espTexts() {
    itemHelp(state_game_.espStock[static_cast<size_t>(esp_.cursor)].itemId);
}

void MenuCore::sortOrderTexts() {
    // The explicit size makes a surplus line a compile error, but an order added without its line
    // leaves a null pointer that would be handed to menuCodes.
    static constexpr const char* kHelp[kSortOrderCount] = {
        "てきとうに＿ならべかえます",
        "しょうひPPが＿おおきいじゅんに＿ならべかえます",
        "ぶんるいごとに＿ならべかえます",
        "こうげきりょくが＿つよいじゅんに＿ならべかえます",
        "こうかはんいごとに＿ならべかえます",
        "あいうえおじゅんに＿ならべかえます",
        "ストックしている＿かずで＿ならべかえます",
        "しゅどうで＿ならべかえを＿します"};
    help_ = menuCodes(kHelp[sortOrder_]);
}

void MenuCore::materialTexts() {
    help_ = menuCodes("あつめた＿ざいりょうを＿ひょうじしています");
}

void MenuCore::jumpTexts() {
    static constexpr const char* kHelp[] = {"ロングジャンプで＿していのばしょに＿いどうします",
                                            "ロングジャンプでの＿いどうさきを＿とうろくします",
                                            "リストの＿へんしゅうを＿します"};
    help_ = menuCodes(kHelp[jumpCommand_]);
}

void MenuCore::catalogueTexts() {
    const auto& list = state_game_.catalogue;
    // An empty catalogue has no entry under the cursor, so item 0 is looked up instead of indexing
    // the list.
    const int id = list.empty() ? 0 : list[static_cast<size_t>(catalogue_.cursor)];
    // Tested before the seen check, so an item with this effect shows its fixed line whether or
    // not it counts as seen.
    if (state_game_.itemAt(id).words[kItemFieldEffect] == field_effect::kCatalogue) {
        help_ = menuCodes("いま＿あなたが＿みているもの");
    } else if (state_game_.seenInCatalogue(id)) {
        itemHelp(id);
    } else {
        // Without this the description of the entry shown before would stay under an unseen one.
        help_.clear();
    }
}

void MenuCore::recordsTexts() {
    help_ = menuCodes("おまえの＿やったことは＿まるっと＿ぜんぶ＿おみとおしだ。");
}
