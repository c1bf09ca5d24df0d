// The program frame's calls into the scenes and services. Until a scene exists its mode runs
// nothing, except the title, which keeps showing the boot picture so that the game runs
// until Esc.
#include "app/frame_services.h"

#include "app/program_frame.h"
#include "music/music_player.h"
#include "platform/kit_sound.h"
#include "platform/service.h"
#include "ui/frame.h"
#include "ui/message_system.h"
#include "ui/screen_transition.h"
#include "ui/sound_effects.h"

namespace frame_services {

void loadSoundEffects() {
    Service<SoundEffects>::get().load();
}
void loadWindowFramesAndCursor() {}
void loadScreenTransition() {
    Service<ScreenTransition>::get().load();
}
void loadPortraits() {}
void loadFieldToMasterTables() {}
void loadMusicList() {
    Service<MusicPlayer>::get().loadList(DxGetDirectSound());
}

void musicFrame() {
    Service<MusicPlayer>::get().frame();
}
void transitionFrameStep() {
    Service<ScreenTransition>::get().frameStep();
}
void playSoundEffect(int effect) {
    Service<SoundEffects>::get().play(effect);
}

void openTitleFirstStart() {
    GameMode = 3;
}

void runSceneFrame(int mode) {
    switch (mode) {
    case 0: // field: a second pass when its entry script has not yet run
        break;
    case 1: // camp menu
        break;
    case 2: // battle
        break;
    case 3: {
        // Title: the last boot picture stands in for the title screen.
        if (MessageSystem* messages = Service<MessageSystem>::tryGet()) {
            if (ProgramFrame* program = Service<ProgramFrame>::tryGet()) {
                messages->drawText(0, 0, program->bootText().c_str());
            }
        }
        break;
    }
    default:
        break;
    }
}

void fieldShutDown() {}
void unloadSoundEffects() {
    Service<SoundEffects>::get().unloadAll();
}
void stopMusic() {
    Service<MusicPlayer>::get().stopAndRelease();
}
void writeFileCursor() {}

} // namespace frame_services
