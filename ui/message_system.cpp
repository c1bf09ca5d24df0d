// MessageSystem: text encoding and the message buffer (the drawing half is message_drawing.cpp).
#include "ui/message_system.h"

#include "ui/glyph_codes.h"

#include <algorithm>
#include <cstring>

// Encodes text and numbers to glyph codes and gathers them in one fixed, zero-terminated buffer.
// The append methods all end in appendRaw, which keeps messageLength_ and the terminator in step;
// takeMessage copies the message out without clearing it, so a new one starts with clearMessage.
// Glyph handles begin at -1, which drawing skips until setFont loads a set.
MessageSystem::MessageSystem() {
    glyphs_.fill(-1);
}

MessageSystem::~MessageSystem() = default;

std::string MessageSystem::fontFile(int index) {
    if (index <= 0 || index >= kFontCount) return "system\\letter.bmp";
    return "system\\font_0" + std::to_string(index) + ".png";
}

void MessageSystem::encodeText(const char* sjis, char* out) {
    encodeGlyphCodes(sjis, out, std::strlen(sjis) + 1);
}

MessageSystem::NumberField MessageSystem::numberField(int x, int value, int width, int max, int min,
                                                      bool zeroPad) {
    int shown = value;
    if (value < min) {
        shown = min;
    } else if (max > 0 && value > max) {
        shown = max;
    }
    NumberField field{numberGlyphCodes(shown), x};
    const int length = static_cast<int>(field.codes.size());
    if (zeroPad && length < width) field.codes.insert(field.codes.begin(), '0');
    // Right-aligns by the length of the codes: x 100, width 5 and the three digits of 123 give 100
    // + 40 - 24 = 116. A longer number starts left of x.
    if (width > 0) field.x = x + 8 * width - 8 * static_cast<int>(field.codes.size());
    return field;
}

void MessageSystem::clearMessage() {
    messageLength_ = 0;
    message_[0] = 0;
}

void MessageSystem::appendRaw(const char* codes) {
    // A message that would overflow the buffer is cut short rather than written past it.
    const size_t room = kMessageCapacity - 1 - messageLength_;
    const size_t length = std::min(std::strlen(codes), room);
    std::memcpy(message_.data() + messageLength_, codes, length);
    messageLength_ += length;
    message_[messageLength_] = 0;
}

void MessageSystem::appendText(const char* sjis) {
    std::array<char, kWorkAreaSize> work{};
    encodeGlyphCodes(sjis, work.data(), work.size());
    appendRaw(work.data());
}

void MessageSystem::appendCodes(const char* codes) {
    appendRaw(codes);
}

void MessageSystem::appendNumber(int n) {
    appendRaw(numberGlyphCodes(n).c_str());
}

int MessageSystem::takeMessage(char* out, size_t outCapacity) const {
    if (outCapacity > 0) {
        const size_t length = std::min(messageLength_, outCapacity - 1);
        std::memcpy(out, message_.data(), length);
        out[length] = 0;
    }
    // Counts the whole message even when the copy was cut, so a result above outCapacity tells the
    // caller it did not fit.
    return static_cast<int>(messageLength_) + 1;
}
