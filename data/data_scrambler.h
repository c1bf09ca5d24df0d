// The byte substitution the master tables are stored under (system\*.orz). The table is its own
// inverse, so the same call packs a plain text and unpacks a packed one.
#pragma once

#include "data/game_folder.h"
#include "data/message_sink.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string_view>

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using TextFile = std::unique_ptr<std::FILE, FileCloser>;

class DataScrambler {
public:
    // Where openText puts the unpacked text of one table; deleted after the start-up load.
    static constexpr std::string_view kTextTemp = "system\\dllhost.out";
    // The most a table can be; a longer one is not a table (the table reader stops there too).
    static constexpr size_t kMaxTableBytes = 8u << 20;

    explicit DataScrambler(GameFolder folder = {}, MessageSink* messages = nullptr);
    virtual ~DataScrambler() = default;

    uint8_t substitute(uint8_t b) const { return table_[b]; }
    void apply(std::span<uint8_t> bytes) const;

    // Copies source to destination replacing every byte through the table. False (with a line in
    // the print log) when either file cannot be opened, false also when the copy was cut short.
    bool applyToFile(std::string_view source, std::string_view destination) const;

    // Unpacks a table into kTextTemp and opens that for reading as text, with each CR LF pair
    // read as one line end. Empty when the table cannot be unpacked; a text left over from an
    // earlier table is never handed out.
    TextFile openText(std::string_view packedPath) const;

private:
    GameFolder folder_;
    MessageSink* messages_;
    std::array<uint8_t, 256> table_;
};

// Event scripts are stored with every byte XOR-ed with this value; flipping again restores them.
constexpr uint8_t kFlipByte = 0xA7;

// Copies source to destination flipping every byte, in blocks of up to 5000 bytes. False when
// either file cannot be opened (nothing is converted) or a write fails.
bool FlipFile(std::string_view source, std::string_view destination,
              const GameFolder& folder = GameFolder());
