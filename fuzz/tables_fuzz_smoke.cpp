// The bounded fuzz loop of the master tables target for the ordinary test suite, and its seeds
// (--seeds DIR): a few records of each table in the layout the game reads, after the byte that
// picks the table (0 items, 1 map names, 2 enemies, 3 encounters, 4 recipes, 5 enemy pictures,
// 6 hit effects).
#include "fuzz/smoke_main.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

std::string zeros(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += " 0";
    return s;
}

std::vector<std::vector<uint8_t>> startingFiles() {
    const std::vector<std::pair<int, std::string>> tables = {
        {0, "ITEMS id name description maxValue words\n---\n0 - - 0" + zeros(63) +
                "\n1 HERB heals_a_little 99 10 0 1" + zeros(60) + "\n2 CARD a_card -1 0 3 300" +
                zeros(60) + "\n"},
        {1, "33 town.map SEASIDE\n34 island.map ISLAND\n600 bad.map OUTSIDE\n"},
        {2, "ENEMIES\n---\n1 CAT 1 0 3 2 22 0 6 2 7 2 551 552" + zeros(52) + "\n2 CROW" +
                zeros(64) + "\n"},
        {3, "ENCOUNTERS\n---\n33" + zeros(24) + "\n34 1 2 4 1 2 3" + zeros(18) + "\n"},
        {4, "RECIPES\n---\n1 0 0 1\n22 0 0 0\n2 0 1 2\n3 2 3 4\n"},
        {5, "PICTURES\n---\n1 48 40 1 ene\\cat.png CAT\n2 40 40 9 ene\\crow.png CROW\n"},
        {6, "EFFECTS\n---\n0 8 1 48 48 slash.png SLASH\n1 8 3 48 48 hit.png HIT\n"},
    };
    std::vector<std::vector<uint8_t>> out = {{}};
    for (const auto& [table, text] : tables) {
        out.push_back({static_cast<uint8_t>(table)});
        out.back().insert(out.back().end(), text.begin(), text.end());
    }
    return out;
}

// A table byte, then text made mostly of what tables are made of.
void tableSoup(std::vector<uint8_t>& input, std::mt19937& rng) {
    static const char alphabet[] = "0123456789 \n-abc\\.";
    input.resize(1 + rng() % 2048);
    input[0] = static_cast<uint8_t>(rng() % 7);
    for (size_t i = 1; i < input.size(); ++i)
        input[i] = rng() % 8 ? static_cast<uint8_t>(alphabet[rng() % (sizeof alphabet - 1)])
                             : static_cast<uint8_t>(rng());
}

} // namespace

int main(int argc, char** argv) {
    return fuzz::smokeMain(argc, argv, "tables", 5, 3579, startingFiles(), tableSoup);
}
