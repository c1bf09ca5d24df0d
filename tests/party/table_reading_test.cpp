// Reading the master tables from their token layouts, with the boundaries of each table.
#include "party/stored_text.h"
#include "party/table_loader.h"
#include "party_fixture.h"
#include "tests/support/unique_temp_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// Each zero brings its own leading space, so the result can follow a token directly: zeros(2)
// gives " 0 0".
std::string zeros(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += " 0";
    return s;
}

// One item record in the table's layout: id, name, description, maxValue, words 1..63.
std::string itemLine(int id, const std::string& name, int maxValue, int kind = 1) {
    // The 63 words are 10, 0 and the kind as words 1 to 3, then 60 zeros for words 4 to 63. A
    // wrong count here would shift every later record, since the table is read token by token.
    return std::to_string(id) + " " + name + " desc " + std::to_string(maxValue) + " 10 0 " +
           std::to_string(kind) + zeros(60) + "\n";
}

// Both the record number and a fragment of the message must match, so an issue about another
// record cannot satisfy a check. Record -1 stands for issues about the table as a whole, such as
// too many rows.
bool hasIssue(const TableIssues& issues, int record, const std::string& part) {
    for (const TableIssue& i : issues)
        if (i.record == record && i.message.find(part) != std::string::npos) return true;
    return false;
}

TEST(ItemTableReading, ValueRulesAndNumberingByPlace) {
    std::string text = "header words ---\n";
    text += itemLine(5, "ZERO", 7); // the id column says 5: it is still item 0
    text += itemLine(1, "A", -3);   // below 0: no counter
    text += itemLine(2, "B", 999);  // 999 or more: no limit
    // 998 is the largest limit kept as a number; 999 already turns into -32.
    text += itemLine(3, "C", 998);
    text += itemLine(4, "D", -1000000);
    TokenReader reader(text);
    ItemTable table;
    TableIssues issues;
    table.read(reader, encodeStoredText, issues);
    EXPECT_EQ(table.at(0).maxValue(), 7);
    EXPECT_EQ(decodeStoredText(table.at(0).name), "ZERO");
    EXPECT_EQ(table.at(0).description[0], 0); // item 0 never has a description
    // The two special results are -64 for no counter and -32 for no limit. Any negative input
    // gives -64, whether it is -3 or -1000000.
    EXPECT_EQ(table.at(1).maxValue(), -64);
    EXPECT_EQ(table.at(2).maxValue(), -32);
    EXPECT_EQ(table.at(3).maxValue(), 998);
    EXPECT_EQ(table.at(4).maxValue(), -64);
    EXPECT_EQ(table.at(1).price(), 10);
    EXPECT_EQ(table.at(3).kind(), 1);
    EXPECT_EQ(decodeStoredText(table.at(3).description), "DESC");
    EXPECT_TRUE(hasIssue(issues, 0, "by its place"));
    // Only the mismatched id is reported. The converted limits are normal input and raise no
    // issue.
    EXPECT_EQ(issues.size(), 1u);
    // Ids outside the table read as an empty record.
    EXPECT_EQ(table.at(780).kind(), 0);
    EXPECT_EQ(table.at(-1).kind(), 0);
}

TEST(ItemTableReading, LongNamesShortRecordsAndTooManyRecords) {
    std::string text = "---\n";
    text += itemLine(0, "NOTHING", 0);
    text += itemLine(1, "ABCDEFGHIJKLMNOPQRST", 1); // 20 glyphs: cut to 15
    // A voiced kana whose mark would be the 15th code: the mark goes too.
    text += itemLine(2, toSjis("あいうえおかきくけこさしすせが"), 1);
    // After the limit 5 come the values for words 1, 2 and 3, and then the text ends, which is why
    // words[3] is 3 below.
    text += "3 SHORT desc 5 1 2 3\n"; // ends in the middle of its words
    TokenReader reader(text);
    ItemTable table;
    TableIssues issues;
    table.read(reader, encodeStoredText, issues);
    // Fifteen codes fit, and index 15 holds the closing zero.
    EXPECT_EQ(std::string(table.at(1).name).size(), 15u);
    EXPECT_EQ(table.at(1).name[15], 0);
    EXPECT_TRUE(hasIssue(issues, 1, "shortened"));
    // The first 14 kana take one code each and が takes two, the mark and then か, 16 in all.
    // Cutting at 15 would leave the mark alone at the end, so it is dropped and 14 remain.
    EXPECT_EQ(std::string(table.at(2).name).size(), 14u);
    EXPECT_EQ(table.at(3).maxValue(), 5);
    EXPECT_EQ(table.at(3).words[3], 3); // the values read so far stay
    EXPECT_TRUE(hasIssue(issues, 3, "cut short"));

    std::string many = "---\n";
    // Records 0 to 779 fill the table. The 781st has kind 9, so a kind of 1 at 779 shows that it
    // did not overwrite the last valid entry.
    for (int i = 0; i < 781; ++i) many += itemLine(i, "X", 1, i == 780 ? 9 : 1);
    TokenReader manyReader(many);
    ItemTable full;
    TableIssues fullIssues;
    full.read(manyReader, encodeStoredText, fullIssues);
    EXPECT_EQ(full.at(779).kind(), 1);
    EXPECT_TRUE(hasIssue(fullIssues, -1, "more than 780"));

    ItemTable none;
    // The record itself is well formed; only the "---" is absent. The table must stay at its
    // defaults and the reader must report something.
    TokenReader noHeader(itemLine(0, "A", 1));
    TableIssues noHeaderIssues;
    none.read(noHeader, encodeStoredText, noHeaderIssues);
    EXPECT_EQ(none.at(0).maxValue(), 0);
    EXPECT_FALSE(noHeaderIssues.empty());
}

// The hit points are the fifth of 64 numbers: four before them and 59 zeros after.
std::string enemyLine(int id, const std::string& name, int hp) {
    return std::to_string(id) + " " + name + " 1 0 2 3 " + std::to_string(hp) + zeros(59) + "\n";
}

TEST(EnemyTableReading, IdsDecideWhereRecordsGoAndWhenReadingEnds) {
    std::string text = "id name words ---\n";
    text += enemyLine(3, "SLIME", 40);
    // A negative id is reported and skipped without ending the reading, as the stored record 799
    // after it shows.
    text += enemyLine(-2, "NEGATIVE", 1);
    text += enemyLine(799, "LAST", 99);
    // 799 is the last id with a place. Unlike the negative id, 800 stops the reading, so record 4
    // stays empty although its own id is valid.
    text += enemyLine(800, "BEYOND", 5);
    text += enemyLine(4, "AFTER", 5); // never read
    TokenReader reader(text);
    EnemyTable table;
    TableIssues issues;
    readEnemyTable(reader, encodeStoredText, table, issues);
    EXPECT_EQ(decodeStoredText(table.at(3).name), "SLIME");
    EXPECT_EQ(table.at(3).words[kEnemyHp], 40);
    EXPECT_EQ(table.at(799).words[kEnemyHp], 99);
    EXPECT_EQ(table.at(4).words[kEnemyHp], 0);
    EXPECT_EQ(table.at(800).words[kEnemyHp], 0);
    EXPECT_TRUE(hasIssue(issues, -2, "negative"));
    EXPECT_TRUE(hasIssue(issues, 800, "reading ends"));

    // Without "---" nothing is read at all.
    TokenReader noHeader(enemyLine(3, "SLIME", 40));
    // This table is used for both remaining reads. The first leaves it untouched, so record 5
    // starts from zeros in the second.
    EnemyTable empty;
    readEnemyTable(noHeader, encodeStoredText, empty, issues);
    EXPECT_EQ(empty.at(3).words[kEnemyHp], 0);

    // A record cut short keeps what was read.
    TokenReader shortText("---\n5 CUT 1 2 3 4 77");
    readEnemyTable(shortText, encodeStoredText, empty, issues);
    EXPECT_EQ(empty.at(5).words[kEnemyHp], 77);
    // 77 was the last token, so the word after it still has its default.
    EXPECT_EQ(empty.at(5).words[5], 0);
}

TEST(EncounterReading, MapNumbersOutsideTheTable) {
    // A row is a map number and 24 enemy ids. Here two of them are set and 22 are zero, which
    // gives a list length of 2.
    auto row = [](int map, int first) {
        return std::to_string(map) + " " + std::to_string(first) + " 2" + zeros(22) + "\n";
    };
    std::string text = "---\n" + row(1, 5) + row(600, 6) + row(2, 7) + row(800, 8) + row(3, 9);
    text += "";
    TokenReader reader(text);
    EncounterTable table;
    TableIssues issues;
    readEncounterTable(reader, table, issues);
    EXPECT_EQ(table.entry(1, 0), 5);
    EXPECT_EQ(table.listLength(1), 2);
    EXPECT_EQ(table.entry(2, 0), 7); // 600 was skipped and reading went on
    EXPECT_EQ(table.entry(3, 0), 0); // 800 ended the reading
    EXPECT_EQ(table.listLength(600), 0);
    EXPECT_TRUE(hasIssue(issues, 600, "not stored"));

    // Enemy ids outside the enemy table end the list there.
    TokenReader bad("---\n4 5 9000 6" + zeros(21));
    readEncounterTable(bad, table, issues);
    // Enemy 5 is kept and 9000 closes the list, so the valid 6 behind it is not counted.
    EXPECT_EQ(table.listLength(4), 1);
    EXPECT_TRUE(hasIssue(issues, 4, "9000"));
}

TEST(RecipeReading, RowsMatchInAnyOrderAndBadRowsStayEmpty) {
    // This layout has no header: each row is a result followed by three materials. The second row
    // has a bad material and the third a bad result.
    TokenReader reader("31 2 5 7\n40 1 1 99\n900 1 2 3\n41 0 1 2\n");
    RecipeTable table;
    TableIssues issues;
    readRecipeTable(reader, table, issues);
    // The row lists 2 5 7, but the search asks for 7, 2, 5 and still finds row 0.
    EXPECT_EQ(table.find(7, 2, 5), 0);
    EXPECT_EQ(table.rows[0].result, 31);
    EXPECT_EQ(table.rows[1].materials[0], -1); // material 99 rejected: row keeps its default
    EXPECT_EQ(table.rows[2].result, 1);        // result 900 rejected
    // Rejected rows keep their places, so the fourth line is row 3. Material 0 is a valid number
    // and takes part in the match.
    EXPECT_EQ(table.find(2, 1, 0), 3);
    // No match gives -1, because 0 is a valid row index.
    EXPECT_EQ(table.find(1, 1, 1), -1);
    EXPECT_EQ(issues.size(), 2u);

    std::string many;
    // One row more than the table holds: rows 0 to 511 are stored and the 513th is only reported.
    for (int i = 0; i < 513; ++i) many += "5 1 2 3\n";
    TokenReader manyReader(many);
    RecipeTable full;
    readRecipeTable(manyReader, full, issues);
    EXPECT_EQ(full.rows[511].result, 5);
    EXPECT_TRUE(hasIssue(issues, -1, "more than 512"));
}

TEST(TextTableReading, ThirdWordIsDroppedAndLongNamesRejected) {
    // The name of 48 letters would need 49 bytes with its closing zero, one more than an entry
    // has, so 47 letters is the longest that fits.
    TokenReader reader("12 town.map comment\n700 far.map x\n13 " + std::string(48, 'n') +
                       " x\n14 last.map");
    // The entries start zeroed, so a zero first byte at 13 shows that nothing of the rejected name
    // was copied.
    std::array<std::array<char, 48>, 512> texts{};
    TableIssues issues;
    readTextTable(reader, texts, issues);
    EXPECT_STREQ(texts[12].data(), "town.map");
    EXPECT_EQ(texts[13][0], 0);
    EXPECT_STREQ(texts[14].data(), "last.map"); // stored even without its comment
    EXPECT_TRUE(hasIssue(issues, 700, "outside"));
    EXPECT_TRUE(hasIssue(issues, 13, "longer"));
}

TEST(PictureDefinitions, CommentTokenIsRequiredAndSizesChecked) {
    TokenReader reader("id w h n file note ---\n"
                       "0 64 48 2 ene\\slime.png slime\n"
                       "1 32 32 9 ene\\many.png too_many_tiles\n"
                       "2 80 80 1 ene\\boss.png\n" // no comment: the next id is taken as it
                       "3 16 16 0 ene\\bat.png bat\n");
    EnemyGraphicDefs defs;
    TableIssues issues;
    readEnemyGraphicDefs(reader, defs, issues);
    EXPECT_TRUE(defs.read);
    EXPECT_TRUE(defs.defs[0].defined);
    EXPECT_STREQ(defs.defs[0].path, "ene\\slime.png");
    EXPECT_EQ(defs.defs[0].extraTiles, 2);
    // Nine extra tiles are refused, but the row's tokens are still consumed, so record 2 is read
    // from the right place.
    EXPECT_FALSE(defs.defs[1].defined);
    EXPECT_TRUE(defs.defs[2].defined);
    // The 3 was taken as the comment of record 2, so the next record begins with 16 as its id.
    EXPECT_FALSE(defs.defs[3].defined); // shifted by one token

    TokenReader effects(
        "---\n5 8 2 32 32 hit.png hit\n6 4 0 16 16 zero_rows.png x\n7 20 1 8 8 big.png x\n");
    EffectDefs effectDefs;
    readEffectDefs(effects, effectDefs, issues);
    EXPECT_TRUE(effectDefs.defs[5].defined);
    // Eight tiles in 2 rows make 4 columns.
    EXPECT_EQ(effectDefs.defs[5].tileCount / effectDefs.defs[5].rows, 4);
    EXPECT_FALSE(effectDefs.defs[6].defined);
    // Users divide the tile count by the rows, so a rejected record must not leave 0 here.
    EXPECT_EQ(effectDefs.defs[6].rows, 1); // the default keeps the column count defined
    EXPECT_FALSE(effectDefs.defs[7].defined);
}

TEST(TokenReading, NumbersAndHeaders) {
    // The plus sign is accepted, and the number too large for 32 bits is held at 2147483647 and
    // still counts as ok.
    TokenReader reader("a b --- 12 -7 +3 99999999999 x1 1x");
    ASSERT_TRUE(reader.skipHeader());
    int32_t v = 0;
    const int32_t expected[] = {12, -7, 3, 2147483647};
    for (int32_t e : expected) {
        ASSERT_EQ(reader.integer(v), TokenReader::Result::ok);
        EXPECT_EQ(v, e);
    }
    EXPECT_EQ(reader.integer(v), TokenReader::Result::malformed);
    // A malformed token is consumed: x1 and 1x each fail once, and the third call reaches the end.
    // 1x is not read as 1 despite its leading digit.
    EXPECT_EQ(reader.integer(v), TokenReader::Result::malformed);
    EXPECT_EQ(reader.integer(v), TokenReader::Result::end);
}

// A plain game folder: packed tables are read as plain text, as a modder's working copy.
class FolderAccess : public TableFileAccess {
public:
    explicit FolderAccess(std::filesystem::path root) : root_(std::move(root)) {}
    // No unpacking happens here, so the test can write its tables as plain text.
    std::FILE* openPacked(const char* path) override { return openPlain(path, "r"); }
    std::FILE* openPlain(const char* path, const char* mode) override {
        std::string p = path;
        // The game's paths use backslashes, which are ordinary name characters on some systems; a
        // slash works on all of them.
        for (char& c : p)
            if (c == '\\') c = '/';
        // A file that is not there gives a null pointer, which is how the loader comes to list it
        // as missing.
        return std::fopen((root_ / p).c_str(), mode);
    }

private:
    std::filesystem::path root_;
};

TEST(TableLoading, LoadsWhatIsThereAndSkipsWhatIsMissing) {
    const UniqueTempFolder scratch("party_tables");
    const std::filesystem::path root = scratch.path();
    std::filesystem::create_directories(root / "system");
    std::filesystem::create_directories(root / "save");
    std::filesystem::create_directories(root / "ene");
    {
        std::string items = "---\n" + itemLine(0, "NONE", 0, 0);
        // Item 121 gets its own kind, 104, because the new game's equipment is checked against it
        // below. Each of these items has the limit 5.
        for (int id = 1; id < 600; ++id) items += itemLine(id, "ITEM", 5, id == 121 ? 104 : 1);
        std::ofstream(root / "system/joker.orz") << items;
        std::ofstream(root / "system/filter.orz") << "33 town.map town\n";
        std::ofstream(root / "ene/party.txt") << "---\n33 1 2" << zeros(22) << "\n";
        SaveSlotHeader header;
        header.leaderCharId = 2;
        header.hp = 40;
        uint8_t bytes[SaveSlotHeader::kBytes];
        header.write(bytes);
        // With bytes for one slot only, the second summary must keep its default leader of -1.
        std::ofstream(root / "save/nightlark.sav", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes), sizeof bytes); // one summary only
    }
    ScriptedRandom random;
    EventFlags flags;
    GameState state(flags, random);
    FolderAccess access(root);
    const TableLoadReport report = loadTables(state, access);
    EXPECT_TRUE(report.issues.empty());
    const std::vector<std::string> missing = {"system\\spread.orz", "system\\scare.orz",
                                              "system\\fruit.png"};
    // The vectors are compared whole, so the order of the missing files counts too. A missing file
    // is not an issue, and the issue list stays empty.
    EXPECT_EQ(report.missing, missing);
    EXPECT_EQ(state.items.at(121).kind(), 104);
    EXPECT_STREQ(state.texts[33].data(), "town.map");
    EXPECT_EQ(state.encounters.listLength(33), 2);
    EXPECT_EQ(state.slotSummaries[0].leaderCharId, 2);
    EXPECT_EQ(state.slotSummaries[0].hp, 40);
    EXPECT_EQ(state.slotSummaries[1].leaderCharId, -1);
    EXPECT_EQ(state.recipes.rows[0].materials[0], -1);
    // The new game after the load equips from the loaded table, and the catalogue is built.
    EXPECT_EQ(state.equipment[0][1].itemId, 121);
    // The equipped item starts with the limit from the table, 5.
    EXPECT_EQ(state.equipment[0][1].value, 5);
    // Items 1 to 599 are listed; item 0 has kind 0 and is left out.
    EXPECT_EQ(state.catalogue.size(), 599u);
}

TEST(SlotSummary, ByteLayoutRoundTrips) {
    SaveSlotHeader h;
    h.leaderCharId = 3;
    h.hp = 1;
    h.maxHp = 2;
    h.pp = 3;
    h.maxPp = 4;
    h.playTime = 3600;
    std::strcpy(h.placeName, "place");
    h.dateText[0] = 48;
    h.graphics = {34, 0, 36, 37};
    uint8_t bytes[SaveSlotHeader::kBytes];
    h.write(bytes);
    EXPECT_EQ(bytes[0], 3);
    EXPECT_EQ(bytes[2], 1);     // hp right after the 2-byte char id
    // Four 4-byte values, hp to maxPp, fill bytes 2 to 17. The play time follows with its low byte
    // first, so 0x10 comes before 0x0E.
    EXPECT_EQ(bytes[18], 0x10); // play time 3600 = 0x0E10
    EXPECT_EQ(bytes[22], 'p');
    // The place name starts at 22 and the date at 86, which leaves 64 bytes for the name.
    EXPECT_EQ(bytes[86], 48);
    EXPECT_EQ(bytes[122], 34);
    SaveSlotHeader back;
    back.read(bytes);
    EXPECT_EQ(back.playTime, 3600);
    EXPECT_STREQ(back.placeName, "place");
    EXPECT_EQ(back.graphics[2], 36);
}

} // namespace
