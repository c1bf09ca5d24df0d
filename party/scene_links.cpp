// Hand-overs to scenes that are not there: they say so and let the caller go on.
#include "party/scene_links.h"

#include <cstdio>

// Gives each hand-over a default body that prints one line to stderr and returns, leaving its
// arguments unread and the game mode as it was. A class that overrides only some of them can still
// be used, and a caller of the others stays in its scene.
void SceneLinks::notYetAvailable(const char* screen) {
    std::fprintf(stderr, "nightlark: the %s screen is not yet available; going on\n", screen);
}

void SceneLinks::startBattle(const EnemyList&, int32_t, const BattleParams&) {
    notYetAvailable("battle");
}
void SceneLinks::openCampMenu() {
    notYetAvailable("camp menu");
}
void SceneLinks::openShop(const std::array<int32_t, 8>&) {
    notYetAvailable("shop");
}
void SceneLinks::openCrafting() {
    notYetAvailable("crafting");
}
void SceneLinks::openRepair() {
    notYetAvailable("repair");
}
void SceneLinks::openRecords() {
    notYetAvailable("records");
}
void SceneLinks::returnToField() {
    notYetAvailable("field");
}
// Prints the same word as returnToField and longJump, so the message does not tell which of the
// three was called.
void SceneLinks::closeCampMenu() {
    notYetAvailable("field");
}
void SceneLinks::longJump(int, int, int) {
    notYetAvailable("field");
}
void SceneLinks::openTitle(int) {
    notYetAvailable("title");
}
void SceneLinks::startNewGame() {
    notYetAvailable("new game");
}
void SceneLinks::openLoadList() {
    notYetAvailable("file list");
}
void SceneLinks::loadSlot(int) {
    notYetAvailable("load");
}
void SceneLinks::runEnding(int) {
    notYetAvailable("ending");
}
