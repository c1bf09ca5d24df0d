// The party pages: the overview with the commands, ID cards, money, steps and play time, and
// the target page of an item in use over the picture it was chosen on.
#include "menu/draw_colour.h"
#include "menu/menu_core.h"
#include "menu/menu_screen.h"
#include "menu/menu_text.h"
#include "menu/steps_word.h"
#include "party/game_state.h"
#include "platform/kit.h"
#include "platform/service.h"
#include "ui/message_system.h"
#include "ui/play_clock.h"
#include "ui/text_colours.h"
#include "ui/window_frames.h"

namespace {

// Draws the two pages that show the whole party, reading the figures from the game state at each
// call. Both walk the positions in fixed rows, skip absent members without closing the gap, and
// leave the sprite to drawMemberSprite, which picks its look from the ailment bytes. Sprites and
// card icons need no text service, so they are still drawn when it is missing. Colour, brightness
// and blend settings outlast a call, so each change is undone before other things are drawn.
constexpr int kWalkFrameTicks = 6; // a walking step of the sprites every 6 frames

} // namespace

std::string MenuScreen::ailmentWords(int position) const {
    // Indexed directly by ailment number, so the order of the words must match the numbers from
    // kAilmentFainted to kAilmentBlind.
    static constexpr const char* kWords[] = {"きぜつ_", "びょうき_", "マヒ_", "もうどく_",
                                             "くらやみ_"};
    const auto& bytes = state_.ailments[static_cast<size_t>(position)].bytes;
    std::string codes;
    // Several ailments can hold at once; their words are joined in number order, and a well member
    // gets an empty string.
    for (int a = kAilmentFainted; a <= kAilmentBlind; ++a)
        if (bytes[static_cast<size_t>(a)] != 0) codes += menuCodes(kWords[a]);
    return codes;
}

void MenuScreen::drawMemberSprite(int x, int y, int position, int frameCount) const {
    const PartyMember& m = state_.members[static_cast<size_t>(position)];
    const auto& bytes = state_.ailments[static_cast<size_t>(position)].bytes;
    const bool fainted = bytes[kAilmentFainted] != 0;
    const bool ill = bytes[kAilmentSick] || bytes[kAilmentParalysed] || bytes[kAilmentPoisoned] ||
                     bytes[kAilmentBlind];
    // Tested before the other ailments, so a member who is both fainted and sick is shown only as
    // fainted.
    if (fainted) {
        const int image = sprites_.sprite(m[kMemberGraphic], 0);
        DxSetDrawBrightness(70, 90, 255);
        DxDrawImage(x, y, image, 1);
        DxSetDrawBrightness(255, 255, 255);
        return;
    }
    if (ill) {
        // Standing still, a dark shadow beside the feet.
        const int image = sprites_.sprite(m[kMemberGraphic], 0);
        // With brightness at zero the sprite becomes a black silhouette, blended at 160 of 255 and
        // shifted by 2 pixels. Both settings are restored before the sprite itself is drawn over
        // it.
        DxSetDrawBrightness(0, 0, 0);
        DxSetBlendMode(1, 160);
        DxDrawImage(x + 2, y + 2, image, 1);
        DxSetBlendMode(0, 0);
        DxSetDrawBrightness(255, 255, 255);
        DxDrawImage(x, y, image, 1);
        return;
    }
    // Four images in turn, each held for 6 frames: frame 13 shows image 2, and frame 24 starts
    // again at 0.
    DxDrawImage(x, y, sprites_.sprite(m[kMemberGraphic], (frameCount / kWalkFrameTicks) % 4), 1);
}

void MenuScreen::drawOverview(const MenuCore& core) {
    const MenuPieces pieces = menuPieces();
    WindowFrames* const frames = pieces.frames;
    MessageSystem* const text = pieces.text;
    if (frames != nullptr) {
        frames->draw(40, 5, 280, 239, 0);
        // The last argument is 1 only while the root state takes its input from this window;
        // drawJumpList and drawBag do the same for their commands.
        frames->draw(216, 1, 280, 140, core.state() == kRoot ? 1 : 0);
        frames->draw(200, 140, 280, 186, 0);
        frames->draw(203, 182, 280, 216, 0);
    }
    for (int p = 0; p < kPositions; ++p) {
        const PartyMember& m = state_.members[static_cast<size_t>(p)];
        if (!m.present()) continue;
        // Position 2 gives y 134, with the name at 124, where memberMark puts the hand.
        const int y = 38 + 48 * p;
        drawMemberSprite(60, y, p, core.frameCount());
        if (text == nullptr) continue;
        text->drawText(56, y - 10, GameState::characterName(m[kMemberCharId]).c_str());
        text->drawCodes(104, y - 10, 22, 1, ailmentWords(p).c_str());
        text->drawNumberField(68, y, m[kMemberHp], 4, 9999, 0, false);
        text->drawText(100, y + 8, "/");
        text->drawNumber(108, y + 8, m[kMemberMaxHp]);
        text->drawNumberField(126, y, m[kMemberPp], 4, 9999, 0, false);
        text->drawText(158, y + 8, "/");
        text->drawNumber(166, y + 8, m[kMemberMaxPp]);
    }
    // The owned ID cards side by side.
    bool anyCard = false;
    for (int n = 0; n < kIdCards; ++n) {
        if (!state_.hasIdCard(n)) continue;
        // Set by ownership and not by the icon, so the ID label stays bright even when the icon
        // picture could not be loaded.
        anyCard = true;
        if (idCards_[static_cast<size_t>(n)] != -1)
            DxDrawImage(231 + 6 * n, 151, idCards_[static_cast<size_t>(n)], 1);
    }
    // Stands below the card loop so that the icons appear even without a text service.
    if (text == nullptr) return;

    // The eight commands; the last reads ロード while Ｒ is held.
    static constexpr const char* kCommands[] = {"のうりょく", "アイテム", "そうび", "ESP",
                                                "ざいりょう", "たいれつ", "JUMP",   "セーブ"};
    for (int c = 0; c < MenuCore::kCommands; ++c) {
        // Only the word changes here; the entry keeps its number and its row.
        const char* word = c == MenuCore::kSave && core.rHeld() ? "ロード" : kCommands[c];
        text->drawText(226, 10 + 16 * c, menuSjis(word));
    }

    // "ID", dim while no card is owned, and the money.
    if (!anyCard) drawIn(kTextGreyed);
    text->drawText(208, 150, "ID");
    drawIn(kTextPlain);
    // Seven digits of 8 pixels end at x 264, just before the unit at 265; the steps below use the
    // same layout.
    text->drawNumberField(208, 166, state_.progress[kMoney], 7, 0, 0, false);
    text->drawText(265, 166, "R");

    // Steps with their counter word, and the play time.
    const int32_t steps = state_.progress[kSteps];
    text->drawNumberField(208, 190, steps, 7, 0, 0, false);
    // The word depends on the number of steps; when there is none, the figure stands alone.
    if (const char* word = stepsCounterWord(steps)) text->drawText(265, 190, menuSjis(word));
    // The play time shows once the game's clock runs (a test of the page may have none).
    if (const PlayClock* clock = Service<PlayClock>::tryGet()) {
        text->drawNumberField(232, 200, clock->part(0), 2, 0, 0, false);
        text->drawText(248, 200, ":");
        text->drawNumberField(256, 200, clock->part(1), 2, 59, 0, true);
    }
}

void MenuScreen::drawTargets(const MenuCore& core) {
    // Goes first because the window, figures and sprites are laid over it.
    backdrop_.draw();
    const MenuPieces pieces = menuPieces();
    WindowFrames* const frames = pieces.frames;
    MessageSystem* const text = pieces.text;
    if (frames != nullptr) frames->draw(88, 38, 232, 198, 0);
    if (text != nullptr) {
        drawIn(kTextLabel);
        text->drawText(133, 45, "HP");
        text->drawText(183, 45, "PP");
        drawIn(kTextPlain);
    }
    for (int p = 0; p < kPositions; ++p) {
        const PartyMember& m = state_.members[static_cast<size_t>(p)];
        if (!m.present()) continue;
        // Position 1 gives y 100: the sprite starts at 87 and targetMark puts the hand at 97, so a
        // change of the row height of 36 must be made there too.
        const int y = 64 + 36 * p;
        drawMemberSprite(102, y - 13, p, core.frameCount());
        if (text == nullptr) continue;
        text->drawNumber(125, y - 8, m[kMemberHp]);
        text->drawText(125, y, "/");
        text->drawNumber(133, y, m[kMemberMaxHp]);
        text->drawNumber(175, y - 8, m[kMemberPp]);
        text->drawText(175, y, "/");
        text->drawNumber(183, y, m[kMemberMaxPp]);
    }
}
