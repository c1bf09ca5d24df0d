// The installed sound-effect player.
#include "party/game_links.h"

namespace {
SoundEffectPlayer gPlayer = nullptr;
}

void playSoundEffect(int effect) {
    if (gPlayer != nullptr) gPlayer(effect);
}

// Returns the player it replaces, so a caller can reinstall it later; null silences every effect.
SoundEffectPlayer setSoundEffectPlayer(SoundEffectPlayer player) {
    SoundEffectPlayer previous = gPlayer;
    gPlayer = player;
    return previous;
}
