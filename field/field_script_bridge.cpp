// The field's side of its event script, and the script's side of the field.
#include "field/field_script_bridge.h"

#include "field/field_peers.h"
#include "field/field_scene.h"
#include "music/music_player.h"
#include "party/game_links.h"
#include "platform/kit.h"
#include "platform/service.h"
#include "ui/frame.h"
#include "ui/portraits.h"
#include "ui/prompt_box.h"
#include "ui/screen_transition.h"
#include "ui/sound_effects.h"

namespace {

// Actor numbers run from 0 to kActorCount - 1. The two methods that take a number to look up an
// actor here check it first, so a bad number from a script never reaches the field's actors.
bool validActor(int number) {
    return number >= 0 && number < kActorCount;
}

} // namespace

ScriptActor FieldScriptHost::actor(int number) const {
    // An unknown number gives the default ScriptActor (0, 0, not a tile, graphic 0), which a
    // caller cannot tell from a real actor standing at tile 0, 0.
    if (!validActor(number)) return {};
    const FieldActor& a = field_.actor(number);
    return {a.x, a.y, a.drawnAsTile != 0, a.graphic};
}

void FieldScriptHost::setActorFacing(int number, int facing) {
    // The facing is narrowed to 16 bits and not checked against 0..3; a bad actor number changes
    // nothing.
    if (validActor(number)) field_.actor(number).facing = static_cast<int16_t>(facing);
}

int FieldScriptHost::playerFacing() const {
    return field_.actor(kPlayerActor).facing;
}

bool FieldScriptHost::onWorldMap() const {
    return field_.map().worldMap();
}

void FieldScriptHost::refreshPages() {
    // The pages are chosen before the block map is built, so the map is built from the state the
    // new pages leave.
    field_.activatePages(false);
    field_.buildBlockMap();
}

void FieldScriptHost::redrawField() {
    DxClearDrawScreen();
    field_.draw();
}

void FieldScriptHost::holdCamera(bool hold) {
    field_.camera().hold = hold;
}

void FieldScriptHost::enterMap(int map, int x, int y, int facing) {
    field_.enterMap(map, {x, y}, facing, false);
}

void FieldScriptHost::scriptStep(int actor, int facing, int speedClass) {
    field_.scriptStep(actor, facing, speedClass);
}

void FieldScriptHost::setTint(int red, int green, int blue, int alpha) {
    field_.setTint(red, green, blue, alpha);
}

void FieldScriptHost::startBreakEffect() {
    field_.startEffect(kEffectBreak, 16);
}

void FieldScriptHost::rebuildMarks() {
    field_.rebuildMarks();
}

bool FieldScriptHost::otherSceneRunning() const {
    // Every mode other than Field counts, so a newly added GameMode makes scripts wait without a
    // change here.
    return Service<ProgramState>::get().gameMode != GameMode::Field;
}

bool FieldScriptHost::showMessage(const std::string& codes) {
    if (PromptBox* box = fieldPeers().prompt) {
        box->setText(codes.c_str());
        box->show(0);
    }
    // Read after show() has returned, so a quit requested during the message is reported. Without
    // a prompt box nothing is shown and the quit flag alone decides.
    return !Service<ProgramState>::get().quitRequested;
}

void FieldScriptHost::wipe() {
    if (ScreenTransition* transition = fieldPeers().transition) transition->wipe();
}

void FieldScriptHost::showPortrait(int portrait, int slot) {
    if (Portraits* portraits = fieldPeers().portraits) portraits->show(portrait, slot);
}

void FieldScriptHost::removePortrait(int portrait) {
    if (Portraits* portraits = fieldPeers().portraits) portraits->remove(portrait);
}

void FieldScriptHost::clearPortraits() {
    if (Portraits* portraits = fieldPeers().portraits) portraits->clear();
}

void FieldScriptHost::playSound(int effect) {
    playSoundEffect(effect);
}

void FieldScriptHost::printLog(const std::string& text) {
    // The text goes through "%s" so that a percent sign in it is printed and not taken as a
    // format.
    DxPrintf("%s", text.c_str());
}

void FieldScriptHost::playFieldSong(int song, bool fade) {
    MusicPlayer* music = fieldPeers().music;
    if (music == nullptr) return;
    if (fade)
        music->requestChange(song);
    else
        music->play(song);
    // Recorded on both paths, faded or immediate, so the player's field song matches the one just
    // asked for.
    music->setFieldSong(song);
}

void FieldScriptHost::setBattleSong(int song) {
    if (MusicPlayer* music = fieldPeers().music) music->setBattleSong(song);
}

void FieldBackdrop::draw() {
    // Cleared first, so nothing of the window stays where the view shows no map.
    DxClearDrawScreen();
    field_.draw();
}
