// The records page: battles, escapes, wipe-outs, clears and saves, the enemies each member has
// defeated, and the most money ever held.
#include "menu/menu_core.h"
#include "menu/menu_screen.h"
#include "menu/menu_text.h"
#include "party/game_state.h"
#include "platform/service.h"
#include "ui/message_system.h"
#include "ui/window_frames.h"

namespace {

// The figures stand right-aligned before their unit word, clear of the longest label.
constexpr int kFigureEnd = 226;
constexpr int kFigureCells = 8;

} // namespace

void MenuScreen::drawRecords(const MenuCore&) {
    const MenuPieces pieces = menuPieces();
    WindowFrames* const frames = pieces.frames;
    MessageSystem* const text = pieces.text;
    if (frames != nullptr) frames->draw(40, 5, 280, 239, 0);
    if (text == nullptr) return;
    auto figure = [&](int y, const char* label, int value, const char* unit) {
        text->drawText(50, y, menuSjis(label));
        text->drawNumberField(kFigureEnd - 8 * kFigureCells, y, value, kFigureCells, 0, 0, false);
        text->drawText(kFigureEnd, y, menuSjis(unit));
    };
    const auto& progress = state_.progress;
    figure(30, "せんとうかいすう", progress[kBattles], "かい");
    figure(46, "にげてしまった", progress[kEscapes], "かい");
    figure(62, "ぜんめつしたこと", progress[kWipeOuts], "かい");
    figure(78, "クリアかいすう", progress[kClears], "かい");
    figure(94, "セーブかいすう", progress[kSaveCount], "かい");
    text->drawText(50, 110, menuSjis("たおしたてきのかず"));
    int y = 126;
    for (const PartyMember& m : state_.members) {
        if (!m.present()) continue;
        text->drawText(66, y, GameState::characterName(m[kMemberCharId]).c_str());
        text->drawNumber(106, y, m[kMemberKills]);
        y += 12;
    }
    figure(180, "しょじきんさいこうがく", progress[kMaxMoney], "R");
}
