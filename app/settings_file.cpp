// Reading system\nlconfig.inf from the game folder.
#include "app/settings.h"
#include "data/game_folder.h"
#include "platform/kit.h"

#include <cstdio>
#include <string>

GameSettings readSettingsFile(const char* gamePath) {
    FILE* file = gameFolder().open(gamePath, "rb");
    if (file == nullptr) return GameSettings{};
    std::string text;
    char buffer[4096];
    size_t got;
    // A settings file is a few kilobytes; anything far beyond that is not one.
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0 && text.size() < (1u << 20)) {
        text.append(buffer, got);
    }
    std::fclose(file);
    return parseSettings(text);
}
