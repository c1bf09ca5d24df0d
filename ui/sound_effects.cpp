// Sound effects by number, with sixteen resident effects and a rotating cache of sixteen.
#include "ui/sound_effects.h"

#include "data/file_problems.h"
#include "data/game_folder.h"
#include "platform/kit.h"
#include "platform/kit_sound.h"
#include "platform/service.h"
#include "ui/name_list.h"

namespace {
constexpr const char* kSoundListPath = "wav\\sound.csv";
constexpr int kBuffersPerEffect = 3;
} // namespace

SoundEffects::SoundEffects() {
    handle_.fill(-1);
    slotEffect_.fill(-1);
}

SoundEffects::~SoundEffects() = default;

void SoundEffects::load() {
    std::string text;
    if (readGameTextFile(kSoundListPath, text)) {
        const NameList list = parseNameList(text, kMaxSoundNames, kSoundNameBytes);
        for (size_t i = 0; i < list.names.size(); ++i) names_[i] = list.names[i];
        if (!list.problems.empty()) {
            std::string message = "wav\\sound.csv:";
            for (const std::string& problem : list.problems) message += "\n" + problem;
            DxMessageBox(message.c_str(), "Error (Load)");
        }
    } else {
        reportFileProblem(kSoundListPath, missingOr(kSoundListPath, "could not be read") +
                                              "; the game plays no sound effects");
    }
    for (int effect = 0; effect < kResidentSounds; ++effect) loadInto(effect, effect);
}

void SoundEffects::loadInto(int effect, int slot) {
    if (slotEffect_[slot] != -1) return;
    // An effect without a name (or past the list) fails to load like a missing file: the
    // slot keeps the effect with an invalid handle and plays of it are silent.
    const std::string file = effect < kMaxSoundNames ? names_[effect] : std::string();
    handle_[slot] = file.empty()
                        ? -1
                        : DxLoadSound(gameFolder().nativePath(file).c_str(), kBuffersPerEffect, -1);
    if (!file.empty() && handle_[slot] == -1) {
        reportFileProblem(file, missingOr(file, "is not a wave file the game can play") +
                                    "; sound effect " + std::to_string(effect) + " is silent");
    }
    slotEffect_[slot] = effect;
}

void SoundEffects::unloadSlot(int slot) {
    if (slotEffect_[slot] == -1) return;
    if (handle_[slot] != -1) DxDeleteSound(handle_[slot]);
    handle_[slot] = -1;
    slotEffect_[slot] = -1;
}

void SoundEffects::play(int effect) {
    if (effect < 0) return;
    int slot = -1;
    for (int s = 0; s < kSoundSlots; ++s) {
        if (slotEffect_[s] == effect) {
            slot = s;
            break;
        }
    }
    if (slot < 0) {
        slot = nextSlot_;
        unloadSlot(slot);
        loadInto(effect, slot);
        nextSlot_ = nextSlot_ + 1 == kSoundSlots ? kResidentSounds : nextSlot_ + 1;
    }
    const int handle = handle_[slot];
    if (handle == -1) return;
    if (DxCheckSoundPlaying(handle) == 1) DxStopSound(handle);
    DxPlaySound(handle, kDxPlayBackground, 1);
}

void SoundEffects::unloadAll() {
    DxDeleteAllSounds();
    handle_.fill(-1);
    slotEffect_.fill(-1);
    nextSlot_ = kResidentSounds;
}

void playSoundEffect(int effect) {
    // Tools and silent runs have no sound effects loaded; the rules play on without them.
    if (SoundEffects* effects = Service<SoundEffects>::tryGet()) effects->play(effect);
}
