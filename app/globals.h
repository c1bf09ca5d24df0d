// The owner of the game's one-per-program objects: creates them in their fixed order, installs
// each for Service<T>::get(), and takes them down in the reverse order at the end of the run.
#pragma once

#include "app/program_frame.h"
#include "app/screen_shot.h"
#include "platform/service.h"
#include "ui/input.h"
#include "ui/message_system.h"
#include "ui/play_clock.h"

// Members are declared in construction order; each object is installed right after it is
// built. Objects of scenes and services that the game does not have yet are absent.
class GameObjects {
public:
    GameObjects() = default;
    virtual ~GameObjects() = default;
    GameObjects(const GameObjects&) = delete;
    GameObjects& operator=(const GameObjects&) = delete;

private:
    Input input_{Input::kKeyCastFile}; // reads keycast.ini
    Service<Input>::Scope inputScope_{input_};
    MessageSystem messages_;
    Service<MessageSystem>::Scope messagesScope_{messages_};
    PlayClock playClock_;
    Service<PlayClock>::Scope playClockScope_{playClock_};
    ScreenShot screenShot_;
    Service<ScreenShot>::Scope screenShotScope_{screenShot_};
    // The program frame's own state (pacing clock, capture images, saved screen saver).
    ProgramFrame program_;
    Service<ProgramFrame>::Scope programScope_{program_};
};
