// The settings tool as a whole: where it runs, how it reports a bad settings file, and the
// path from reading the file through the dialog to the rewritten file.
#pragma once

#include "config_tool/config_dialog.h"
#include "config_tool/settings/settings_file.h"

#include <QString>
#include <filesystem>

// The tool is started like the game, from anywhere: the folder of its own executable becomes
// the working folder so that system\nlconfig.inf means the file beside it.
void enterProgramFolder(const char* argv0);

// The message shown when reading, checking or writing the settings file fails; the file is
// named by `path`, written the way this system writes paths.
QString describeSettingsProblem(const settings::SettingsResult& result,
                                const std::filesystem::path& path);

// Reads the file, runs the dialog and returns the exit code: 0 when the dialog was closed or
// saved, 1 when the file could not be read, did not fit the dialog or could not be written.
int runConfigTool(const std::filesystem::path& settingsPath, const ConfigHooks& hooks);
