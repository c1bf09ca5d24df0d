// Slot icons, and the temporary-file steps of loading tables, maps, scripts and saves: the right
// bytes come out, the player hears about failures, and no temporary file is left behind.
#include "data/data_messages.h"
#include "data/packed_files.h"
#include "tests/data/recording_messages.h"
#include "tests/data/sample_inputs.h"
#include "tests/data/test_files.h"

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

// An icon store whose record k is filled with byte k + 1, so each slot's icon is recognisable.
std::vector<uint8_t> markedIconStore() {
    std::vector<uint8_t> store(SlotIconPack::kStoreSize);
    for (size_t i = 0; i < store.size(); ++i) {
        // Counting from 1 keeps slot 0's icon apart from the zero-filled record left when the
        // store is missing.
        store[i] = static_cast<uint8_t>(i / SlotIconPack::kRecordSize + 1);
    }
    return store;
}

// folder is declared before icons because members are built in that order and icons takes its
// root. The store has to be written before loadIcons reads it. The check is an EXPECT since a
// fatal assertion cannot be used in a constructor.
class SlotIconPackTest : public ::testing::Test {
protected:
    SlotIconPackTest() : icons(GameFolder(folder.root())) {
        folder.write("system/package16.grp", markedIconStore());
        EXPECT_TRUE(icons.loadIcons());
    }
    ScratchFolder folder;
    SlotIconPack icons;
};

// prefixIcon rewrites the file in place: 16 header bytes, the 750-byte icon record, then the old
// contents. With 5 body bytes that makes 766 + 5 = 771.
TEST_F(SlotIconPackTest, PrefixPutsHeaderAndTheSlotsIconInFront) {
    const std::vector<uint8_t> body = {9, 8, 7, 6, 5};
    folder.write("save/data03.dat.ico", body);
    ASSERT_EQ(icons.prefixIcon("save\\data03.dat.ico", 3), 0);

    const auto file = folder.read("save/data03.dat.ico");
    ASSERT_EQ(file.size(), 766u + body.size());
    EXPECT_TRUE(std::equal(SlotIconPack::kIconHeader.begin(), SlotIconPack::kIconHeader.end(),
                           file.begin()));
    EXPECT_EQ(std::count(file.begin() + 16, file.begin() + 766, 4), 750);
    EXPECT_TRUE(std::equal(body.begin(), body.end(), file.begin() + 766));
}

TEST_F(SlotIconPackTest, PrefixRefusesBadSlotsAndMissingFilesWithoutTouchingThem) {
    const std::vector<uint8_t> body = {1, 2, 3};
    folder.write("save/data00.dat.ico", body);
    // Slots run from 0 to 15, so 16 is the first one past the end.
    for (int slot : {16, -1, 1000}) {
        EXPECT_EQ(icons.prefixIcon("save\\data00.dat.ico", slot), 1) << slot;
        EXPECT_EQ(folder.read("save/data00.dat.ico"), body);
    }
    // The slot is valid here, so the missing file alone causes the refusal, and no file holding
    // just an icon may appear.
    EXPECT_EQ(icons.prefixIcon("save\\data01.dat.ico", 1), 1);
    EXPECT_FALSE(folder.exists("save/data01.dat.ico"));
}

// The result tells whether there was a slot file, not whether a body followed the head: 100 bytes
// still give true and an empty output. A file of 800 bytes leaves 800 - 766 = 34.
TEST_F(SlotIconPackTest, StripKeepsWhatFollowsTheIconHead) {
    struct Case {
        const char* name;
        size_t size; // 0 with missing = true: no slot file at all
        bool missing;
        size_t expected;
    };
    const Case cases[] = {
        {"exactly the head", 766, false, 0},
        {"shorter than the head", 100, false, 0},
        {"head and record", 800, false, 34},
        {"no slot file", 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the last case would find the slot file of the case before it. Removing a
        // file that is not there is no error.
        std::filesystem::remove(folder.file("save/slot.ico"));
        if (!c.missing) folder.write("save/slot.ico", sample::noise(c.size));
        EXPECT_EQ(icons.stripIcon("save\\slot.ico", "system\\dsound.drv"), !c.missing);
        const auto body = folder.read("system/dsound.drv");
        // The missing case follows the one that wrote 34 bytes, so the size of 0 expected there
        // also shows that old output is not left to be read.
        ASSERT_EQ(body.size(), c.expected);
        // Skipped for short and absent slot files, where adding 766 would step past the end of the
        // data.
        if (c.expected > 0) {
            EXPECT_TRUE(
                std::equal(body.begin(), body.end(), folder.read("save/slot.ico").begin() + 766));
        }
    }
}

TEST(SlotIconPack, MissingStoreLeavesIconsBlank) {
    ScratchFolder folder;
    SlotIconPack icons{GameFolder(folder.root())};
    EXPECT_FALSE(icons.loadIcons());
    for (int slot = 0; slot < 16; ++slot) {
        const auto r = icons.record(slot);
        EXPECT_EQ(std::count(r.begin(), r.end(), 0), static_cast<long>(r.size()));
    }
}

// Members are built in declaration order: the folder first, then the game folder made from its
// root, and files last because it is handed all the others. messages likewise comes before the
// scrambler, which takes its address.
class PackedFilesTest : public ::testing::Test {
protected:
    PackedFilesTest()
        : game(folder.root()), codec(game), scrambler(game, &messages), icons(game),
          files(codec, scrambler, icons, messages, game) {
        folder.write("system/package16.grp", markedIconStore());
        icons.loadIcons();
    }
    // After every operation only these files may exist.
    void expectOnly(Strings names) {
        // The constructor's icon store is always present, so callers leave it out. Comparing the
        // whole sorted listing catches a left-over file as well as a lost one.
        names.push_back("system/package16.grp");
        std::sort(names.begin(), names.end());
        EXPECT_EQ(folder.listing(), names);
    }
    ScratchFolder folder;
    GameFolder game;
    RecordingMessages messages;
    PackCodec codec;
    DataScrambler scrambler;
    SlotIconPack icons;
    PackedFiles files;
};

TEST_F(PackedFilesTest, TablesAreReadInOrderAndMissingOnesSkipped) {
    // The gap at index 1 shows that a missing table neither stops the later ones nor renumbers
    // them: the enemies still arrive as table 2.
    const char* texts[] = {"items 1 2 3\r\n", nullptr, "enemies 4\r\n", "recipes 5 6\r\n"};
    for (int i = 0; i < 4; ++i) {
        if (texts[i] == nullptr) continue;
        std::vector<uint8_t> bytes(texts[i], texts[i] + std::strlen(texts[i]));
        scrambler.apply(bytes);
        // Drops the seven characters of the folder and its separator, then puts the folder back
        // with a forward slash.
        folder.write(std::string(PackedFiles::kTables[i].substr(7)).insert(0, "system/"), bytes);
    }
    Strings seen;
    files.readPackedTables([&](int table, std::FILE* text) {
        char word[32];
        ASSERT_EQ(std::fscanf(text, "%31s", word), 1);
        seen.push_back(std::to_string(table) + " " + word);
    });
    EXPECT_EQ(seen, (Strings{"0 items", "2 enemies", "3 recipes"}));
    // openText alone leaves system/dllhost.out on disk; after readPackedTables it must be gone.
    expectOnly({"system/joker.orz", "system/scare.orz", "system/spread.orz"});
}

TEST_F(PackedFilesTest, MapsAndScriptsAreReadThroughTemporaryFiles) {
    const auto map = sample::mapFile();
    std::vector<uint8_t> packed;
    codec.compress(map, packed);
    folder.write("map/town.map", packed);
    // CR LF and bytes above 0x7F are included because a script must come back byte for byte, with
    // no line-end conversion as for the tables.
    std::vector<uint8_t> script = {'@', '1', '\r', '\n', 0x82, 0xA0};
    std::vector<uint8_t> flipped = script;
    for (auto& b : flipped) b ^= kFlipByte;
    folder.write("map/town.msc", flipped);

    std::vector<uint8_t> bytes;
    EXPECT_EQ(files.expandAndRead("map\\town.map", PackedFiles::kMapTemp, bytes), kPackOk);
    EXPECT_TRUE(bytes == map);
    EXPECT_TRUE(files.unflipAndRead("map\\town.msc", bytes));
    EXPECT_EQ(bytes, script);
    expectOnly({"map/town.map", "map/town.msc"});

    // A damaged map gives what could be expanded, and still no temporary file.
    packed.resize(packed.size() / 2);
    folder.write("map/town.map", packed);
    EXPECT_EQ(files.expandAndRead("map\\town.map", PackedFiles::kMapTemp, bytes), kPackCorrupt);
    EXPECT_GT(bytes.size(), 0u);
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), map.begin()));
    EXPECT_FALSE(files.unflipAndRead("map\\missing.msc", bytes));
    expectOnly({"map/town.map", "map/town.msc"});

    // The character sheet stays expanded while the game runs.
    folder.write("system/chargrp.png", packed);
    // packed is still the halved stream, so the status is not looked at; what counts is that the
    // expanded file stays on disk.
    files.expandToTemp("system\\chargrp.png", PackedFiles::kCharSheetTemp);
    EXPECT_TRUE(folder.exists("map/9vwk2ju.msc"));
}

// saveSlot compresses the record in save/HaKr8w.drv and puts the icon in front; loadSlot goes the
// other way and leaves the record in that file. The listings show who removes it: saveSlot itself
// after a save, readAndDelete after a load.
TEST_F(PackedFilesTest, SaveThenLoadGivesTheRecordBack) {
    const auto record = sample::saveRecord();
    folder.write("save/HaKr8w.drv", record);
    ASSERT_EQ(files.saveSlot("save\\data05.dat.ico", 5), 0);
    expectOnly({"save/data05.dat.ico"});

    const auto slot = folder.read("save/data05.dat.ico");
    ASSERT_GT(slot.size(), 766u);
    EXPECT_TRUE(std::equal(SlotIconPack::kIconHeader.begin(), SlotIconPack::kIconHeader.end(),
                           slot.begin()));
    EXPECT_EQ(slot[16], 6); // slot 5's icon
    std::vector<uint8_t> packed;
    codec.compress(record, packed);
    // Past the 766-byte head lies the same stream that compressing in memory gives, so the icon
    // step has not altered it.
    EXPECT_TRUE(std::equal(packed.begin(), packed.end(), slot.begin() + 766));

    ASSERT_EQ(files.loadSlot("save\\data05.dat.ico"), kPackOk);
    expectOnly({"save/HaKr8w.drv", "save/data05.dat.ico"});
    std::vector<uint8_t> loaded;
    ASSERT_TRUE(files.readAndDelete(PackedFiles::kSaveRecordTemp, loaded));
    EXPECT_TRUE(loaded == record);
    expectOnly({"save/data05.dat.ico"});
    EXPECT_TRUE(messages.notes.empty());
}

TEST_F(PackedFilesTest, LoadingAMissingOrDamagedSlotTellsThePlayer) {
    EXPECT_EQ(files.loadSlot("save\\data02.dat.ico"), kPackCannotOpen);
    expectOnly({});

    // A slot of nothing but its icon head holds an empty, hence corrupt, stream.
    folder.write("save/data02.dat.ico", std::vector<uint8_t>(766, 1));
    EXPECT_EQ(files.loadSlot("save\\data02.dat.ico"), kPackCorrupt);
    // Unlike a missing slot, a corrupt one leaves the record file behind with whatever could be
    // expanded, here nothing.
    expectOnly({"save/HaKr8w.drv", "save/data02.dat.ico"});
    EXPECT_TRUE(folder.read("save/HaKr8w.drv").empty());
    EXPECT_EQ(messages.notes, (Strings{data_messages::kLoadMissing, data_messages::kLoadCorrupt}));
}

// The first save consumes the record, so the second finds no input and fails while compressing.
// The third has a record again but fails at the icon. The snapshot taken after the first save must
// survive both.
TEST_F(PackedFilesTest, AFailedSaveKeepsTheOldSlotFile) {
    folder.write("save/HaKr8w.drv", sample::saveRecord());
    ASSERT_EQ(files.saveSlot("save\\data07.dat.ico", 7), 0);
    const auto before = folder.read("save/data07.dat.ico");

    // The record was never written: the compression has nothing to read.
    EXPECT_EQ(files.saveSlot("save\\data07.dat.ico", 7), kPackCannotOpen);
    // A slot number with no icon.
    folder.write("save/HaKr8w.drv", sample::saveRecord(99));
    // The same value that prefixIcon returns for a slot out of range.
    EXPECT_EQ(files.saveSlot("save\\data07.dat.ico", 16), 1);

    EXPECT_EQ(folder.read("save/data07.dat.ico"), before);
    // The record written for the last attempt is gone too: a failed save also cleans up its input.
    expectOnly({"save/data07.dat.ico"});
    EXPECT_EQ(messages.notes,
              (Strings{data_messages::kSaveWriteFailed, data_messages::kSaveIconFailed}));
}

} // namespace
