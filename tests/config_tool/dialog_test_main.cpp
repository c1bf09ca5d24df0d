// Runs the settings dialog tests (behaviour first, then the look, which writes the picture)
// and holds what they share: the scratch game folder and the sample settings file.
#include "tests/config_tool/dialog_test_support.h"

#include <QApplication>
#include <fstream>
#include <sstream>

ScratchGameFolder::ScratchGameFolder() {
    // Creates only the last folder of the path, so dir_ must exist already. No settings file is
    // made here; a test that needs one calls writeSettings().
    std::filesystem::create_directory(std::filesystem::path(dir_.path().toStdString()) / "system");
}

std::filesystem::path ScratchGameFolder::settingsPath() const {
    return std::filesystem::path(dir_.path().toStdString()) / "system" / "nlconfig.inf";
}

void ScratchGameFolder::writeSettings(const std::string& bytes) const {
    // The temporary stream is closed at the end of the statement, so the bytes can be read back as
    // soon as this returns.
    std::ofstream(settingsPath(), std::ios::binary) << bytes;
}

std::string ScratchGameFolder::settingsBytes() const {
    std::ifstream in(settingsPath(), std::ios::binary);
    if (!in) return "<missing>";
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string handEditedSettings(const settings::SettingsFile& file) {
    std::string text = file.word + "\n";
    for (int slot = 0; slot < settings::kSlotCount; ++slot) {
        text += std::to_string(file.values[slot]);
        // Every eighth value ends its line, even where the tab rule also applies, as in slot 15.
        text += slot % 8 == 7 ? "\n" : (slot % 3 == 0 ? "\t" : "  ");
    }
    return text;
}

settings::SettingsFile sampleSettings() {
    settings::SettingsFile file;
    file.word = "\x83\x69\x83\x43\x83\x67\x83\x89\x81\x5b\x83\x4e"; // Shift-JIS, kept as bytes
    const int meaningful[13] = {1, 0, 1, 1, 0, 0, 1, 0, 3, 1, 0, 1, 0};
    for (int slot = 0; slot < settings::kSlotCount; ++slot) {
        // Reserved slots get values from -500 to 499: slot 13 holds 481 - 500 = -19.
        file.values[slot] = slot < 13 ? meaningful[slot] : (slot * 37 % 1000) - 500;
    }
    file.values[200] = 2147483647;
    file.values[201] = -2147483647 - 1;
    return file;
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int failures = runDialogBehaviourTests(argc, argv);
    failures += runDialogLookTests(argc, argv);
    // The count is reduced to 0 or 1 because an exit status keeps only 8 bits, and 256 failures
    // would look like success.
    return failures == 0 ? 0 : 1;
}
