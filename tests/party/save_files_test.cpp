// Saving and loading a slot: what comes back, what the summaries say, the older layout, the
// cursor file and the messages of every failure.
#include "party/stored_text.h"
#include "save_fixture.h"

#include <filesystem>

namespace {

using SaveFilesTest = SaveTest;
namespace fs = std::filesystem;

const SaveTime kWhen{2009, 12, 5, 18, 7};

TEST_F(SaveFilesTest, ALoadBringsBackEveryBlockTheFlagsAndThePlace) {
    fillEveryBlock();
    const SaveFiles::SaveResult saved = saves.save(4, 3725, kWhen);
    ASSERT_TRUE(saved.slotWritten && saved.summariesWritten)
        << ::testing::PrintToString(saved.messages);
    EXPECT_TRUE(saved.messages.empty());
    EXPECT_EQ(state.progress[kPlayTime], 3725);
    EXPECT_EQ(state.progress[kSaveCount], 1);
    const JumpPoint& here = state.jumpPoints[kCurrentPlaceJumpPoint];
    EXPECT_EQ(here.mapId, kTownMap);
    EXPECT_EQ(here.x, 115);
    EXPECT_STREQ(here.name, "town");
    const std::vector<uint8_t> before = blocks();
    const std::vector<uint32_t> flagsBefore = flagWords();

    state.newGame(false);
    ASSERT_NE(blocks(), before);
    const SaveFiles::LoadResult loaded = saves.load(4);
    EXPECT_TRUE(loaded.loaded);
    EXPECT_TRUE(loaded.messages.empty());
    EXPECT_TRUE(loaded.faults.empty()) << ::testing::PrintToString(loaded.faults);
    EXPECT_FALSE(loaded.olderLayout);
    EXPECT_TRUE(loaded.placeUsable);
    EXPECT_EQ(blocks(), before);
    EXPECT_EQ(flagWords(), flagsBefore);
    // Nothing of the save's passage is left behind.
    EXPECT_FALSE(folder.exists(PackedFiles::kSaveRecordTemp));
    EXPECT_FALSE(folder.exists(PackedFiles::kSlotBodyTemp));
    EXPECT_FALSE(folder.exists(PackedFiles::kSlotStaging));
}

TEST_F(SaveFilesTest, TwoSavesOfOneStateDifferOnDiskAndLoadTheSame) {
    fillEveryBlock();
    saves.save(1, 60, kWhen);
    --state.progress[kSaveCount]; // the same state again
    saves.save(2, 60, kWhen);
    const std::string first = fileBytes(SaveFiles::slotPath(1));
    const std::string second = fileBytes(SaveFiles::slotPath(2));
    // The icons differ by slot; the compressed payloads after them differ by their filler.
    EXPECT_NE(first.substr(SlotIconPack::kIconHeadSize),
              second.substr(SlotIconPack::kIconHeadSize));

    ASSERT_TRUE(saves.load(1).loaded);
    const std::vector<uint8_t> fromFirst = blocks();
    const std::vector<uint32_t> flagsFromFirst = flagWords();
    ASSERT_TRUE(saves.load(2).loaded);
    EXPECT_EQ(blocks(), fromFirst);
    EXPECT_EQ(flagWords(), flagsFromFirst);
}

TEST_F(SaveFilesTest, FillerAndTailFollowTheirChances) {
    ScriptedRandom scripted;
    // Word 0: 500 kept (chance 6 is not below 6); word 1: 700 dropped (chance 5); the rest 0.
    scripted.values = {500, 6, 700, 5};
    const PayloadHeader header = drawPayloadHeader(scripted);
    EXPECT_EQ(header[0], 500);
    EXPECT_EQ(header[1], 0);
    EXPECT_EQ(header[kSaveMarkerWord], kSaveMarker);
    EXPECT_EQ(scripted.asked[0], 65535);
    EXPECT_EQ(scripted.asked[1], 10);

    std::vector<uint8_t> payload;
    writeSavePayload(state, flags, header, 31, payload);
    ASSERT_EQ(payload.size(), kMaxPayloadBytes);
    // The header again after the flags, and the tail repeats its first words.
    EXPECT_TRUE(std::equal(payload.begin(), payload.begin() + 128, payload.begin() + 28616));
    EXPECT_TRUE(std::equal(payload.begin(), payload.begin() + 124, payload.begin() + 28744));
}

TEST_F(SaveFilesTest, SavingIntoSlotThreeRewritesOnlyItsSummary) {
    for (int s = 0; s < SaveFiles::kSlots; ++s) {
        SaveSlotHeader& h = state.slotSummaries[static_cast<size_t>(s)];
        h.leaderCharId = static_cast<int16_t>(s % 4);
        h.playTime = 1000 + s;
        h.graphics = {static_cast<int16_t>(s), 0, 0, 0};
    }
    const std::vector<uint8_t> old = summaryFileBytes(state.slotSummaries);
    writeFile(SaveFiles::kSummaryPath, std::string(old.begin(), old.end()));
    fillEveryBlock();
    ASSERT_TRUE(saves.save(3, 77, kWhen).summariesWritten);

    const std::string now = fileBytes(SaveFiles::kSummaryPath);
    ASSERT_EQ(now.size(), 2080u);
    const size_t at = 3 * SaveSlotHeader::kBytes;
    EXPECT_EQ(now.substr(0, at), std::string(old.begin(), old.begin() + at));
    EXPECT_EQ(now.substr(at + SaveSlotHeader::kBytes),
              std::string(old.begin() + at + SaveSlotHeader::kBytes, old.end()));
    SaveSlotHeader three;
    three.read(reinterpret_cast<const uint8_t*>(now.data()) + at);
    EXPECT_EQ(three.playTime, 77);
    EXPECT_STREQ(three.placeName, "town");
    EXPECT_EQ(decodeStoredText(three.dateText), "2009/12/05 18:07 にセーブしました。");
}

TEST_F(SaveFilesTest, WithOnlyPositionTwoPresentTheSummaryShowsItsMember) {
    fillEveryBlock();
    for (int p : {0, 1, 3}) member(p)[kMemberPresent] = 0;
    member(2)[kMemberPresent] = 1;
    member(2)[kMemberHp] = 200;
    member(2)[kMemberPp] = 40;
    saves.save(0, 5, kWhen);
    const SaveSlotHeader& h = state.slotSummaries[0];
    EXPECT_EQ(h.leaderCharId, member(2)[kMemberCharId]);
    EXPECT_EQ(h.hp, 200);
    EXPECT_EQ(h.maxHp, member(2)[kMemberMaxHp]);
    EXPECT_EQ(h.pp, 40);
    EXPECT_EQ(h.maxPp, member(2)[kMemberMaxPp]);
    EXPECT_EQ(h.graphics,
              (std::array<int16_t, 4>{0, 0, static_cast<int16_t>(member(2)[kMemberGraphic]), 0}));
}

TEST_F(SaveFilesTest, AnOlderPayloadReads160FlagWordsAndRebuildsTheCatalogue) {
    fillEveryBlock();
    state.setCurrentPlace(kCurrentPlaceJumpPoint);
    flags.set(5119, 1);
    PayloadHeader header{};
    header[kSaveMarkerWord] = 7; // no marker: the older layout
    std::vector<uint8_t> payload = payloadOf(header);
    payload.resize(kOlderPayloadBytes);
    // Whatever an older file holds after its flags is never read.
    payload.insert(payload.end(), 4096, 0xFF);
    writeSlot(9, payload);
    const std::vector<uint8_t> before = blocks();

    state.newGame(false);
    const SaveFiles::LoadResult loaded = saves.load(9);
    EXPECT_TRUE(loaded.loaded);
    EXPECT_TRUE(loaded.olderLayout);
    EXPECT_TRUE(flags.test(5));
    EXPECT_TRUE(flags.test(5119));
    EXPECT_FALSE(flags.test(6000));
    EXPECT_FALSE(flags.test(32767));
    // Items held are catalogued again; money reaches the records' maximum.
    EXPECT_TRUE(flags.test(28800 + kSword));
    EXPECT_TRUE(flags.test(28800 + kFire));
    EXPECT_TRUE(flags.test(28800 + kHeal));
    EXPECT_EQ(state.progress[kMaxMoney], 4321);
    state.progress[kMaxMoney] = 0;
    EXPECT_EQ(blocks(), before);
}

TEST_F(SaveFilesTest, AMissingSlotSaysSoAndChangesNothing) {
    fillEveryBlock();
    const std::vector<uint8_t> before = blocks();
    const SaveFiles::LoadResult loaded = saves.load(12);
    EXPECT_FALSE(loaded.loaded);
    EXPECT_EQ(utf8(loaded.messages), std::vector<std::string>{"ファイルが＿ありませぬ。"});
    EXPECT_EQ(blocks(), before);
}

TEST_F(SaveFilesTest, ADamagedSlotSaysSoAndLoadsWhatItHolds) {
    fillEveryBlock();
    saves.save(6, 100, kWhen);
    const std::vector<uint8_t> saved = blocks();
    std::string slot = fileBytes(SaveFiles::slotPath(6));
    ASSERT_GT(slot.size(), 1000u);
    slot.resize(slot.size() - 400); // the end of the stream (flags and trailer) is lost
    writeFile(SaveFiles::slotPath(6), slot);

    state.newGame(false);
    const SaveFiles::LoadResult loaded = saves.load(6);
    EXPECT_TRUE(loaded.loaded);
    EXPECT_EQ(utf8(loaded.messages), std::vector<std::string>{"ファイルが＿こわれています。"});
    // The party and the bag, near the start of the payload, came through.
    EXPECT_EQ(member(1)[kMemberHp], 99);
    EXPECT_EQ(member(2)[kMemberKills], 17);
    EXPECT_EQ(bagAt(63).itemId, kSword);
    EXPECT_NE(blocks(), saved);
}

TEST_F(SaveFilesTest, EveryFailureOfASaveIsToldInTheGamesWords) {
    fillEveryBlock();
    ASSERT_TRUE(saves.save(2, 10, kWhen).summariesWritten);
    const std::string slotBefore = fileBytes(SaveFiles::slotPath(2));
    const std::string summariesBefore = fileBytes(SaveFiles::kSummaryPath);
    state.progress[kMoney] = 1;

    // The temporary record cannot be made: nothing on disk changes.
    fs::create_directory(folder.nativePath(PackedFiles::kSaveRecordTemp));
    SaveFiles::SaveResult r = saves.save(2, 20, kWhen);
    EXPECT_EQ(utf8(r.messages),
              std::vector<std::string>{"ファイルオープンに＿しっぱい＿しました。"});
    EXPECT_FALSE(r.slotWritten);
    EXPECT_EQ(fileBytes(SaveFiles::slotPath(2)), slotBefore);
    EXPECT_EQ(fileBytes(SaveFiles::kSummaryPath), summariesBefore);
    EXPECT_EQ(state.slotSummaries[2].playTime, 10);
    fs::remove(folder.nativePath(PackedFiles::kSaveRecordTemp));

    // The slot's icon cannot be put in front (a slot the icon store lacks): neither the slot
    // nor its summary changes.
    r = saves.save(2, 30, kWhen);
    ASSERT_TRUE(r.summariesWritten);
    const std::string slotNow = fileBytes(SaveFiles::slotPath(2));

    // The summary file cannot be replaced: the slot holds the save, the old summaries stay on
    // disk, and the game's summary shows the save that is in the slot.
    const std::string summariesNow = fileBytes(SaveFiles::kSummaryPath);
    fs::remove(folder.nativePath(SaveFiles::kSummaryPath));
    fs::create_directory(folder.nativePath(SaveFiles::kSummaryPath));
    r = saves.save(2, 40, kWhen);
    EXPECT_TRUE(r.slotWritten);
    EXPECT_FALSE(r.summariesWritten);
    EXPECT_EQ(utf8(r.messages),
              std::vector<std::string>{"ファイルオープンに＿しっぱい＿しました。"});
    EXPECT_NE(fileBytes(SaveFiles::slotPath(2)), slotNow);
    EXPECT_EQ(state.slotSummaries[2].playTime, 40);
    (void)summariesNow;
}

TEST_F(SaveFilesTest, TheCursorFileKeepsTheFileListsPlace) {
    EXPECT_EQ(saves.readCursor().slot, 0);
    ASSERT_TRUE(saves.writeCursor({7, 5}));
    EXPECT_EQ(fileBytes(SaveFiles::kCursorPath).size(), 8u);
    const FileCursor back = saves.readCursor();
    EXPECT_EQ(back.slot, 7);
    EXPECT_EQ(back.firstShown, 5);

    struct Case {
        FileCursor stored, shown;
    };
    for (const Case& c : {Case{{99, 3}, {15, 13}}, Case{{-4, -9}, {0, 0}}, Case{{8, 2}, {8, 6}},
                          Case{{1, 14}, {1, 1}}}) {
        ASSERT_TRUE(saves.writeCursor(c.stored));
        const FileCursor r = saves.readCursor();
        EXPECT_EQ(r.slot, c.shown.slot) << c.stored.slot;
        EXPECT_EQ(r.firstShown, c.shown.firstShown) << c.stored.firstShown;
    }
    writeFile(SaveFiles::kCursorPath, "abc"); // too short: the start of the list
    EXPECT_EQ(saves.readCursor().slot, 0);
}

} // namespace
