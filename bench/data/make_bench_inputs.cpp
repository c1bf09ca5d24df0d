// Writes the codec's comparison inputs into a folder: a map-like file, script-like text and
// random bytes, the same stand-ins the codec benchmark and tests use, so nothing large is kept
// in the repository. Usage: nl_make_bench_inputs DIR
#include "tests/data/sample_inputs.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

bool writeAll(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: nl_make_bench_inputs DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    const bool ok = writeAll(dir + "/map.bin", sample::mapFile()) &&
                    writeAll(dir + "/text.bin", sample::text(385 * 1024)) &&
                    writeAll(dir + "/random.bin", sample::noise(1 << 20));
    if (!ok) std::fprintf(stderr, "nl_make_bench_inputs: cannot write into '%s'\n", dir.c_str());
    return ok ? 0 : 1;
}
