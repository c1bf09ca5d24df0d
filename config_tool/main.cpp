// NL_CONFIG: the settings dialog for system\nlconfig.inf, run from the game's folder.
#include "config_tool/config_tool.h"

#include <QApplication>

int main(int argc, char** argv) {
    enterProgramFolder(argc > 0 ? argv[0] : nullptr);
    QApplication app(argc, argv);
    return runConfigTool(settings::nativePath(settings::kGamePath), systemConfigHooks());
}
