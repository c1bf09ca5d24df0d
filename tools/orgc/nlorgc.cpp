// nlorgc: compiles a song written in the note text into an org song file.
//   nlorgc SONG.txt OUT.org
#include "platform/file_replacement.h"
#include "platform/tool_guard.h"
#include "platform/whole_file.h"
#include "tools/orgc/song_text.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {
// A song holds at most 16 tracks of a few thousand notes; its text is far below this.
constexpr size_t kMaxSongText = size_t{16} << 20;
} // namespace

static int runTool(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::printf("usage: nlorgc SONG.txt OUT.org\n"
                    "Compiles a song written in note text into an org song file. Exit status: 0\n"
                    "done, 1 a file could not be read or written or the text has a mistake, 2\n"
                    "wrong arguments.\n");
        return 0;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: nlorgc SONG.txt OUT.org\n");
        return 2;
    }
    std::string text, why;
    if (readWholeFile(argv[1], kMaxSongText, text, why) != WholeFileRead::Ok) {
        std::fprintf(stderr, "nlorgc: cannot read '%s': %s\n", argv[1], why.c_str());
        return 1;
    }
    const SongTextResult result = compileSongText(text);
    if (!result.ok) {
        std::fprintf(stderr, "%s: %s\n", argv[1], result.error.c_str());
        return 1;
    }
    const std::vector<uint8_t> bytes = writeSong(result.song);
    // The song replaces the old file whole or not at all.
    if (!replaceFileWith(argv[2], bytes.data(), bytes.size(), why)) {
        std::fprintf(stderr, "nlorgc: cannot write '%s': %s\n", argv[2], why.c_str());
        return 1;
    }
    return 0;
}

int main(int argc, char** argv) {
    return runToolGuarded("nlorgc", argc, argv, runTool);
}
