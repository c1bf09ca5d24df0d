// Unpacking the game's packed files through their temporary files, and the save slot steps.
#include "data/packed_files.h"

#include "data/data_messages.h"
#include "platform/file_replacement.h"

#include <cstdio>
#include <string>

// Moves data between packed files and memory by way of short-lived temporary files, with the
// codec, scrambler and icon pack doing the conversions. Loading code expands or unflips into a
// temporary, which readAndDelete then drains into a byte vector. Saving runs the other way:
// compress into a staging file, prefix the icon, read the result back and hand the bytes to
// replaceFileWith. The temporaries have fixed names, so one operation has to finish before another
// uses the same name.
PackedFiles::PackedFiles(PackCodec& codec, const DataScrambler& scrambler,
                         const SlotIconPack& icons, MessageSink& messages, GameFolder folder)
    : codec_(codec), scrambler_(scrambler), icons_(icons), messages_(messages),
      folder_(std::move(folder)) {}

void PackedFiles::readPackedTables(const TableReader& reader) {
    for (size_t i = 0; i < kTables.size(); ++i) {
        TextFile text = scrambler_.openText(kTables[i]);
        if (!text) continue;
        // The reader is promised text from its first byte, so the position is reset whatever
        // openText left it at.
        std::rewind(text.get());
        reader(static_cast<int>(i), text.get());
    }
    folder_.remove(DataScrambler::kTextTemp);
}

// The temporary is removed on failure too, and `bytes` then holds whatever was read before the
// error.
bool PackedFiles::readAndDelete(std::string_view temp, std::vector<uint8_t>& bytes) {
    bytes.clear();
    std::FILE* f = folder_.open(temp, "rb");
    bool ok = f != nullptr;
    if (ok) {
        uint8_t block[8192];
        for (;;) {
            const size_t n = std::fread(block, 1, sizeof block, f);
            // Zero means either end of file or a read error; ferror below tells them apart. A
            // 10000-byte file gives 8192, then 1808, then 0.
            if (n == 0) break;
            bytes.insert(bytes.end(), block, block + n);
        }
        ok = !std::ferror(f);
        std::fclose(f);
    }
    folder_.remove(temp);
    return ok;
}

PackStatus PackedFiles::expandAndRead(std::string_view packedPath, std::string_view temp,
                                      std::vector<uint8_t>& bytes) {
    const PackStatus status = codec_.convertFile(packedPath, temp, true);
    // readAndDelete must stay the left operand: it then runs even after a codec error, which keeps
    // the partial output and removes the temporary. A codec error wins over a read error.
    if (!readAndDelete(temp, bytes) && status == kPackOk) return kPackCannotOpen;
    return status;
}

PackStatus PackedFiles::expandToTemp(std::string_view packedPath, std::string_view temp) {
    return codec_.convertFile(packedPath, temp, true);
}

bool PackedFiles::unflipAndRead(std::string_view scriptPath, std::vector<uint8_t>& bytes) {
    const bool flipped = FlipFile(scriptPath, kScriptTemp, folder_);
    // Called on its own line, not inside the &&, so the temporary is deleted even when the flip
    // failed.
    const bool read = readAndDelete(kScriptTemp, bytes);
    return flipped && read;
}

int PackedFiles::saveSlot(std::string_view slotPath, int slot) {
    const PackStatus status = codec_.convertFile(kSaveRecordTemp, kSlotStaging, false);
    folder_.remove(kSaveRecordTemp);
    if (status != kPackOk) {
        messages_.notify(data_messages::kSaveWriteFailed);
        folder_.remove(kSlotStaging);
        return status;
    }
    if (icons_.prefixIcon(kSlotStaging, slot) != 0) {
        messages_.notify(data_messages::kSaveIconFailed);
        folder_.remove(kSlotStaging);
        return 1;
    }
    // The finished slot reaches the disk before it takes the old one's place, so neither a
    // crash nor a power cut can leave a slot that is neither the old save nor the new one.
    std::vector<uint8_t> finished;
    std::string reason;
    const bool staged = readAndDelete(kSlotStaging, finished);
    // The test of `staged` comes first, so a partly read staging file never replaces the slot.
    if (!staged ||
        !replaceFileWith(folder_.nativePath(slotPath), finished.data(), finished.size(), reason)) {
        std::fprintf(stderr, "nightlark: %s: the save could not be put in place: %s\n",
                     std::string(slotPath).c_str(), staged ? reason.c_str() : "staging lost");
        messages_.notify(data_messages::kSaveWriteFailed);
        return kPackWriteFailed;
    }
    return 0;
}

PackStatus PackedFiles::loadSlot(std::string_view slotPath) {
    PackStatus status;
    if (!folder_.exists(slotPath)) {
        status = kPackCannotOpen;
    } else {
        icons_.stripIcon(slotPath, kSlotBodyTemp);
        status = codec_.convertFile(kSlotBodyTemp, kSaveRecordTemp, true);
        folder_.remove(kSlotBodyTemp);
    }
    // Reached for a missing slot and also when the codec itself reports that it cannot open a
    // file.
    if (status == kPackCannotOpen) {
        messages_.notify(data_messages::kLoadMissing);
        folder_.remove(kSaveRecordTemp);
    } else if (status != kPackOk) {
        messages_.notify(data_messages::kLoadCorrupt);
    }
    return status;
}
