// The game's own dictionary coder. Maps, the character sheet and save records are stored with it;
// files made by any build of the game expand on any other, so every decision below is format.
#pragma once

#include "data/game_folder.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

// Result of a conversion. A later failure overwrites an earlier one.
using PackStatus = int;
constexpr PackStatus kPackOk = 0;
constexpr PackStatus kPackCannotOpen = -1;  // input or output could not be opened
constexpr PackStatus kPackWriteFailed = -4; // a byte of output could not be written
constexpr PackStatus kPackCorrupt = 573;    // the compressed stream is damaged

// Why an expansion stopped before the stored length was reached. Every one of these gives
// kPackCorrupt; the bytes produced up to that point stay in the output, so a save can still be
// loaded as far as it goes.
enum class PackBreak {
    None,
    ShortHeader,   // fewer than the 4 bytes of the length header: nothing is written
    UndefinedCode, // a dictionary code not (yet) defined: stop before that code
    OutOfBits,     // the file ends inside a code: stop before that code
    TooLong,       // the last string runs past the stored length: only the stored length is kept
};

struct PackBreakInfo {
    PackBreak reason = PackBreak::None;
    uint64_t bitOffset = 0;    // file position (in bits) where the broken code starts
    uint64_t bytesWritten = 0; // output bytes produced before the break
    uint32_t storedLength = 0; // the length the header promised
    int code = 0;              // UndefinedCode: the code that was read ...
    int nextCode = 0;          // ... and the number of codes defined at that moment
};

class PackCodec {
public:
    explicit PackCodec(GameFolder folder = {});
    virtual ~PackCodec();
    PackCodec(const PackCodec&) = delete;
    PackCodec& operator=(const PackCodec&) = delete;

    // Converts one whole file into another (game paths). The output is created or emptied even
    // when the input is missing.
    PackStatus convertFile(std::string_view inPath, std::string_view outPath, bool expand);
    // The same on files the caller opened (binary mode). Compressing needs a seekable input.
    PackStatus convertStreams(std::FILE* in, std::FILE* out, bool expand);
    // In-memory forms (tools, benchmarks); output is appended to `out`.
    PackStatus compress(std::span<const uint8_t> in, std::vector<uint8_t>& out);
    PackStatus expand(std::span<const uint8_t> in, std::vector<uint8_t>& out);

    // Where the last expansion broke, when it returned kPackCorrupt.
    const PackBreakInfo& lastBreak() const;

    struct Tables;

private:
    GameFolder folder_;
    std::unique_ptr<Tables> tables_; // allocated once; nothing is allocated per conversion
};
