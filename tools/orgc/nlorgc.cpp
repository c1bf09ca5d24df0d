// nlorgc: compiles a song written in the note text into an org song file.
//   nlorgc SONG.txt OUT.org
#include "tools/orgc/song_text.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

int main(int argc, char** argv) {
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
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "nlorgc: cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    const SongTextResult result = compileSongText(text.str());
    if (!result.ok) {
        std::fprintf(stderr, "%s: %s\n", argv[1], result.error.c_str());
        return 1;
    }
    const std::vector<uint8_t> bytes = writeSong(result.song);
    FILE* out = std::fopen(argv[2], "wb");
    if (out == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() ||
        std::fclose(out) != 0) {
        std::fprintf(stderr, "nlorgc: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
