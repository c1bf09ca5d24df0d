// Saving and loading a slot, the summary file and the cursor file.
#include "party/save_files.h"

#include "data/data_messages.h"
#include "data/message_sink.h"
#include "data/packed_files.h"
#include "party/game_state.h"
#include "party/loaded_state_checks.h"
#include "party/save_payload.h"
#include "platform/byte_stream.h"
#include "platform/file_replacement.h"
#include "platform/service.h"
#include "ui/message_system.h"
#include "ui/sjis.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

// Collects what the packed-file steps tell the player, for the caller to show.
class CollectedMessages final : public MessageSink {
public:
    // Keeps a reference to the caller's list, which must outlive this object. In save and load it
    // is the message list of the result being built.
    explicit CollectedMessages(std::vector<std::string>& out) : out_(out) {}
    void notify(const char* text) override { out_.emplace_back(text); }
    // Log lines are dropped; only notifications reach the player.
    void printLog(const char*) override {}

private:
    std::vector<std::string>& out_;
};

// Guards both the file name and the index into the slot summaries.
bool validSlot(int slot) {
    return slot >= 0 && slot < SaveFiles::kSlots;
}

// Writes the whole payload to the temporary record file; false with errno's reason.
bool writeRecord(const GameFolder& folder, const std::vector<uint8_t>& payload, bool& opened,
                 std::string& reason) {
    std::FILE* f = folder.open(PackedFiles::kSaveRecordTemp, "wb");
    // Tells the caller whether opening or writing failed, as the player gets a different message
    // for each.
    opened = f != nullptr;
    if (f == nullptr) {
        reason = std::strerror(errno);
        return false;
    }
    // Cleared so that an old error number is not reported as the reason for a short write. If the
    // library sets none, EIO stands in below.
    errno = 0;
    bool ok = std::fwrite(payload.data(), 1, payload.size(), f) == payload.size();
    // The flush comes first in the condition so that it runs even after a short write. Buffered
    // bytes may fail only here.
    ok = std::fflush(f) == 0 && ok;
    if (!ok) reason = std::strerror(errno != 0 ? errno : EIO);
    // The file is closed in either case, but a close error becomes the reason only when nothing
    // failed before it.
    if (std::fclose(f) != 0 && ok) {
        reason = std::strerror(errno);
        ok = false;
    }
    return ok;
}

void reportSave(std::string_view path, const std::string& what) {
    std::fprintf(stderr, "nightlark: %s: %s\n", std::string(path).c_str(), what.c_str());
}

} // namespace

SaveTime SaveTime::now() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // The C library counts years from 1900 and months from 0, hence the two additions.
    return {1900 + local.tm_year, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

std::string saveDateText(const SaveTime& when) {
    char date[40];
    // The remainders keep each field to two digits: 2024 gives 24, and the added 100 keeps a
    // negative year from printing a minus sign.
    std::snprintf(date, sizeof date, "20%02d/%02d/%02d %02d:%02d", ((when.year % 100) + 100) % 100,
                  when.month % 100, when.day % 100, when.hour % 100, when.minute % 100);
    // The date is plain ASCII, so it can be joined to Shift-JIS text without conversion.
    return date + toSjis(" にセーブしました。");
}

// The records stand one after another in slot order, so slot i begins at i times kBytes.
std::vector<uint8_t>
summaryFileBytes(const std::array<SaveSlotHeader, SaveSlotHeader::kSlots>& summaries) {
    std::vector<uint8_t> bytes(SaveSlotHeader::kBytes * summaries.size());
    for (size_t i = 0; i < summaries.size(); ++i)
        summaries[i].write(bytes.data() + i * SaveSlotHeader::kBytes);
    return bytes;
}

FileCursor mendFileCursor(FileCursor cursor) {
    cursor.slot = std::clamp(cursor.slot, 0, SaveFiles::kSlots - 1);
    cursor.firstShown =
        std::clamp(cursor.firstShown, 0, SaveFiles::kSlots - SaveFiles::kBoxesShown);
    // The second clamp moves the window so that the chosen slot is among the boxes shown: slot 0
    // forces firstShown to 0. Since slot was clamped first, the result also stays within the range
    // of the first clamp.
    cursor.firstShown =
        std::clamp(cursor.firstShown, cursor.slot - SaveFiles::kBoxesShown + 1, cursor.slot);
    return cursor;
}

SaveFiles::SaveFiles(GameState& state, EventFlags& flags, RandomSource& random, PackCodec& codec,
                     const SlotIconPack& icons, GameFolder folder)
    : state_(state), flags_(flags), random_(random), codec_(codec), icons_(icons),
      folder_(std::move(folder)) {}

// Slot 5 gives save\data05.dat.ico.
std::string SaveFiles::slotPath(int slot) {
    char path[32];
    std::snprintf(path, sizeof path, "save\\data%02d.dat.ico", slot);
    return path;
}

// Builds the summary from the state as it stands, so save must have set the current place and play
// time before calling it.
SaveSlotHeader SaveFiles::summaryOfState(const SaveTime& when) const {
    SaveSlotHeader h;
    // The leader is the first position that holds a member. With none, the header keeps its
    // initial values for these fields.
    const auto leader = std::find_if(state_.members.begin(), state_.members.end(),
                                     [](const PartyMember& m) { return m.present(); });
    if (leader != state_.members.end()) {
        const PartyMember& m = *leader;
        h.leaderCharId = static_cast<int16_t>(m[kMemberCharId]);
        h.hp = m[kMemberHp];
        h.maxHp = m[kMemberMaxHp];
        h.pp = m[kMemberPp];
        h.maxPp = m[kMemberMaxPp];
    }
    h.playTime = state_.progress[kPlayTime];
    const JumpPoint& here = state_.jumpPoints[kCurrentPlaceJumpPoint];
    // Copies the full width of the header's field, and the next line ends the text even if the
    // name filled it.
    std::memcpy(h.placeName, here.name, sizeof h.placeName);
    h.placeName[sizeof h.placeName - 1] = 0;
    for (size_t p = 0; p < state_.members.size(); ++p) {
        const PartyMember& m = state_.members[p];
        h.graphics[p] = static_cast<int16_t>(m.present() ? m[kMemberGraphic] : 0);
    }
    // The date goes into stored text form the way every message does: through the buffer
    // (a buffer of its own where the game's is not installed: tools, benchmarks).
    MessageSystem fallback;
    MessageSystem* messages = Service<MessageSystem>::tryGet();
    if (messages == nullptr) messages = &fallback;
    // Clearing first keeps a message already in the shared buffer out of the date text.
    messages->clearMessage();
    messages->appendText(saveDateText(when).c_str());
    messages->takeMessage(h.dateText, sizeof h.dateText);
    return h;
}

// Updates the state, writes the payload to a temporary record, lets PackedFiles turn that into the
// slot file, and rewrites the summary file last. Each stage starts only when the one before it
// succeeded, so slotWritten and summariesWritten tell how far a save came. An invalid slot returns
// before anything is touched.
SaveFiles::SaveResult SaveFiles::save(int slot, int playSeconds, const SaveTime& when) {
    SaveResult result;
    if (!validSlot(slot)) return result;
    // The header is drawn before the tail length below; a seeded or scripted source gives the same
    // file only while this order is kept.
    const PayloadHeader header = drawPayloadHeader(random_);
    // Place, play time and save count are set before the payload is written, because they are part
    // of it.
    state_.setCurrentPlace(kCurrentPlaceJumpPoint);
    state_.progress[kPlayTime] = std::clamp(playSeconds, 0, kMaxSavedPlaySeconds);
    ++state_.progress[kSaveCount];

    std::vector<uint8_t> payload;
    writeSavePayload(state_, flags_, header, random_.random(kMaxTailWords), payload);
    bool opened = false;
    std::string reason;
    if (!writeRecord(folder_, payload, opened, reason)) {
        reportSave(PackedFiles::kSaveRecordTemp, "the save could not be written: " + reason);
        // The slot file has not been touched yet, so removing the partial record is all the
        // tidying needed.
        folder_.remove(PackedFiles::kSaveRecordTemp);
        result.messages.emplace_back(opened ? data_messages::kSaveWriteFailed
                                            : data_messages::kFileOpenFailed);
        return result;
    }
    step(SaveStep::PayloadWritten);

    // Compressed, with the slot's icon in front, built beside the old slot file and put in
    // its place. When that fails the old save stays, and so does its summary.
    const std::string path = slotPath(slot);
    CollectedMessages told(result.messages);
    const DataScrambler scrambler(folder_); // the packed files want one; slots do not use it
    PackedFiles packed(codec_, scrambler, icons_, told, folder_);
    // The reason is already in result.messages, put there through the collector.
    if (packed.saveSlot(path, slot) != 0) return result;
    result.slotWritten = true;
    // Taken only now, so that the summary in memory does not describe a save that failed to reach
    // its file.
    state_.slotSummaries[static_cast<size_t>(slot)] = summaryOfState(when);
    step(SaveStep::SlotReplaced);

    const std::vector<uint8_t> bytes = summaryFileBytes(state_.slotSummaries);
    // A failure here leaves slotWritten true: the slot itself is saved and only the summary file
    // is behind.
    if (!replaceFileWith(folder_.nativePath(kSummaryPath), bytes.data(), bytes.size(), reason)) {
        reportSave(kSummaryPath, "the summaries could not be written: " + reason);
        result.messages.emplace_back(data_messages::kFileOpenFailed);
        return result;
    }
    result.summariesWritten = true;
    step(SaveStep::SummariesReplaced);
    return result;
}

// Unpacks the slot into the temporary record, reads that into a fresh state and mends the result.
// The running game's state is left alone until the record is in memory, so a missing or unreadable
// save does not disturb it.
SaveFiles::LoadResult SaveFiles::load(int slot) {
    LoadResult result;
    if (!validSlot(slot)) return result;
    const std::string path = slotPath(slot);
    CollectedMessages told(result.messages);
    const DataScrambler scrambler(folder_);
    PackedFiles packed(codec_, scrambler, icons_, told, folder_);
    const PackStatus status = packed.loadSlot(path);
    if (status == kPackCannotOpen) return result; // told: there is no save there
    std::vector<uint8_t> payload;
    if (!packed.readAndDelete(PackedFiles::kSaveRecordTemp, payload)) {
        result.messages.emplace_back(data_messages::kFileOpenFailed);
        return result;
    }

    // Starting from a new game gives sensible values to whatever a short payload does not reach,
    // instead of leftovers from the game played before.
    state_.newGame(false);
    const PayloadReading reading = readSavePayload(payload, state_, flags_);
    if (!reading.complete) result.faults.emplace_back("the save ends early; the rest is new");
    // Asked before the mending, which also sets -1 for a place that cannot be entered and notes
    // that as a fault of its own.
    if (state_.jumpPoints[kCurrentPlaceJumpPoint].mapId == -1)
        result.faults.emplace_back("the save holds no place to stand");
    for (const std::string& fault : mendLoadedState(state_)) result.faults.push_back(fault);
    for (const std::string& fault : result.faults) reportSave(path, fault);
    result.olderLayout = !reading.currentLayout;
    // Runs after the mending, so the catalogue is brought up to date from ids and counts already
    // in range.
    if (result.olderLayout) state_.updateCatalogue();
    // Covers both a place that was absent and one the mending rejected. The load still counts as
    // done, so callers must look at this flag before entering the map.
    result.placeUsable = state_.jumpPoints[kCurrentPlaceJumpPoint].mapId != -1;
    result.loaded = true;
    return result;
}

// An absent, unreadable or too short file gives the default cursor. The values read are fitted to
// the slot list before use, so a damaged file cannot point outside it.
FileCursor SaveFiles::readCursor() const {
    FileCursor cursor;
    std::vector<uint8_t> bytes;
    std::string reason;
    if (folder_.readWhole(kCursorPath, 64, bytes, reason) != WholeFileRead::Ok) return cursor;
    ByteReader reader(bytes);
    cursor.slot = reader.i32();
    cursor.firstShown = reader.i32();
    if (!reader.ok()) return {};
    return mendFileCursor(cursor);
}

// Stores the two numbers as given, in the order readCursor takes them; fitting them to the list is
// left to the reading side.
bool SaveFiles::writeCursor(const FileCursor& cursor) const {
    ByteWriter writer;
    writer.i32(cursor.slot);
    writer.i32(cursor.firstShown);
    std::string reason;
    if (replaceFileWith(folder_.nativePath(kCursorPath), writer.data().data(), writer.size(),
                        reason))
        return true;
    reportSave(kCursorPath, "could not be written: " + reason);
    return false;
}
