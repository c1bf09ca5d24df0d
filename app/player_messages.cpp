// The data files' messages, shown to the player.
#include "app/player_messages.h"

#include "platform/kit.h"
#include "ui/notifier.h"
#include "ui/sjis.h"

void PlayerMessages::notify(const char* text) {
    notifyPlayer(text ? text : "");
}

void PlayerMessages::printLog(const char* text) {
    // The game's text is Shift-JIS; the print log draws UTF-8.
    DxPrintf("%s", sjisToUtf8(text ? text : "").c_str());
}
