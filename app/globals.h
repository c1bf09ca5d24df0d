// The owner of the game's one-per-program objects: creates them in their fixed order, installs
// each for Service<T>::get(), and takes them down in the reverse order at the end of the run.
#pragma once

#include "app/field_walking_sprites.h"
#include "app/game_scene_links.h"
#include "app/player_messages.h"
#include "app/program_frame.h"
#include "app/screen_shot.h"
#include "battle/battle_scene.h"
#include "battle/enemy_graphics.h"
#include "data/data_scrambler.h"
#include "data/pack_codec.h"
#include "data/slot_icon_pack.h"
#include "field/event_script.h"
#include "field/field_scene.h"
#include "field/field_script_bridge.h"
#include "menu/menu_scene.h"
#include "music/music_player.h"
#include "party/event_flags.h"
#include "party/game_state.h"
#include "party/random_source.h"
#include "party/save_files.h"
#include "party/scene_links.h"
#include "platform/service.h"
#include "ui/frame.h"
#include "ui/game_options.h"
#include "ui/hand_cursor.h"
#include "ui/input.h"
#include "ui/message_system.h"
#include "ui/notifier.h"
#include "ui/play_clock.h"
#include "ui/portraits.h"
#include "ui/prompt_box.h"
#include "ui/screen_transition.h"
#include "ui/sound_effects.h"
#include "ui/window_frames.h"

// Members are declared in construction order; each object is installed right after it is
// built. Objects of scenes and services that the game does not have yet are absent.
class GameObjects {
public:
    GameObjects() = default;
    virtual ~GameObjects() = default;
    GameObjects(const GameObjects&) = delete;
    GameObjects& operator=(const GameObjects&) = delete;

private:
    ProgramState programState_;
    Service<ProgramState>::Scope programStateScope_{programState_};
    GameOptions options_;
    Service<GameOptions>::Scope optionsScope_{options_};
    Input input_{Input::kKeyCastFile}; // reads keycast.ini
    Service<Input>::Scope inputScope_{input_};
    SoundEffects soundEffects_;
    Service<SoundEffects>::Scope soundEffectsScope_{soundEffects_};
    MessageSystem messages_;
    Service<MessageSystem>::Scope messagesScope_{messages_};
    MusicPlayer musicPlayer_;
    Service<MusicPlayer>::Scope musicPlayerScope_{musicPlayer_};
    WindowFrames windowFrames_;
    Service<WindowFrames>::Scope windowFramesScope_{windowFrames_};
    PlayClock playClock_;
    Service<PlayClock>::Scope playClockScope_{playClock_};
    PromptBox promptBox_;
    Service<PromptBox>::Scope promptBoxScope_{promptBox_};
    Service<Notifier>::Scope notifierScope_{promptBox_}; // game rules' notices show in it
    HandCursor handCursor_;
    Service<HandCursor>::Scope handCursorScope_{handCursor_};
    ScreenTransition screenTransition_;
    Service<ScreenTransition>::Scope screenTransitionScope_{screenTransition_};
    Portraits portraits_;
    Service<Portraits>::Scope portraitsScope_{portraits_};
    EventFlags eventFlags_;
    Service<EventFlags>::Scope eventFlagsScope_{eventFlags_};
    FieldScene field_;
    Service<FieldScene>::Scope fieldScope_{field_};
    Service<FieldLink>::Scope fieldLinkScope_{field_}; // how the game state reaches the field
    KitRandom random_;
    GameState gameState_{eventFlags_, random_}; // sets the fixed names, starts a new game
    Service<GameState>::Scope gameStateScope_{gameState_};
    // The map's event script, with the field on either side of it and under the message window.
    FieldScriptHost scriptHost_{field_};
    EventScript eventScript_{scriptHost_, gameState_, eventFlags_, messages_};
    Service<EventScript>::Scope eventScriptScope_{eventScript_};
    FieldEventScripts fieldScripts_{eventScript_};
    Service<FieldScripts>::Scope fieldScriptsScope_{fieldScripts_};
    FieldBackdrop fieldBackdrop_{field_};
    Service<FieldRedraw>::Scope fieldRedrawScope_{fieldBackdrop_};
    EnemyGraphics enemyGraphics_;
    Service<EnemyGraphics>::Scope enemyGraphicsScope_{enemyGraphics_};
    BattleScene battleScene_{gameState_, random_, messages_};
    Service<BattleScene>::Scope battleSceneScope_{battleScene_};
    PlayerMessages dataMessages_;
    DataScrambler scrambler_{GameFolder{}, &dataMessages_};
    Service<DataScrambler>::Scope scramblerScope_{scrambler_};
    SlotIconPack slotIcons_;
    Service<SlotIconPack>::Scope slotIconsScope_{slotIcons_};
    // The save slots, the summaries and the file list's cursor file, with a codec of their own.
    PackCodec saveCodec_;
    SaveFiles saveFiles_{gameState_, eventFlags_, random_, saveCodec_, slotIcons_};
    Service<SaveFiles>::Scope saveFilesScope_{saveFiles_};
    // How the scenes hand over to each other; app/ fills in each scene as it arrives.
    GameSceneLinks sceneLinks_;
    Service<SceneLinks>::Scope sceneLinksScope_{sceneLinks_};
    // The camp menu, drawing the party with the field's character sheet.
    FieldWalkingSprites walkingSprites_{field_};
    MenuScene menuScene_{gameState_, sceneLinks_, walkingSprites_};
    Service<MenuScene>::Scope menuSceneScope_{menuScene_};
    ScreenShot screenShot_;
    Service<ScreenShot>::Scope screenShotScope_{screenShot_};
    // The program frame's own state (pacing clock, capture images, saved screen saver).
    ProgramFrame program_;
    Service<ProgramFrame>::Scope programScope_{program_};
    Service<EndOfFrame>::Scope endOfFrameScope_{program_};
};
