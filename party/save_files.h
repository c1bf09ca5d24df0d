// The sixteen save slots, their summaries and the file list's cursor file: what a save and a
// load do to the files and to the game state. The file list of the camp menu (and the title's
// continue) calls these and shows the messages they return; putting the party on the field
// and starting the play clock after a load is the caller's part.
//
// A save never costs the player the save that was there before: the slot and the summary
// file are each built beside the old one, flushed to the disk and only then put in its place,
// so a failure or a crash at any moment leaves each file wholly old or wholly new.
#pragma once

#include "data/game_folder.h"
#include "data/pack_codec.h"
#include "data/slot_icon_pack.h"
#include "party/event_flags.h"
#include "party/random_source.h"
#include "party/save_slot_header.h"
#include "party/table_loader.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class GameState;

// The local date and time a save is stamped with.
struct SaveTime {
    int year = 2000; // four digits
    int month = 1, day = 1, hour = 0, minute = 0;
    static SaveTime now();
};

// The file list's place: the slot last chosen and the first of the three boxes shown.
struct FileCursor {
    int32_t slot = 0;
    int32_t firstShown = 0;
};

// The points between the steps of a save, for tests that stop a save there.
enum class SaveStep { PayloadWritten, SlotReplaced, SummariesReplaced };

class SaveFiles {
public:
    static constexpr std::string_view kSummaryPath = kSlotSummaryPath;
    static constexpr std::string_view kCursorPath = "system\\filecursor.sav";
    static constexpr int kSlots = SaveSlotHeader::kSlots;
    static constexpr int kBoxesShown = 3;

    SaveFiles(GameState& state, EventFlags& flags, RandomSource& random, PackCodec& codec,
              const SlotIconPack& icons, GameFolder folder = {});
    virtual ~SaveFiles() = default;

    // "save\dataNN.dat.ico" for slot 0..15.
    static std::string slotPath(int slot);

    struct SaveResult {
        bool slotWritten = false;
        bool summariesWritten = false;
        std::vector<std::string> messages; // Shift-JIS, for the notice box, in order
    };
    // Saves the game into slot 0..15 with the play clock's seconds; the party's place is
    // taken from the field. The summary in the game state shows the new save once the slot
    // file holds it.
    SaveResult save(int slot, int playSeconds, const SaveTime& when = SaveTime::now());

    struct LoadResult {
        bool loaded = false;               // the game state now holds the save (maybe mended)
        bool olderLayout = false;          // the catalogue was rebuilt from the items held
        bool placeUsable = false;          // jump point 32 names a map and spot the field can enter
        std::vector<std::string> messages; // Shift-JIS, for the notice box
        std::vector<std::string> faults;   // what was mended (also on stderr)
    };
    // Loads slot 0..15. A missing slot changes nothing; otherwise a new game is started and
    // the save read over it, a damaged one as far as it goes. The caller then starts the play
    // clock at the saved play time and enters the saved place (jump point 32).
    LoadResult load(int slot);

    // The cursor file: read at start-up (missing: 0, 0), written when the program ends.
    FileCursor readCursor() const;
    bool writeCursor(const FileCursor& cursor) const;

    // The file list's place while the game runs: read from the cursor file at start-up,
    // written back when the program ends.
    FileCursor fileCursor;

    // Called between the steps of a save (tests stop a save there).
    std::function<void(SaveStep)> afterStep;

private:
    void step(SaveStep s) const {
        if (afterStep) afterStep(s);
    }
    SaveSlotHeader summaryOfState(const SaveTime& when) const;

    GameState& state_;
    EventFlags& flags_;
    RandomSource& random_;
    PackCodec& codec_;
    const SlotIconPack& icons_;
    GameFolder folder_;
};

// The summaries as the summary file holds them (2080 bytes).
std::vector<uint8_t>
summaryFileBytes(const std::array<SaveSlotHeader, SaveSlotHeader::kSlots>& summaries);
// "2009/12/05 18:07 にセーブしました。" in Shift-JIS.
std::string saveDateText(const SaveTime& when);
// A cursor the file list can show: slot 0..15 inside the three boxes from the first shown.
FileCursor mendFileCursor(FileCursor cursor);
