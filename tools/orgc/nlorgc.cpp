// nlorgc: compiles a song written in the note text into an org song file.
//   nlorgc SONG.txt OUT.org
#include <cstdio>
#include <fstream>
#include <sstream>

#include "tools/orgc/song_text.h"

int main(int argc, char** argv) {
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
