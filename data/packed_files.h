// The game's ways of getting at its packed files: each is unpacked into a temporary file with a
// fixed name just before it is read, and the temporary file goes right after (the expanded
// character sheet alone stays while the game runs). One operation at a time, main thread only.
#pragma once

#include "data/data_scrambler.h"
#include "data/game_folder.h"
#include "data/message_sink.h"
#include "data/pack_codec.h"
#include "data/slot_icon_pack.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string_view>
#include <vector>

class PackedFiles {
public:
    // The master tables, in the order the start-up load reads them: items, map names, enemies,
    // crafting recipes.
    static constexpr std::array<std::string_view, 4> kTables = {
        "system\\joker.orz", "system\\filter.orz", "system\\spread.orz", "system\\scare.orz"};
    static constexpr std::string_view kMapTemp = "map\\u8wh4kf.map";
    static constexpr std::string_view kScriptTemp = "system\\ddraw9x.ocx";
    static constexpr std::string_view kCharSheetTemp = "map\\9vwk2ju.msc";
    static constexpr std::string_view kSaveRecordTemp = "save\\HaKr8w.drv";
    static constexpr std::string_view kSlotBodyTemp = "system\\dsound.drv";
    // A save is built here and only then put in place of the slot file, so a failed save never
    // costs the player the save that was in the slot before.
    static constexpr std::string_view kSlotStaging = "save\\HaKr8w.new";

    PackedFiles(PackCodec& codec, const DataScrambler& scrambler, const SlotIconPack& icons,
                MessageSink& messages, GameFolder folder = {});
    virtual ~PackedFiles() = default;

    // Start-up load: hands each table that could be unpacked to the reader (as text, rewound),
    // with its index in kTables; missing tables are skipped. The temporary text is gone after.
    using TableReader = std::function<void(int table, std::FILE* text)>;
    void readPackedTables(const TableReader& reader);

    // Map loading: expands a compressed file through the temporary `temp`, reads it into
    // `bytes` and deletes the temporary file. The status is the codec's (what was expanded
    // before a corrupt stream is still returned).
    PackStatus expandAndRead(std::string_view packedPath, std::string_view temp,
                             std::vector<uint8_t>& bytes);
    // Field start-up: expands a compressed file to `temp` and keeps it there.
    PackStatus expandToTemp(std::string_view packedPath, std::string_view temp);
    // Map loading: unflips a script through kScriptTemp into `bytes`; false when it is missing.
    bool unflipAndRead(std::string_view scriptPath, std::vector<uint8_t>& bytes);

    // Saving, after the raw record was written to kSaveRecordTemp: compresses it, puts the
    // slot's icon in front and replaces the slot file. Failures are told to the player and
    // leave the old slot file as it was. 0 on success, otherwise the codec's status or 1 when
    // the icon step failed.
    int saveSlot(std::string_view slotPath, int slot);

    // Loading: strips the icon head and expands the record into kSaveRecordTemp, which the
    // caller reads and deletes. -1 (no save there; nothing is left behind) and 573 (damaged:
    // what could be expanded is in kSaveRecordTemp) are told to the player.
    PackStatus loadSlot(std::string_view slotPath);

    // Reads a whole temporary file into `bytes` and deletes it; false when it cannot be read.
    bool readAndDelete(std::string_view temp, std::vector<uint8_t>& bytes);

private:
    PackCodec& codec_;
    const DataScrambler& scrambler_;
    const SlotIconPack& icons_;
    MessageSink& messages_;
    GameFolder folder_;
};
