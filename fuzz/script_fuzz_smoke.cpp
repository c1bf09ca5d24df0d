// A bounded fuzz loop over the script target for the ordinary test suite: mutations of small
// real scripts and random text, for a fixed time with a fixed seed.
#include "fuzz/mutate.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

std::vector<std::vector<uint8_t>> startingScripts() {
    auto command = [](std::string head) {
        for (auto i = std::count(head.begin(), head.end(), ','); i < 15; ++i) head += ",0";
        return head + "\n";
    };
    const std::vector<std::string> texts = {
        "",
        "*0\n" + command("@61,5,0") + "*1\n+1\nxyz\n" + command("@82,40,3,2,1") + "+2\nthink\n",
        "*12\n" + command("@48,3") + "text\n" + command("@100,5,1") + command("@20,34,1,2,-1"),
        "*3\n+3\n" + command("@102,0,2") + command("@125,26") + command("@124,0,7") + "after\n",
        "*1\r\n@11\n*2\n" + std::string(400, 'a') + "\n" + command("@84,2,3,1,100"),
    };
    std::vector<std::vector<uint8_t>> out;
    for (const auto& t : texts) out.emplace_back(t.begin(), t.end());
    return out;
}

} // namespace

int main(int argc, char** argv) {
    double seconds = 10;
    for (int i = 1; i + 1 < argc; i += 2)
        if (std::strcmp(argv[i], "--seconds") == 0) seconds = std::atof(argv[i + 1]);
    const auto scripts = startingScripts();
    std::mt19937 rng(2024);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    long runs = 0;
    std::vector<uint8_t> input;
    while (std::chrono::steady_clock::now() < end) {
        for (int batch = 0; batch < 16; ++batch) {
            if (rng() % 4 == 0) {
                static const char alphabet[] = "*+@,-0123456789\n\r abc\x01\x05{}";
                input.resize(rng() % 512);
                for (auto& b : input)
                    b = rng() % 3 ? static_cast<uint8_t>(alphabet[rng() % (sizeof alphabet - 1)])
                                  : static_cast<uint8_t>(rng());
            } else {
                input = scripts[rng() % scripts.size()];
                fuzz::mutate(input, rng);
            }
            LLVMFuzzerTestOneInput(input.data(), input.size());
            ++runs;
        }
    }
    std::printf("script fuzz smoke: %ld inputs in %.0f s, no failure\n", runs, seconds);
    return 0;
}
