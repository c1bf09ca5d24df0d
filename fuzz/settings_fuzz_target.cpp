// Fuzz target for the settings file system\nlconfig.inf: any bytes as its text, read the way the
// game reads it at start-up and the way the settings dialog reads, checks and writes it. What
// the dialog writes it reads back the same, and the game reads the same slot values from it.
// Stops the run (abort) on any broken promise.
#include "app/settings.h"
#include "config_tool/settings/settings_file.h"
#include "fuzz/fuzz_check.h"

#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Check check("settings fuzz");
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const GameSettings game = parseSettings(text);
    check(game.valuesRead >= 0 && game.valuesRead <= slot::kCount, "values read");
    check(game.fontIndex() >= 0 && game.fontIndex() < slot::kFontCount, "font out of range");
    for (int s = game.valuesRead; s < slot::kCount; ++s)
        check(game.slots[static_cast<size_t>(s)] == 0, "a slot not reached is set");

    settings::SettingsFile file;
    const settings::SettingsResult read = settings::parseSettings(text, file);
    check(read.ok() || (read.slot >= 0 && read.slot < slot::kCount), "failure names no slot");
    if (!read.ok()) return 0;
    const settings::SettingsResult ranges = settings::checkDialogRanges(file);
    check(ranges.ok() || (ranges.slot >= 0 && ranges.slot < slot::kMeaningful), "range slot");

    const std::string written = settings::formatSettings(file);
    settings::SettingsFile again;
    check(settings::parseSettings(written, again).ok(), "written file does not read");
    check(again.word == file.word && again.values == file.values, "written file differs");

    // The game skips one word where the dialog keeps a line: they agree whenever that line is
    // one word.
    if (!file.word.empty() && file.word.find_first_of(" \t\v\f") == std::string::npos) {
        const GameSettings fromDialog = parseSettings(written);
        check(fromDialog.valuesRead == slot::kCount, "the game reads fewer values");
        for (int s = 0; s < slot::kCount; ++s)
            check(fromDialog.slots[static_cast<size_t>(s)] == file.values[static_cast<size_t>(s)],
                  "the game reads another value");
    }
    return 0;
}
