// The tables' byte substitution and the scripts' byte flip, both their own inverse.
#include "data/data_scrambler.h"

#include "data/data_messages.h"

namespace {

// The pairs of byte values the substitution exchanges. Disjoint, covering all 256 values, fixed
// forever: every packed table the game ships was made with exactly these.
constexpr uint8_t kSwaps[128][2] = {
    {0x10, 0x94}, {0x2B, 0xF9}, {0xA1, 0xE1}, {0x57, 0xC4}, {0x93, 0xEB}, {0xA4, 0xBD},
    {0x1E, 0x7A}, {0x3E, 0xA3}, {0x4B, 0xA0}, {0x61, 0xB0}, {0x39, 0x64}, {0x20, 0xC6},
    {0x19, 0x6C}, {0x7B, 0x81}, {0x82, 0xCE}, {0x91, 0xEF}, {0x73, 0x9B}, {0x1A, 0x9D},
    {0x11, 0xC8}, {0x75, 0x96}, {0x44, 0x4E}, {0x06, 0xB6}, {0x46, 0xFB}, {0x27, 0xCA},
    {0x01, 0x8E}, {0xA7, 0xB1}, {0x21, 0xF2}, {0x2D, 0x78}, {0x7D, 0xEA}, {0x08, 0x6F},
    {0x17, 0x32}, {0x80, 0xA5}, {0x52, 0x6E}, {0x03, 0xF4}, {0x6B, 0xC9}, {0x31, 0x95},
    {0xC5, 0xCB}, {0x1C, 0x41}, {0xDC, 0xFF}, {0x14, 0x9C}, {0x79, 0x7F}, {0xE3, 0xF3},
    {0x51, 0xC3}, {0x45, 0xA2}, {0x7C, 0x89}, {0x05, 0x4F}, {0x0A, 0x23}, {0x36, 0x87},
    {0x2C, 0x63}, {0xD6, 0xED}, {0x62, 0xD5}, {0x12, 0x34}, {0x1B, 0x29}, {0xE5, 0xFA},
    {0x5A, 0xE7}, {0x24, 0xDF}, {0x8B, 0x8F}, {0x71, 0xA8}, {0x30, 0x83}, {0x09, 0xB9},
    {0x56, 0x58}, {0x2A, 0x65}, {0x8C, 0x9E}, {0x72, 0xD9}, {0x0D, 0xC0}, {0x48, 0xDB},
    {0x2F, 0xD0}, {0x28, 0x7E}, {0x38, 0x49}, {0x99, 0xEC}, {0x77, 0xBE}, {0x59, 0xB4},
    {0x3D, 0x50}, {0x16, 0x22}, {0x74, 0x97}, {0x43, 0xA6}, {0x13, 0x40}, {0x25, 0x8D},
    {0x0B, 0xC2}, {0x86, 0xD7}, {0xB8, 0xFD}, {0xDE, 0xF5}, {0x8A, 0xF6}, {0x02, 0x85},
    {0xD8, 0xE0}, {0x4A, 0xAB}, {0xBB, 0xD2}, {0xE4, 0xF0}, {0x1D, 0x90}, {0x0F, 0xBC},
    {0x70, 0xDA}, {0x18, 0xCC}, {0x5C, 0x67}, {0x84, 0xB2}, {0x54, 0xE2}, {0xAA, 0xC7},
    {0xCD, 0xD4}, {0x6D, 0xFC}, {0x37, 0x88}, {0x3A, 0x60}, {0x47, 0xF7}, {0x92, 0xFE},
    {0x0E, 0xE9}, {0x3F, 0xB5}, {0x5F, 0x69}, {0xA9, 0xBA}, {0x9F, 0xAF}, {0x76, 0xD1},
    {0x35, 0x66}, {0x6A, 0xD3}, {0xE8, 0xF1}, {0x00, 0x3C}, {0x33, 0x53}, {0x07, 0xEE},
    {0x15, 0x2E}, {0x9A, 0xAE}, {0x4C, 0xBF}, {0x5B, 0x68}, {0x0C, 0xF8}, {0x1F, 0x98},
    {0x4D, 0xE6}, {0xAD, 0xB3}, {0x04, 0x3B}, {0x55, 0x5E}, {0xC1, 0xDD}, {0x5D, 0xB7},
    {0x26, 0xCF}, {0x42, 0xAC},
};

constexpr size_t kBlock = 5000;

SilentMessages gSilent;

// Copies `in` to `out` block by block, passing each block through `change`. False when a read
// or a write failed; closes both files.
template <class Change> bool copyChanged(std::FILE* in, std::FILE* out, Change change) {
    uint8_t block[kBlock];
    bool ok = true;
    for (;;) {
        const size_t n = std::fread(block, 1, kBlock, in);
        if (n == 0) break;
        change(std::span<uint8_t>(block, n));
        if (std::fwrite(block, 1, n, out) != n) ok = false;
    }
    if (std::ferror(in)) ok = false;
    std::fclose(in);
    if (std::fclose(out) != 0) ok = false;
    return ok;
}

} // namespace

DataScrambler::DataScrambler(GameFolder folder, MessageSink* messages)
    : folder_(std::move(folder)), messages_(messages != nullptr ? messages : &gSilent) {
    for (int i = 0; i < 256; ++i) table_[i] = static_cast<uint8_t>(i);
    for (const auto& pair : kSwaps) std::swap(table_[pair[0]], table_[pair[1]]);
}

void DataScrambler::apply(std::span<uint8_t> bytes) const {
    for (uint8_t& b : bytes) b = table_[b];
}

bool DataScrambler::applyToFile(std::string_view source, std::string_view destination) const {
    std::FILE* in = folder_.open(source, "rb");
    if (in == nullptr) {
        messages_->printLog(data_messages::kScrambleSourceFailed);
        return false;
    }
    std::FILE* out = folder_.open(destination, "wb");
    if (out == nullptr) {
        messages_->printLog(data_messages::kScrambleDestinationFailed);
        std::fclose(in);
        return false;
    }
    return copyChanged(in, out, [this](std::span<uint8_t> bytes) { apply(bytes); });
}

TextFile DataScrambler::openText(std::string_view packedPath) const {
    std::FILE* in = folder_.open(packedPath, "rb");
    if (in == nullptr) {
        messages_->printLog(data_messages::kScrambleSourceFailed);
        folder_.remove(kTextTemp); // never leave an earlier table's text to be read as this one
        return nullptr;
    }
    std::FILE* out = folder_.open(kTextTemp, "wb");
    if (out == nullptr) {
        messages_->printLog(data_messages::kScrambleDestinationFailed);
        std::fclose(in);
        folder_.remove(kTextTemp);
        return nullptr;
    }
    // The tables are written with CR LF line ends; they are dropped to plain line ends here so
    // that the text reads the same whichever way the caller scans it.
    uint8_t block[kBlock];
    uint8_t text[kBlock + 1]; // a CR held back from the previous block may come first
    bool ok = true;
    bool pendingCr = false;
    size_t total = 0;
    for (;;) {
        const size_t n = std::fread(block, 1, kBlock, in);
        if (n == 0) break;
        // No table comes near this size: an endless device in the table's place is cut here
        // and counted as unreadable instead of filling the disk with its temporary text.
        total += n;
        if (total > kMaxTableBytes) {
            ok = false;
            break;
        }
        size_t used = 0;
        for (size_t i = 0; i < n; ++i) {
            const uint8_t b = table_[block[i]];
            if (pendingCr && b != '\n') text[used++] = '\r';
            pendingCr = (b == '\r');
            if (!pendingCr) text[used++] = b;
        }
        if (std::fwrite(text, 1, used, out) != used) ok = false;
    }
    if (pendingCr && std::fputc('\r', out) == EOF) ok = false;
    if (std::ferror(in)) ok = false;
    std::fclose(in);
    if (std::fclose(out) != 0) ok = false;
    if (!ok) {
        folder_.remove(kTextTemp);
        return nullptr;
    }
    return TextFile(folder_.open(kTextTemp, "r"));
}

bool FlipFile(std::string_view source, std::string_view destination, const GameFolder& folder) {
    std::FILE* in = folder.open(source, "rb");
    if (in == nullptr) return false;
    std::FILE* out = folder.open(destination, "wb");
    if (out == nullptr) {
        std::fclose(in);
        return false;
    }
    return copyChanged(in, out, [](std::span<uint8_t> bytes) {
        for (uint8_t& b : bytes) b ^= kFlipByte;
    });
}
