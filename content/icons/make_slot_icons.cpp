// Writes the slot icon store (system/package16.grp) for the content build.
#include "content/icons/slot_icons.h"

#include <cstdio>

// Writes the store built by makeSlotIconStore() to the path given, returning 2 for wrong usage and
// 1 for a file error.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_slot_icons OUT\n");
        return 2;
    }
    const auto store = makeSlotIconStore();
    std::FILE* f = std::fopen(argv[1], "wb");
    if (f == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    const bool ok = std::fwrite(store.data(), 1, store.size(), f) == store.size();
    // Closing flushes buffered bytes, so it can fail too; it comes first so the file is closed
    // even after a short write.
    if (std::fclose(f) != 0 || !ok) {
        std::fprintf(stderr, "make_slot_icons: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
