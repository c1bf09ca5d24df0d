/*
 * Gathers the field's optional services into one struct of plain pointers, looked up afresh at
 * each call and not cached; a missing service leaves its pointer null, so callers test the one
 * they need before using it.
 */
#include "field/field_peers.h"

#include "field/field_scripts.h"
#include "music/music_player.h"
#include "party/scene_links.h"
#include "platform/service.h"
#include "ui/input.h"
#include "ui/message_system.h"
#include "ui/portraits.h"
#include "ui/prompt_box.h"
#include "ui/screen_transition.h"

FieldPeers fieldPeers() {
    return {.scripts = Service<FieldScripts>::tryGet(),
            .input = Service<Input>::tryGet(),
            .messages = Service<MessageSystem>::tryGet(),
            .music = Service<MusicPlayer>::tryGet(),
            .portraits = Service<Portraits>::tryGet(),
            .prompt = Service<PromptBox>::tryGet(),
            .links = Service<SceneLinks>::tryGet(),
            .transition = Service<ScreenTransition>::tryGet()};
}
