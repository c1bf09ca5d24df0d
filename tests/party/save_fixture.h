// A game state with every persistent block in use, a scratch game folder with save\ and
// system\, and the save files over them.
#pragma once

#include "data/data_scrambler.h"
#include "data/packed_files.h"
#include "party/persistent_blocks.h"
#include "party/save_files.h"
#include "party/save_payload.h"
#include "party_fixture.h"
#include "tests/support/unique_temp_folder.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Maps the fixture's map list can enter.
constexpr int kTownMap = 33;
// fillEveryBlock() makes this the target of a jump point while the party stands on the other map,
// so the two saved map numbers differ.
constexpr int kCaveMap = 7;

class SaveTest : public PartyTest {
protected:
    // Members are built from top to bottom: scratch gives folder its path, and folder, codec,
    // icons and saveRandom must be built before saves receives them. Reordering these lines would
    // hand out unbuilt objects.
    UniqueTempFolder scratch{"saves"};
    GameFolder folder{scratch.path().string()};
    PackCodec codec{folder};
    SlotIconPack icons{folder};
    // The fixed seed makes the drawn headers repeatable. payloadOf() draws from the generator that
    // saves also holds, so adding a call can shift later draws.
    SeededRandom saveRandom{11};
    SaveFiles saves{state, flags, saveRandom, codec, icons, folder};

    // The folders have to be made here because opening a file for writing does not create its
    // parent folder.
    void SetUp() override {
        PartyTest::SetUp();
        std::filesystem::create_directories(scratch / "save");
        std::filesystem::create_directories(scratch / "system");
        nameMap(kTownMap, "town.map");
        nameMap(kCaveMap, "cave.map");
    }

    // The whole entry is zeroed first, so a shorter name leaves no tail of an older one, and the
    // zeros end the string. The name must be shorter than the entry.
    void nameMap(int map, const char* file) {
        auto& text = state.texts[static_cast<size_t>(map)];
        text.fill(0);
        std::memcpy(text.data(), file, std::strlen(file));
    }

    // Something in every block, and the party standing in the town.
    void fillEveryBlock() {
        member(1)[kMemberPresent] = 1;
        member(1)[kMemberHp] = 99;
        member(2)[kMemberKills] = 17;
        member(3)[kMemberPresent] = 1;
        state.ailments[1].bytes[kAilmentPoisoned] = 1;
        slot(1, 5) = {kKnife, 7};
        bagAt(0) = {kPotion, 2};
        bagAt(63) = {kSword, 25};
        espAt(0) = {kFire, 3};
        // A count of 0 still belongs to a stocked ability; empty entries hold -1.
        espAt(200) = {kHeal, 0};
        state.materials[5].count = 9;
        state.stepTimers[40] = 1234;
        state.progress[kMoney] = 4321;
        state.progress[kSteps] = 800;
        state.progress[kMapId] = kTownMap;
        state.progress[kStepsToEncounter] = 31;
        state.progress[kBattles] = 12;
        state.markMap(400, 200, kTownMap, 1);
        state.jumpPoints[3] = {kCaveMap, 10, 20, "cave"};
        state.progress[kJumpSlotsMax] = 4;
        flags.set(5, 1);
        flags.set(6000, 1);
        flags.set(32767, 1);
        field.x = 115;
        field.y = 132;
        field.place = "town";
    }

    // Flattens the blocks to bytes so that two states can be compared with one vector comparison.
    std::vector<uint8_t> blocks() const {
        std::vector<uint8_t> out;
        writePersistentBlocks(state, out);
        return out;
    }
    std::vector<uint32_t> flagWords() const {
        std::vector<uint32_t> out;
        for (int i = 0; i < EventFlags::kWordCount; ++i) out.push_back(flags.word(i));
        return out;
    }

    // Binary mode keeps every byte as stored. A file that cannot be opened gives an empty string,
    // just like an empty file.
    std::string fileBytes(std::string_view gamePath) const {
        std::ifstream in(folder.nativePath(gamePath), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void writeFile(std::string_view gamePath, const std::string& bytes) const {
        std::ofstream(folder.nativePath(gamePath), std::ios::binary) << bytes;
    }

    // A slot file holding exactly this payload, wrapped as the game wraps one.
    void writeSlot(int slot, const std::vector<uint8_t>& payload) {
        // saveSlot() receives only a path and a slot number, so the payload has to lie in the
        // temporary record before it is called.
        writeFile(PackedFiles::kSaveRecordTemp, std::string(payload.begin(), payload.end()));
        SilentMessages quiet;
        DataScrambler scrambler(folder);
        PackedFiles packed(codec, scrambler, icons, quiet, folder);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(packed.saveSlot(SaveFiles::slotPath(slot), slot), 0);
    }
    // The payload of a state as a save of it would hold, without the random tail.
    std::vector<uint8_t> payloadOf() { return payloadOf(drawPayloadHeader(saveRandom)); }
    // Passing one header to two calls keeps it equal in both payloads, while the overload above
    // draws a new one each time.
    std::vector<uint8_t> payloadOf(const PayloadHeader& header) {
        std::vector<uint8_t> out;
        writeSavePayload(state, flags, header, 0, out);
        return out;
    }

    static std::vector<std::string> utf8(const std::vector<std::string>& sjis) {
        std::vector<std::string> out;
        for (const std::string& s : sjis) out.push_back(sjisToUtf8(s));
        return out;
    }
};
