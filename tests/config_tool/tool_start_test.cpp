// NL_CONFIG as it starts: it finds the settings file the way the game does, and without a
// display it says so and ends with status 1 instead of aborting.
#include "config_tool/settings/settings_file.h"
#include "tests/support/run_command.h"
#include "tests/support/unique_temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The game forgives the letter case of its folders (data made on a system that does); the
// settings tool must find the same file.
TEST(ToolStart, FindsTheSettingsFileWhateverTheLetterCaseOfItsFolder) {
    const UniqueTempFolder scratch("config_case");
    const fs::path root = scratch.path();
    fs::create_directories(root / "SYSTEM");
    const fs::path before = fs::current_path();
    fs::current_path(root);
    const fs::path found = settings::nativePath(settings::kGamePath);
    fs::current_path(before);
    EXPECT_EQ(found, fs::path("SYSTEM/nlconfig.inf"));
}

TEST(ToolStart, WithoutADisplayItSaysSoAndEndsWithStatusOne) {
    struct Case {
        const char* environment;
        const char* says;
    };
    const Case cases[] = {
        {"-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM",
         "NL_CONFIG: no display available (DISPLAY is not set)"},
        {"-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:97",
         "NL_CONFIG: no display available (DISPLAY=:97)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment);
        const CommandResult run =
            runCommand(std::string("env ") + c.environment + " timeout 20 " + NL_CONFIG_PATH);
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("qt.qpa"), std::string::npos) << run.output;
    }
}

} // namespace
