// The settings file as the dialog reads, checks and rewrites it.
#include "config_tool/settings/settings_file.h"
#include "tests/support/unique_temp_folder.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;
using settings::SettingsFile;
using settings::SettingsStatus;

// A folder of its own for each test, removed afterwards.
class TempFolder : public UniqueTempFolder {
public:
    TempFolder() : UniqueTempFolder("settings") {}
};

// A missing file reads as an empty string, the same as an empty one, so tests that care about the
// difference ask fs::exists().
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A file laid out as the dialog writes it, with the given values in the first slots.
std::string shippedFile(const std::string& word, std::initializer_list<int> firstValues) {
    std::string text = word + "\r\n";
    auto it = firstValues.begin();
    for (int slot = 0; slot < settings::kSlotCount; ++slot) {
        // Slots past the end of the list get 0, so a test names only the values it cares about and
        // the file is still complete.
        text += std::to_string(it != firstValues.end() ? *it++ : 0) + "\r\n";
    }
    return text;
}

TEST(SettingsFile, WrittenFileReadsBackToTheSameBytes) {
    // A Shift-JIS word of the longest allowed length must come back byte for byte.
    std::string word = "\x83\x69\x83\x43\x83\x67" + std::string(345, 'w');
    // The word is 6 + 345 = 351 bytes long. The last two listed values, in slots 15 and 16, are
    // the largest and smallest 32-bit integers.
    std::string original = shippedFile(
        word, {1, 0, 1, 1, 0, 0, 1, 1, 7, 0, 1, 0, 1, -1, 2, 2147483647, -2147483647 - 1});
    SettingsFile file;
    ASSERT_TRUE(settings::parseSettings(original, file).ok());
    EXPECT_EQ(file.word, word);
    EXPECT_EQ(file.values[8], 7);
    EXPECT_EQ(file.values[13], -1);
    EXPECT_EQ(file.values[15], 2147483647);
    EXPECT_EQ(file.values[16], -2147483647 - 1);
    // Comparing bytes works because the original already has the writer's layout, one value per
    // line with CR LF. A file with other separators would keep its values but not its bytes.
    EXPECT_EQ(settings::formatSettings(file), original);
}

TEST(SettingsFile, AnyMixOfSeparatorsAndLineEndsReadsTheSame) {
    const std::string separators[] = {" ", "\t", "\n", "\r\n", " \t\r\n\n  "};
    const std::string wordEnds[] = {"\r\n", "\n", "\r"};
    for (const std::string& end : wordEnds) {
        for (const std::string& sep : separators) {
            std::string text = "NIGHTLARK" + end;
            for (int slot = 0; slot < settings::kSlotCount; ++slot) {
                // Each value is its own slot number with alternating sign, so a value skipped or
                // read twice shows up as a wrong number in the later slots.
                text += std::to_string(slot % 2 == 0 ? slot : -slot) + sep;
            }
            SettingsFile file;
            ASSERT_TRUE(settings::parseSettings(text, file).ok());
            EXPECT_EQ(file.word, "NIGHTLARK");
            EXPECT_EQ(file.values[0], 0);
            EXPECT_EQ(file.values[201], -201);
            EXPECT_EQ(file.values[255], -255);
        }
    }
}

TEST(SettingsFile, ValuesAfterTheLastSlotAreIgnored) {
    SettingsFile file;
    // Once slot 255 is filled the rest is not looked at, so even "junk", which would be a bad
    // value earlier, does no harm.
    ASSERT_TRUE(settings::parseSettings(shippedFile("W", {}) + "12 junk\r\n", file).ok());
    EXPECT_EQ(file.values[255], 0);
}

TEST(SettingsFile, ShortOrDamagedFilesAreRefusedWithTheSlot) {
    struct Case {
        std::string text;
        SettingsStatus status;
        int slot;
    };
    std::string nearlyFull = "W\r\n";
    for (int slot = 0; slot < 255; ++slot) nearlyFull += "0\r\n";
    // The slot is the index of the first value that is missing or bad, which equals the number of
    // good values before it: "1 0 1" fills slots 0 to 2 and reports 3. A number must also end at a
    // separator, so "1.5" is refused as a whole and not read as 1. 2147483648 and -2147483649 are
    // each one step outside the 32-bit range.
    const Case cases[] = {
        {"", SettingsStatus::tooFewValues, 0},
        {"NIGHTLARK", SettingsStatus::tooFewValues, 0},
        {"NIGHTLARK\r\n1 0 1", SettingsStatus::tooFewValues, 3},
        {nearlyFull, SettingsStatus::tooFewValues, 255},
        {"W\r\n1 0 abc", SettingsStatus::badValue, 2},
        {"W\r\n1.5", SettingsStatus::badValue, 0},
        {"W\r\n1,0", SettingsStatus::badValue, 0},
        {"W\r\n0 +-1", SettingsStatus::badValue, 1},
        {"W\r\n0 0 2147483648", SettingsStatus::badValue, 2},
        {"W\r\n-2147483649", SettingsStatus::badValue, 0},
        {"W\r\n-", SettingsStatus::badValue, 0},
    };
    for (const Case& c : cases) {
        SettingsFile file;
        file.word = "untouched";
        settings::SettingsResult result = settings::parseSettings(c.text, file);
        // Only the start of the text goes into the message, since the nearly full file is 768
        // bytes long.
        EXPECT_EQ(result.status, c.status) << c.text.substr(0, 20);
        EXPECT_EQ(result.slot, c.slot) << c.text.substr(0, 20);
        EXPECT_EQ(file.word, "untouched") << "a refused file must leave the output alone";
    }
    SettingsFile file;
    // The game's scan takes a plus sign, so the dialog does too.
    std::string plus = "W\r\n+1";
    for (int slot = 1; slot < settings::kSlotCount; ++slot) plus += " 0";
    ASSERT_TRUE(settings::parseSettings(plus, file).ok());
    EXPECT_EQ(file.values[0], 1);
}

TEST(SettingsFile, DialogTakesFlagsZeroOrOneAndFontsZeroToNine) {
    struct Case {
        int slot;
        int32_t value;
        bool fits;
    };
    // Slot 8 takes 0 to 9, the flag slots tried here only 0 or 1. From slot 13 on the dialog has
    // no say, so 99 and -7 pass.
    const Case cases[] = {
        {0, 1, true},   {0, 2, false},  {0, -1, false},  {6, 1, true},           {7, 5, false},
        {8, 0, true},   {8, 9, true},   {8, 10, false},  {8, -1, false},         {12, 1, true},
        {12, 2, false}, {13, 99, true}, {255, -7, true}, {9, 2147483647, false},
    };
    for (const Case& c : cases) {
        SettingsFile file;
        // Only one slot is changed and the rest keep their defaults, so a refusal can only come
        // from this value.
        file.values[c.slot] = c.value;
        settings::SettingsResult result = settings::checkDialogRanges(file);
        EXPECT_EQ(result.ok(), c.fits) << "slot " << c.slot << " value " << c.value;
        if (!c.fits) {
            EXPECT_EQ(result.status, SettingsStatus::outOfRange);
            EXPECT_EQ(result.slot, c.slot);
            EXPECT_EQ(result.value, c.value);
        }
    }
}

TEST(SettingsFile, MissingOrUnreadableFileCannotBeOpened) {
    TempFolder folder;
    SettingsFile file;
    settings::SettingsResult missing =
        settings::readSettingsFile(folder.path() / "nlconfig.inf", file);
    EXPECT_EQ(missing.status, SettingsStatus::cannotOpen);
    EXPECT_EQ(missing.osError, ENOENT);
    EXPECT_FALSE(fs::exists(folder.path() / "nlconfig.inf")) << "reading must not create it";

    // On Linux a folder can be opened for reading and fails only at the first read. The caller
    // must get cannotOpen all the same.
    fs::create_directory(folder.path() / "folder.inf");
    EXPECT_EQ(settings::readSettingsFile(folder.path() / "folder.inf", file).status,
              SettingsStatus::cannotOpen);
}

TEST(SettingsFile, ReadingKeepsTheRawBytesForRepair) {
    TempFolder folder;
    const fs::path path = folder.path() / "nlconfig.inf";
    // The first 13 values are the highest the dialog accepts, 9 in slot 8 and 1 elsewhere, so the
    // range check below also tests the upper limits.
    writeBytes(path, shippedFile("W", {1, 1, 1, 1, 1, 1, 1, 1, 9, 1, 1, 1, 1}));
    SettingsFile file;
    std::string raw;
    ASSERT_TRUE(settings::readSettingsFile(path, file, &raw).ok());
    EXPECT_EQ(raw, readBytes(path));
    EXPECT_TRUE(settings::checkDialogRanges(file).ok());
}

TEST(SettingsFile, WritingReplacesTheWholeFile) {
    TempFolder folder;
    const fs::path path = folder.path() / "nlconfig.inf";
    // A longer old file must not leave a tail behind the new contents.
    const std::string old = shippedFile("OLD", {}) + std::string(4000, ' ') + "garbage";
    writeBytes(path, old);
    SettingsFile file;
    file.word = "NEW";
    file.values[8] = 3;
    file.values[200] = -5;
    ASSERT_TRUE(settings::writeSettingsFile(path, file, old).ok());
    EXPECT_EQ(readBytes(path), settings::formatSettings(file));
    // The check above uses formatSettings() on both sides of the story; this one fixes the start
    // of the file without it.
    EXPECT_EQ(readBytes(path).substr(0, 5), "NEW\r\n");
}

TEST(SettingsFile, FileThatCannotBeOpenedForWritingIsLeftAlone) {
    TempFolder folder;
    SettingsFile file;
    // The parent folder is missing, and writing must report that instead of creating it.
    EXPECT_EQ(settings::writeSettingsFile(folder.path() / "no" / "nlconfig.inf", file, "").status,
              SettingsStatus::cannotCreate);
    EXPECT_FALSE(fs::exists(folder.path() / "no"));

    const fs::path inPlace = folder.path() / "nlconfig.inf";
    // A folder in the file's place makes opening for writing fail even for a user with full
    // rights, where file permissions would not.
    fs::create_directory(inPlace);
    EXPECT_EQ(settings::writeSettingsFile(inPlace, file, "").status, SettingsStatus::cannotCreate);
    EXPECT_TRUE(fs::is_empty(inPlace));
}

TEST(SettingsFile, WriteFailingHalfWayPutsThePreviousContentsBack) {
    TempFolder folder;
    const fs::path path = folder.path() / "nlconfig.inf";
    // The old file is compact (one line of values); the new one, one value per line, is longer.
    // A file size limit between the two lets the old contents fit but not the new ones.
    std::string old = "W\r\n";
    for (int slot = 0; slot < settings::kSlotCount; ++slot) old += "1 ";
    writeBytes(path, old);
    SettingsFile file;
    ASSERT_TRUE(settings::parseSettings(old, file).ok());
    // With 256 slots the old file has 3 + 256 * 2 = 515 bytes and the new one 3 + 256 * 3 = 771.
    // The limit set below, 515 + 32 = 547, lies between them.
    ASSERT_GT(settings::formatSettings(file).size(), old.size() + 64);

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, the write fails
    // with EFBIG instead, which is the error under test.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // Only the soft limit is lowered; with the hard limit unchanged, the old value can be set
    // again without special rights.
    limited.rlim_cur = old.size() + 32;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    settings::SettingsResult result = settings::writeSettingsFile(path, file, old);
    // The limit holds for the whole process, so it is lifted before the checks, which may print or
    // write a report.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(result.status, SettingsStatus::writeFailed);
    EXPECT_EQ(result.osError, EFBIG);
    EXPECT_EQ(readBytes(path), old);
}

TEST(SettingsFile, WriteErrorOfTheDeviceIsReported) {
    SettingsFile file;
    // /dev/full opens normally but refuses every write with ENOSPC. Buffered output may meet that
    // error only when it is flushed, so success must not be reported before then.
    settings::SettingsResult result = settings::writeSettingsFile("/dev/full", file, "");
    EXPECT_EQ(result.status, SettingsStatus::writeFailed);
    EXPECT_EQ(result.osError, ENOSPC);
}

TEST(SettingsFile, GamePathBecomesAHostPath) {
    // nativePath() follows the letter case of a matching folder in the current folder, so this
    // result expects no differently spelled "system" folder where the test runs.
    EXPECT_EQ(settings::nativePath(settings::kGamePath), fs::path("system/nlconfig.inf"));
}

} // namespace
