// Adding and removing the icon head of save slot files.
#include "data/slot_icon_pack.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sys/types.h>

namespace {

// Puts a fixed header and one slot's icon record in front of a save file, or copies a save file
// without that head. Prefixing rewrites the file in place from a copy in memory, while stripping
// streams into a second file in blocks. The icon records come from a store that loadIcons fills,
// so it has to run before prefixIcon.
struct FreeDeleter {
    void operator()(uint8_t* p) const { std::free(p); }
};

// Leaves the position back at the start, so the caller can read straight away; -1 on failure.
long long fileLength(std::FILE* f) {
    if (fseeko(f, 0, SEEK_END) != 0) return -1;
    const off_t size = ftello(f);
    if (size < 0 || fseeko(f, 0, SEEK_SET) != 0) return -1;
    return static_cast<long long>(size);
}

} // namespace

SlotIconPack::SlotIconPack(GameFolder folder) : folder_(std::move(folder)) {}

bool SlotIconPack::loadIcons(std::string_view storePath) {
    // Cleared first, so after a missing or short file the unread part is zeros, not older icons.
    store_.fill(0);
    std::FILE* f = folder_.open(storePath, "rb");
    if (f == nullptr) return false;
    const size_t n = std::fread(store_.data(), 1, store_.size(), f);
    std::fclose(f);
    return n == store_.size();
}

int SlotIconPack::prefixIcon(std::string_view slotPath, int slot) const {
    if (slot < 0 || slot >= kSlotCount) return 1;
    std::FILE* f = folder_.open(slotPath, "rb");
    if (f == nullptr) return 1;
    const long long length = fileLength(f);
    if (length < 0) {
        std::fclose(f);
        return 1;
    }
    // The whole content is held in memory while the file is rewritten from its start.
    const size_t size = static_cast<size_t>(length);
    // The extra byte keeps an empty file from asking for malloc(0), which may return null and
    // would look like a failed allocation.
    std::unique_ptr<uint8_t, FreeDeleter> content(static_cast<uint8_t*>(std::malloc(size + 1)));
    const bool haveContent = content && std::fread(content.get(), 1, size, f) == size;
    std::fclose(f);
    if (!haveContent) return 1;

    f = folder_.open(slotPath, "wb");
    if (f == nullptr) return 1;
    bool ok = std::fwrite(kIconHeader.data(), 1, kHeaderSize, f) == kHeaderSize;
    ok = ok && std::fwrite(record(slot).data(), 1, kRecordUsed, f) == kRecordUsed;
    ok = ok && std::fwrite(content.get(), 1, size, f) == size;
    // Buffered bytes may only be written here, so a full disk can first show up in fclose.
    if (std::fclose(f) != 0) ok = false;
    return ok ? 0 : 1;
}

bool SlotIconPack::stripIcon(std::string_view slotPath, std::string_view destination) const {
    std::FILE* in = folder_.open(slotPath, "rb");
    std::FILE* out = folder_.open(destination, "wb");
    bool ok = in != nullptr && out != nullptr;
    // Seeking past the end is no error, so a file shorter than the head gives an empty
    // destination.
    if (ok && fseeko(in, static_cast<off_t>(kIconHeadSize), SEEK_SET) == 0) {
        uint8_t block[8192];
        for (;;) {
            const size_t n = std::fread(block, 1, sizeof block, in);
            if (n == 0) break;
            if (std::fwrite(block, 1, n, out) != n) ok = false;
        }
        if (std::ferror(in)) ok = false;
    }
    if (in != nullptr) std::fclose(in);
    if (out != nullptr && std::fclose(out) != 0) ok = false;
    return ok;
}
