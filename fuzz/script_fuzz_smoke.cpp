// A bounded fuzz loop over the script target for the ordinary test suite: mutations of small
// real scripts and random text, for a fixed time with a fixed seed.
#include "fuzz/smoke_main.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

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

// Text made mostly of the characters scripts are built from.
void scriptSoup(std::vector<uint8_t>& input, std::mt19937& rng) {
    static const char alphabet[] = "*+@,-0123456789\n\r abc\x01\x05{}";
    input.resize(rng() % 512);
    for (auto& b : input)
        b = rng() % 3 ? static_cast<uint8_t>(alphabet[rng() % (sizeof alphabet - 1)])
                      : static_cast<uint8_t>(rng());
}

} // namespace

int main(int argc, char** argv) {
    return fuzz::smokeMain(argc, argv, "script", 10, 2024, startingScripts(), scriptSoup);
}
