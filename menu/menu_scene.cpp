// The camp menu scene: buttons in, the frame drawn around them, sounds and notices out.
#include "menu/menu_scene.h"

#include "party/game_ids.h"
#include "party/game_links.h"
#include "party/game_state.h"
#include "platform/service.h"
#include "ui/input.h"
#include "ui/menu_buttons.h"
#include "ui/notifier.h"
#include "ui/sjis.h"
#include "ui/sound_effects.h"

MenuScene::MenuScene(GameState& state, SceneLinks& links, const WalkingSprites& sprites)
    : screen_(state, sprites), core_(state, links, *this, *this) {}

void MenuScene::loadStartUp() {
    screen_.loadStartUp();
}

void MenuScene::openFromField() {
    // The place name the help line shows at the root; without a field there is none.
    const FieldLink* field = Service<FieldLink>::tryGet();
    core_.openFromField(field != nullptr ? field->placeName() : std::string());
}

void MenuScene::frame() {
    // Without input (a test of the pictures) the menu runs as if no button were pressed.
    Input* input = Service<Input>::tryGet();
    MenuInput in;
    if (input != nullptr) {
        in.buttons = readMenuButtons(*input);
        in.squarePressed = input->isPressed(button::kSquare);
        in.squareHeld = input->isHeld(button::kSquare);
        in.rHeld = input->isHeld(button::kR);
    }
    screen_.drawPage(core_);
    core_.input(in);
    if (core_.jumpedAway()) return; // the wipe's picture stays as it is
    screen_.drawCursor(core_);
    core_.updateTexts();
    screen_.drawTextBoxes(core_);
    if (core_.shake() == MenuCore::kShakeFrames) playSound(sound::kRefused);
    screen_.drawShake(core_.shake());
    core_.shakeStep();
    core_.tick();
}

void MenuScene::playSound(int effect) {
    // A missing sound service is a test without sound; the menu plays on silently.
    if (SoundEffects* sounds = Service<SoundEffects>::tryGet()) sounds->play(effect);
}

void MenuScene::notice(const std::string& utf8) {
    notifyPlayer(toSjis(utf8));
}

void MenuScene::forgetRepeats() {
    if (Input* input = Service<Input>::tryGet()) input->resetRepeat(); // none: nothing repeats
}
