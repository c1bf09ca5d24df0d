// Reading and looking up the master item table.
#include "party/item_table.h"

#include <cstring>
#include <string>

// Turns the item file's tokens into records whose index is the item id, and answers lookups by id
// or kind. ItemTable::read takes each record in file order, passes its first number through
// storedMaxValue and stores the other 63 unchanged. Problems go into the issues list rather than
// stopping the program, and records read before a break are kept.
int32_t storedMaxValue(int32_t fileValue) {
    if (fileValue < 0) return kValueEspCard;
    if (fileValue >= 999) return kValueUnlimited;
    return fileValue;
}

int kindCategory(int kind) {
    static constexpr int kKinds[] = {1,   2,   3,   4,   51,  52,  101, 102, 103, 104, 105,
                                     106, 107, 108, 109, 110, 111, 112, 113, 114, 151, 201,
                                     202, 203, 204, 205, 206, 301, 302, 303, 304, 305, 306,
                                     307, 308, 309, 310, 311, 312, 313, 314, 315};
    for (int i = 0; i < static_cast<int>(std::size(kKinds)); ++i)
        if (kKinds[i] == kind) return i;
    // The index follows the list, not the number: kind 51 gives 4, and kind 101 gives 6.
    return -1;
}

const ItemRecord& ItemTable::at(int id) const {
    static const ItemRecord kEmpty{};
    // Bad ids share one empty record, so callers can read the result without checking the id
    // first.
    if (!validId(id)) return kEmpty;
    return records_[static_cast<size_t>(id)];
}

void ItemTable::read(TokenReader& reader, TextEncoder encode, TableIssues& issues) {
    const char* kTable = "items";
    ItemRecord& first = records_[0];
    std::memset(first.name, 0, sizeof first.name);
    std::memset(first.description, 0, sizeof first.description);
    if (!reader.skipHeader()) {
        issues.push_back({kTable, -1, "no \"---\" line ends the header; no items read"});
        return;
    }
    int n = 0;
    for (; n < kCount; ++n) {
        int32_t idColumn = 0;
        const TokenReader::Result idResult = reader.integer(idColumn);
        if (idResult == TokenReader::Result::end) break;
        ItemRecord& record = records_[static_cast<size_t>(n)];
        if (idResult == TokenReader::Result::malformed) {
            issues.push_back({kTable, n, "the id column is not a whole number; reading stops"});
            break;
        }
        // A wrong id is only reported: a row saying 12 in place 10 still fills record 10.
        if (idColumn != n)
            issues.push_back({kTable, n,
                              "id column says " + std::to_string(idColumn) +
                                  "; the record is item " + std::to_string(n) + " by its place"});
        std::string name, description;
        if (!reader.word(name) || !reader.word(description)) {
            // The name may have arrived before the file ended, so it is stored even though the
            // record is incomplete.
            if (!name.empty() && !storeEncoded(encode, name, record.name, sizeof record.name))
                issues.push_back({kTable, n, "name longer than 15 glyphs; shortened"});
            issues.push_back({kTable, n, "record cut short by the end of the file"});
            break;
        }
        if (!storeEncoded(encode, name, record.name, sizeof record.name))
            issues.push_back({kTable, n, "name longer than 15 glyphs; shortened"});
        if (!storeEncoded(encode, description, record.description, sizeof record.description))
            issues.push_back({kTable, n, "description longer than 47 glyphs; shortened"});
        TokenReader::Result result;
        int32_t fileMaxValue = 0;
        if (readIntegers(reader, &fileMaxValue, 1, result) == 1) {
            record.words[kItemMaxValue] = storedMaxValue(fileMaxValue);
            if (readIntegers(reader, record.words.data() + 1, 63, result) == 63) continue;
        }
        issues.push_back({kTable, n,
                          result == TokenReader::Result::malformed
                              ? "a value is not a whole number; reading stops"
                              : "record cut short by the end of the file"});
        break;
    }
    // Reaching kCount means no break happened, so leftover tokens can only be surplus records.
    if (n == kCount && !reader.atEnd())
        issues.push_back({kTable, -1, "more than 780 records; the rest are ignored"});
    // Cleared again after reading: item 0 keeps the name from the file but never its description.
    std::memset(first.description, 0, sizeof first.description);
}
