// The program frame's calls into the scenes and services. Until a scene exists its mode runs
// nothing, except the title, which keeps showing the boot picture so that the game runs
// until Esc.
#include "app/frame_services.h"

#include "app/program_frame.h"
#include "platform/service.h"
#include "ui/frame.h"
#include "ui/message_system.h"

namespace frame_services {

void loadSoundEffects() {}
void loadWindowFramesAndCursor() {}
void loadScreenTransition() {}
void loadPortraits() {}
void loadFieldToMasterTables() {}
void loadMusicList() {}

void musicFrame() {}
void transitionFrameStep() {}
void playSoundEffect(int) {}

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
void unloadSoundEffects() {}
void stopMusic() {}
void writeFileCursor() {}

} // namespace frame_services
