// NL_CONFIG: the settings dialog for system\nlconfig.inf, run from the game's folder.
#include "config_tool/config_tool.h"
#include "config_tool/display_check.h"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    enterProgramFolder(argc > 0 ? argv[0] : nullptr);
    bool platformNamed = false; // -platform NAME on the command line is the toolkit's business
    for (int i = 1; i < argc; ++i)
        platformNamed = platformNamed || std::strcmp(argv[i], "-platform") == 0;
    if (const std::string reason = missingDisplayReason(); !reason.empty() && !platformNamed) {
        std::fprintf(stderr,
                     "NL_CONFIG: no display available (%s): the settings dialog needs one\n",
                     reason.c_str());
        return 1;
    }
    catchDisplayFailure("NL_CONFIG");
    QApplication app(argc, argv);
    endDisplayFailureCatch();
    return runConfigTool(settings::nativePath(settings::kGamePath), systemConfigHooks());
}
