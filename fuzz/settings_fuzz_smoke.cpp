// The bounded fuzz loop of the settings target for the ordinary test suite, and its seeds
// (--seeds DIR): a whole file as the dialog writes it, one with blanks and signs the game
// accepts, and files that end early or hold something other than a number.
#include "fuzz/smoke_main.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

std::string settingsText(const std::string& word, int values, const char* between) {
    std::string text = word + "\r\n";
    for (int s = 0; s < values; ++s) text += std::to_string(s < 13 ? s % 2 : 0) + between;
    return text;
}

std::vector<std::vector<uint8_t>> startingFiles() {
    const std::vector<std::string> texts = {
        "",
        settingsText("NIGHTLARK", 256, "\r\n"),
        settingsText("word", 256, " \t"),
        settingsText("two words", 256, "\n"),
        settingsText("w", 40, "\r\n"),
        "w\n1 0 +1 -0 2147483647 -2147483648 99999999999 7x 1\n",
    };
    std::vector<std::vector<uint8_t>> out;
    for (const auto& t : texts) out.emplace_back(t.begin(), t.end());
    return out;
}

// Text made mostly of what settings files are made of.
void settingsSoup(std::vector<uint8_t>& input, std::mt19937& rng) {
    static const char alphabet[] = "0123456789 \t\r\n+-w";
    input.resize(rng() % 2048);
    for (auto& b : input)
        b = rng() % 8 ? static_cast<uint8_t>(alphabet[rng() % (sizeof alphabet - 1)])
                      : static_cast<uint8_t>(rng());
}

} // namespace

int main(int argc, char** argv) {
    return fuzz::smokeMain(argc, argv, "settings", 5, 2468, startingFiles(), settingsSoup);
}
