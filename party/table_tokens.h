// Whitespace-separated reading of the game's text tables, and the list of records a table load
// had to reject or shorten (shown by the data tool, kept quiet by the game).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// One problem found while reading a table: which table, which record (its position or id, -1
// when not tied to one) and what was done about it.
struct TableIssue {
    std::string table;
    int record = -1;
    std::string message;
};
using TableIssues = std::vector<TableIssue>;

// Turns a table's Shift-JIS word into the stored glyph-code form of names and descriptions.
using TextEncoder = std::string (*)(std::string_view sjis);

class TokenReader {
public:
    // Tables are small; anything larger than this is not a table and is read only this far.
    static constexpr size_t kMaxTableBytes = 8u << 20;

    explicit TokenReader(std::string text) : text_(std::move(text)) {}
    // Reads the rest of an open text stream (the stream stays open).
    static TokenReader fromFile(std::FILE* file);

    enum class Result { ok, end, malformed };

    // Next word; false at the end of the text.
    bool word(std::string& out);
    // Next token as a decimal integer. `end` at the end of the text, `malformed` when the
    // token is not a whole decimal number (it is consumed). Values beyond 32 bits are clamped.
    Result integer(int32_t& out);
    // Skips header words up to and including the first "---"; false when there is none.
    bool skipHeader();
    bool atEnd();

private:
    bool nextToken(std::string_view& token);

    std::string text_;
    size_t pos_ = 0;
};

// Reads `count` integers into `out`; on a short read the values already read stay. Returns
// how many were read and sets `result` to the reason it stopped early.
int readIntegers(TokenReader& reader, int32_t* out, int count, TokenReader::Result& result);

// Encodes a word into a fixed zero-terminated glyph field of `size` bytes. A longer text is cut
// to size - 1 codes (never leaving a voicing mark without its kana); returns false when cut.
bool storeEncoded(TextEncoder encode, std::string_view sjis, char* field, size_t size);
