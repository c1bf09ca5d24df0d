// The message window and the notice box with their frame loops.
#include "ui/prompt_box.h"

#include "platform/kit.h"
#include "platform/service.h"
#include "ui/field_redraw.h"
#include "ui/frame.h"
#include "ui/input.h"
#include "ui/message_system.h"
#include "ui/modal.h"
#include "ui/portraits.h"
#include "ui/window_frames.h"

#include <cstring>

namespace {

constexpr int kArrowX = 258;
constexpr int kArrowY = 220;
constexpr int kArrowBlinkFrames = 8;
// The next-page arrow's two pictures, as one-code strings.
constexpr char kArrowUp[] = {static_cast<char>(173), 0};
constexpr char kArrowDown[] = {static_cast<char>(174), 0};

bool answered(const Input& input) {
    return input.isPressed(button::kCircle) || input.isPressed(button::kCross);
}

} // namespace

PromptBox::PromptBox() = default;
PromptBox::~PromptBox() = default;

void PromptBox::setText(const char* codes) {
    const size_t length = codes ? strnlen(codes, kTextCapacity - 1) : 0;
    if (length > 0) std::memcpy(text_.data(), codes, length);
    text_[length] = 0;
}

// The captured picture, the window, the portraits, and the window's inside once more at
// 225/255 so that it lies over the portraits while its border stays solid.
void PromptBox::drawWindowPicture() const {
    const WindowFrames& frames = Service<WindowFrames>::get();
    DxSetBlendMode(kBlendOpaque, 0);
    backdrop_.draw();
    frames.drawRect(kWindowX, kWindowY, kWindowWidth, kWindowHeight, 0);
    Service<Portraits>::get().draw();
    DxSetBlendMode(kBlendAlpha, kInsideOpacity);
    frames.drawRect(kWindowX, kWindowY, kWindowWidth, kWindowHeight, 0);
}

void PromptBox::show(int stay) {
    const MessageSystem& messages = Service<MessageSystem>::get();
    if (stay != 0) {
        DxSetBlendMode(kBlendOpaque, 0);
        Service<WindowFrames>::get().drawRect(kWindowX, kWindowY, kWindowWidth, kWindowHeight, 0);
        messages.drawCodes(kTextX, kTextY, kTextWidth, kTextLines, text_.data());
        return;
    }

    backdrop_.capture();
    int slide = 0;
    const bool slidIn = runModal([&] {
        if (slide == kSlideInFrames) return false;
        drawWindowPicture();
        messages.drawCodes(kTextX, slideInTextY(slide), kTextWidth, kTextLines, text_.data());
        DxSetBlendMode(kBlendOpaque, 0);
        ++slide;
        return true;
    });
    if (!slidIn) return;

    // The press that opened the window was taken during the slide-in; only a new one
    // answers, and a button still held does not repeat into the next window.
    Input& input = Service<Input>::get();
    input.resetRepeat();
    DxSetBlendMode(kBlendOpaque, 0);
    int frame = 0;
    bool arrowDown = false;
    const bool answeredInTime = runModal([&] {
        if (answered(input)) return false;
        drawWindowPicture();
        DxSetBlendMode(kBlendOpaque, 0);
        messages.drawCodes(kTextX, kTextY, kTextWidth, kTextLines, text_.data());
        messages.drawCodes(kArrowX, kArrowY, 2, 1, arrowDown ? kArrowDown : kArrowUp);
        frame += 1;
        if (frame == kArrowBlinkFrames) arrowDown = true;
        if (frame == 2 * kArrowBlinkFrames) {
            arrowDown = false;
            frame = 0;
        }
        return true;
    });
    if (!answeredInTime) return;
    // Outside the field (a runner battle with no map, a test of the window alone) there is
    // no field to put back under the closing window.
    if (FieldRedraw* field = Service<FieldRedraw>::tryGet()) field->draw();
}

void PromptBox::notify(const char* sjis) {
    const WindowFrames& frames = Service<WindowFrames>::get();
    const MessageSystem& messages = Service<MessageSystem>::get();
    Input& input = Service<Input>::get();
    noticeBackdrop_.capture();
    input.resetRepeat();
    int frame = 0;
    bool shown = false;
    runModal([&] {
        // Asked only after a frame was shown, so the player always sees the notice.
        if (shown && answered(input)) return false;
        DxSetBlendMode(kBlendOpaque, 0);
        noticeBackdrop_.draw();
        frames.draw(kNoticeX1, kNoticeY1, kNoticeX2, kNoticeY2, frame > 8 ? 1 : 0);
        messages.drawText(46, 112, sjis ? sjis : "");
        frame = (frame + 1) % kNoticeCycle;
        shown = true;
        return true;
    });
    noticeBackdrop_.draw();
}
