// scripts/update-expected as a developer meets it: a scene name that matches nothing is an
// error that lists the scenes there are, never "nothing changed".
#include "tests/support/run_command.h"

#include <gtest/gtest.h>
#include <string>

namespace {

const std::string kScript =
    std::string("NL_BUILD_DIR=") + NL_BUILD_DIR + " " + NL_SOURCE_DIR + "/scripts/update-expected";

TEST(UpdateExpected, ANameThatMatchesNoSceneIsAnError) {
    for (const char* names : {"misspelled", "boot misspelled", "boo"}) {
        SCOPED_TRACE(names);
        const CommandResult run = runCommand(kScript + " " + names);
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(run.output.find("no scene matched:"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("boot_frequent"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("No expected frame changed."), std::string::npos) << run.output;
    }
}

} // namespace
