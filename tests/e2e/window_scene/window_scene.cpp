// window-scene-run: the game's start-up followed by a fixed little scene of windows over the
// night-sea picture, for scene tests of the window look until scripts show conversations in
// the game itself: two conversations with the four companions' portraits, a menu window with
// the rocking and the faded hand, and a notice. ○ answers each box; the run ends after the
// notice.
#include "app/globals.h"
#include "app/program_frame.h"
#include "platform/headless/run_headless.h"
#include "platform/kit.h"
#include "platform/service.h"
#include "ui/frame.h"
#include "ui/hand_cursor.h"
#include "ui/input.h"
#include "ui/load_image.h"
#include "ui/message_system.h"
#include "ui/portraits.h"
#include "ui/prompt_box.h"
#include "ui/sjis.h"
#include "ui/window_frames.h"

#include <memory>
#include <string>

namespace {

void say(const char* utf8) {
    MessageSystem& messages = Service<MessageSystem>::get();
    messages.clearMessage();
    messages.appendText(toSjis(utf8).c_str());
    char text[MessageSystem::kMessageCapacity];
    messages.takeMessage(text);
    messages.clearMessage();
    Service<PromptBox>::get().setText(text);
    Service<PromptBox>::get().show(0);
}

// A menu of four lines with the rocking hand on the second, and a second, inactive menu
// with the faded hand, until a new ○ press; the menu stays in the back buffer for what opens
// over it.
bool runMenu(int backdrop) {
    const char* lines[] = {"つよさ", "もちもの", "そうび", "セーブ"};
    WindowFrames& frames = Service<WindowFrames>::get();
    HandCursor& hand = Service<HandCursor>::get();
    MessageSystem& messages = Service<MessageSystem>::get();
    Input& input = Service<Input>::get();
    for (int frame = 0;; ++frame) {
        DxSetBlendMode(kBlendOpaque, 0);
        DxDrawImage(0, 0, backdrop, 0);
        frames.drawRect(16, 16, 104, 86, 0);
        for (int i = 0; i < 4; ++i) {
            messages.drawText(44, 28 + 16 * i, toSjis(lines[i]).c_str());
        }
        hand.draw(44, 44, false, false);
        DxSetBlendMode(kBlendAlpha, 200);
        frames.drawRect(136, 16, 168, 54, 0);
        messages.drawText(164, 28, toSjis("みなみ").c_str());
        messages.drawText(164, 44, toSjis("しば").c_str());
        hand.draw(164, 28, true, true);
        // The press that closed the conversation is not taken for the menu's.
        if (frame > 0 && input.isPressed(button::kCircle)) return true;
        if (endFrame() == 1 || Service<ProgramState>::get().quitRequested) return false;
        DxScreenFlip();
    }
}

int windowScene(const char*) {
    auto objects = std::make_unique<GameObjects>();
    ProgramFrame& program = Service<ProgramFrame>::get();
    if (program.startUp() == -1) return 1;

    const int backdrop = LoadImage("img\\ci\\catch.png");
    Portraits& portraits = Service<Portraits>::get();
    DxDrawImage(0, 0, backdrop, 0);
    portraits.show(0, 0);
    portraits.show(1, 1);
    say("「みて！　あのとうに　ひかりが　ついてる。\nいってみようよ、しば！");
    if (!Service<ProgramState>::get().quitRequested) {
        DxDrawImage(0, 0, backdrop, 0);
        portraits.clear();
        portraits.show(2, 0);
        portraits.show(3, 1);
        say("「よるの　とうには　ちかづかない　ほうが\nいいって、みんな　いってた。");
    }
    portraits.clear();
    if (!Service<ProgramState>::get().quitRequested && runMenu(backdrop)) {
        Service<PromptBox>::get().notify(toSjis("セーブ　しました。").c_str());
    }
    program.shutDown();
    return 0;
}

// The scene runs no game modes; the runner's report shows none.
int noGameMode() {
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    return runHeadless(argc, argv, windowScene, noGameMode);
}
