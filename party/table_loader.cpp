// The start-up table load.
#include "party/table_loader.h"

#include "data/file_problems.h"
#include "party/stored_text.h"

#include <cstring>

// Fills the game state from the table files in one pass, collecting trouble in a report instead of
// stopping. loadTables opens the files through the TableFileAccess it is given; text tables pass
// through readTable, which turns the stream into a TokenReader and hands it to that table's
// reader, while the slot summaries are read as raw bytes. The new game starts only after the
// tables are in, and the catalogue is built last.
void readTextTable(TokenReader& reader, std::array<std::array<char, 48>, 512>& texts,
                   TableIssues& issues) {
    const char* kTable = "maps";
    for (int n = 0; n < 512; ++n) {
        int32_t id = 0;
        const TokenReader::Result result = reader.integer(id);
        if (result == TokenReader::Result::end) return;
        if (result == TokenReader::Result::malformed) {
            issues.push_back({kTable, n, "a map number is not a whole number; reading stops"});
            return;
        }
        std::string text, comment;
        if (!reader.word(text) || !reader.word(comment)) {
            issues.push_back({kTable, id, "record cut short by the end of the file"});
            // With a name but no comment the record is still stored, and the empty comment ends
            // the loop below.
            if (text.empty()) return;
        }
        if (id < 0 || id >= 512) {
            issues.push_back({kTable, id, "map number outside 0..511; not stored"});
        } else if (text.size() > 47) {
            // A shortened file name would open another file; leave the entry empty.
            issues.push_back({kTable, id, "file name longer than 47 bytes; not stored"});
        } else {
            auto& slot = texts[static_cast<size_t>(id)];
            // A number that occurs twice keeps the later name; clearing first removes the tail of
            // a longer earlier one and leaves the closing zero, as at most 47 of the 48 bytes are
            // copied.
            slot.fill(0);
            std::memcpy(slot.data(), text.data(), text.size());
        }
        if (comment.empty()) return;
    }
    // Reached only after 512 full records, so a file of exactly 512 with trailing blanks raises no
    // issue.
    if (!reader.atEnd())
        issues.push_back({kTable, -1, "more than 512 records; the rest are ignored"});
}

void readSlotSummaries(std::FILE* file, std::array<SaveSlotHeader, SaveSlotHeader::kSlots>& out) {
    if (file == nullptr) return;
    for (SaveSlotHeader& header : out) {
        uint8_t bytes[SaveSlotHeader::kBytes];
        // The bytes go into a buffer first, so a slot cut off at, say, 100 of its 130 bytes keeps
        // its old summary whole.
        if (std::fread(bytes, 1, sizeof bytes, file) != sizeof bytes) return;
        header.read(bytes);
        if (header.mend())
            reportFileProblem(kSlotSummaryPath, "a summary held numbers the file list cannot "
                                                "show; they were put in range");
    }
}

namespace {

// Reads one table through `open`; records a missing file.
template <class Read>
void readTable(std::FILE* file, const char* path, TableLoadReport& report, Read read) {
    if (file == nullptr) {
        report.missing.emplace_back(path);
        return;
    }
    TokenReader reader = TokenReader::fromFile(file);
    // The reader holds its own copy of the text, so the stream can be closed before parsing and
    // before the next table is opened.
    std::fclose(file);
    read(reader);
}

} // namespace

TableLoadReport loadTables(GameState& state, TableFileAccess& files) {
    TableLoadReport report;
    TableIssues& issues = report.issues;
    files.loadSlotIcons();
    readTable(files.openPacked(kItemTablePath), kItemTablePath, report,
              [&](TokenReader& r) { state.items.read(r, encodeStoredText, issues); });
    readTable(files.openPacked(kTextTablePath), kTextTablePath, report,
              [&](TokenReader& r) { readTextTable(r, state.texts, issues); });
    // Binary mode matters on Windows, where text mode would alter line-end bytes and take a byte
    // 26 as the end of the file.
    if (std::FILE* summaries = files.openPlain(kSlotSummaryPath, "rb")) {
        readSlotSummaries(summaries, state.slotSummaries);
        std::fclose(summaries);
    } else {
        report.missing.emplace_back(kSlotSummaryPath);
    }
    readTable(files.openPacked(kEnemyTablePath), kEnemyTablePath, report,
              [&](TokenReader& r) { readEnemyTable(r, encodeStoredText, state.enemies, issues); });
    readTable(files.openPlain(kEncounterTablePath, "r"), kEncounterTablePath, report,
              [&](TokenReader& r) { readEncounterTable(r, state.encounters, issues); });
    readTable(files.openPacked(kRecipeTablePath), kRecipeTablePath, report,
              [&](TokenReader& r) { readRecipeTable(r, state.recipes, issues); });
    if (!files.loadTiles(kMaterialIconPath, kMaterialKinds, kMaterialKinds, 1, 16, 16,
                         state.materialIcons.data())) {
        state.materialIcons.fill(-1);
        report.missing.emplace_back(kMaterialIconPath);
    }
    state.newGame(false);
    files.finishPacked();
    state.buildCatalogue();
    return report;
}
