// The persistent blocks in the byte layout of a save payload.
#include "party/persistent_blocks.h"
#include "party_fixture.h"

#include <gtest/gtest.h>

namespace {

using PersistentBlocks = PartyTest;

// Offsets within the blocks (a payload adds its 128-byte header in front).
size_t at(size_t payloadOffset) {
    // Takes payload offsets of 128 or more; a smaller one would wrap round, as size_t is unsigned.
    return payloadOffset - 128;
}

int32_t word32(const std::vector<uint8_t>& b, size_t offset) {
    // Little-endian. The top byte is widened to unsigned before the shift, because a byte of 0x80
    // or more shifted by 24 does not fit an int.
    return static_cast<int32_t>(b[offset] | (b[offset + 1] << 8) | (b[offset + 2] << 16) |
                                (static_cast<uint32_t>(b[offset + 3]) << 24));
}
int16_t word16(const std::vector<uint8_t>& b, size_t offset) {
    return static_cast<int16_t>(b[offset] | (b[offset + 1] << 8));
}

// Mostly the last entry of a block is marked, so a wrong entry size or count moves the value away
// from its expected offset.
TEST_F(PersistentBlocks, EveryBlockSitsWhereTheSavePayloadHasIt) {
    member(1)[kMemberKills] = 12345;
    state.ailments[2].bytes[kAilmentBlind] = 1;
    slot(3, 15) = {777, -5};
    bagAt(255) = {kSword, 9};
    espAt(0) = {kFire, 3};
    state.materials[31].count = 4;
    state.stepTimers[127] = -2;
    state.progress[kMoney] = 70000;
    state.mapMarks[2047] = {53, 10, 20, 1};
    state.jumpPoints[32].mapId = 33;
    std::strcpy(state.jumpPoints[32].name, "here");

    std::vector<uint8_t> b;
    writePersistentBlocks(state, b);
    ASSERT_EQ(b.size(), kPersistentBlockBytes);
    // A member takes 512 bytes, so this is byte 512 + 104 = 616 of the blocks.
    EXPECT_EQ(word32(b, at(128) + 512 + 26 * 4), 12345);     // PartyMember 1, word 26
    EXPECT_EQ(b[at(2176) + 2 * 32 + kAilmentBlind], 1);      // AilmentFlags 2
    // Entry 3 * 16 + 15 = 63 is the last of the 4-byte slots: id first, value two bytes on.
    EXPECT_EQ(word16(b, at(2304) + (3 * 16 + 15) * 4), 777); // position 3, slot 15
    EXPECT_EQ(word16(b, at(2304) + (3 * 16 + 15) * 4 + 2), -5);
    EXPECT_EQ(word16(b, at(2560) + 255 * 4 + 2), 9); // Bag 255 count
    EXPECT_EQ(word16(b, at(3584)), kFire);           // EspStock 0
    EXPECT_EQ(word16(b, at(4608) + 31 * 4 + 2), 4);  // MaterialStock 31
    EXPECT_EQ(word32(b, at(4736) + 127 * 4), -2);    // StepTimers 127
    EXPECT_EQ(word32(b, at(5248)), 70000);           // money
    // A mark is four 16-bit words, with the key at + 0 and the last field at + 6.
    EXPECT_EQ(word16(b, at(5760) + 2047 * 8), 53);   // MapMarks 2047 key
    EXPECT_EQ(word16(b, at(5760) + 2047 * 8 + 6), 1);
    EXPECT_EQ(word32(b, at(22144) + 32 * 72), 33); // JumpPoint 32
    EXPECT_EQ(b[at(22144) + 32 * 72 + 8], 'h');

    ScriptedRandom otherRandom;
    EventFlags otherFlags;
    // The copy has its own flags and random source and gets no newGame, so its contents must come
    // from the bytes read.
    GameState copy(otherFlags, otherRandom);
    ASSERT_TRUE(readPersistentBlocks(copy, b.data(), b.size()));
    std::vector<uint8_t> again;
    writePersistentBlocks(copy, again);
    EXPECT_EQ(again, b);
    // A buffer even one byte short is refused.
    EXPECT_FALSE(readPersistentBlocks(copy, b.data(), b.size() - 1));
}

} // namespace
