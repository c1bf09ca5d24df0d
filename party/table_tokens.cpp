// Token scanning shared by every table reader.
#include "party/table_tokens.h"

#include <cctype>
#include <cstring>
#include <limits>

namespace {

// Splits a whole table, held in memory, into tokens parted by blanks and turns them into words and
// numbers. The readers share one position that only moves forward, so their calls must follow the
// order of the fields in the file, and a token is used up even when it proves malformed.
// storeEncoded then fits text into a fixed field.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Glyph codes drawn raised over the code that follows them.
bool isVoicingMark(unsigned char code) {
    return code == 58 || code == 59 || code == 242 || code == 243;
}

} // namespace

// Reads from the stream's current position and leaves it open for the caller to close; a null
// stream gives an empty reader, whose first read reports the end.
TokenReader TokenReader::fromFile(std::FILE* file) {
    std::string text;
    if (file == nullptr) return TokenReader(std::move(text));
    char buffer[8192];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        text.append(buffer, got);
        if (text.size() >= kMaxTableBytes) {
            text.resize(kMaxTableBytes);
            break;
        }
    }
    return TokenReader(std::move(text));
}

bool TokenReader::nextToken(std::string_view& token) {
    while (pos_ < text_.size() && isSpace(text_[pos_])) ++pos_;
    if (pos_ >= text_.size()) return false;
    const size_t start = pos_;
    while (pos_ < text_.size() && !isSpace(text_[pos_])) ++pos_;
    // This is a view into text_, so it must be used or copied while the reader lives.
    token = std::string_view(text_).substr(start, pos_ - start);
    return true;
}

bool TokenReader::atEnd() {
    while (pos_ < text_.size() && isSpace(text_[pos_])) ++pos_;
    return pos_ >= text_.size();
}

bool TokenReader::word(std::string& out) {
    std::string_view token;
    if (!nextToken(token)) return false;
    out.assign(token);
    return true;
}

TokenReader::Result TokenReader::integer(int32_t& out) {
    std::string_view token;
    if (!nextToken(token)) return Result::end;
    size_t i = 0;
    bool negative = false;
    if (token[0] == '-' || token[0] == '+') {
        negative = token[0] == '-';
        i = 1;
    }
    if (i >= token.size()) return Result::malformed;
    int64_t value = 0;
    for (; i < token.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(token[i]);
        if (!std::isdigit(c)) return Result::malformed;
        // Digits past this bound are checked but no longer added, so a number of any length stays
        // within 64 bits; the clamp below then turns -3000000000 into -2147483648.
        if (value < (int64_t{1} << 40)) value = value * 10 + (c - '0');
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int32_t>::max()) value = std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) value = std::numeric_limits<int32_t>::min();
    out = static_cast<int32_t>(value);
    return Result::ok;
}

bool TokenReader::skipHeader() {
    std::string_view token;
    while (nextToken(token)) {
        if (token == "---") return true;
    }
    return false;
}

int readIntegers(TokenReader& reader, int32_t* out, int count, TokenReader::Result& result) {
    result = TokenReader::Result::ok;
    for (int i = 0; i < count; ++i) {
        int32_t value = 0;
        result = reader.integer(value);
        // With a count of 5 and the text "1 2 x" this returns 2 and leaves result malformed;
        // out[2] onward keeps its values.
        if (result != TokenReader::Result::ok) return i;
        out[i] = value;
    }
    return count;
}

bool storeEncoded(TextEncoder encode, std::string_view sjis, char* field, size_t size) {
    std::memset(field, 0, size);
    if (size == 0) return sjis.empty();
    const std::string codes = encode ? encode(sjis) : std::string(sjis);
    size_t length = codes.size();
    const bool fits = length <= size - 1;
    if (!fits) {
        // With size 4 and codes 10, 11, 58, 12 three would fit, but the third is a mark that has
        // lost its kana, so two are stored.
        length = size - 1;
        // A mark at the cut would be drawn over nothing; drop it with its missing kana.
        if (length > 0 && isVoicingMark(static_cast<unsigned char>(codes[length - 1]))) --length;
    }
    std::memcpy(field, codes.data(), length);
    return fits;
}
