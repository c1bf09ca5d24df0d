// Where the program frame meets the scenes and services it drives: their start-up loads,
// per-frame steps, scene frames and shutdown steps, each called at its fixed place in
// start-up, the end of frame, the main loop and shutdown. A scene that is not in the game yet
// is simply skipped here, so the frame runs the same with or without it.
#pragma once

#include "ui/frame.h"

namespace frame_services {

// Start-up, in the order the boot text shows them.
void loadSoundEffects();
void loadWindowFramesAndCursor();
void loadScreenTransition();
void loadPortraits();
void loadFieldToMasterTables(); // field, camp menu, enemy pictures, master tables, battle images
void loadMasterTables();
void loadMusicList();

// End of frame.
void musicFrame();
void transitionFrameStep();
void playSoundEffect(int effect);

// Scenes.
// The first scene after start-up, through the scene links.
void openFirstScene();
// One frame of the mode's scene.
void runSceneFrame(GameMode mode);

// Shutdown.
void fieldShutDown();
void unloadSoundEffects();
void stopMusic();
void writeFileCursor();

} // namespace frame_services
