// Shared pieces of the settings dialog tests: a game folder of their own with a settings file,
// and hooks that record beeps and error messages instead of making noise.
#pragma once

#include "config_tool/config_dialog.h"
#include "config_tool/settings/settings_file.h"

#include <QStringList>
#include <QTemporaryDir>
#include <filesystem>
#include <string>

struct RecordedHooks {
    int beeps = 0;
    QStringList errors;
    ConfigHooks hooks() {
        ConfigHooks h;
        h.beep = [this] { ++beeps; };
        h.showError = [this](const QString& message) { errors << message; };
        return h;
    }
};

// A scratch game folder holding system/nlconfig.inf.
class ScratchGameFolder {
public:
    ScratchGameFolder();
    bool isValid() const { return dir_.isValid(); }
    std::filesystem::path settingsPath() const;
    void writeSettings(const std::string& bytes) const;
    std::string settingsBytes() const; // "<missing>" when there is no file

private:
    QTemporaryDir dir_;
};

// A settings file as a player might have edited it by hand: a Shift-JIS word, values spread
// over lines with spaces and tabs, LF line ends, and reserved slots holding odd values.
std::string handEditedSettings(const settings::SettingsFile& file);
settings::SettingsFile sampleSettings();

int runDialogBehaviourTests(int argc, char** argv);
int runDialogLookTests(int argc, char** argv);
