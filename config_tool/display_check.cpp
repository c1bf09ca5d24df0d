// Saying "no display" instead of letting the toolkit abort.
#include "config_tool/display_check.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// The display the messages name, as the game's messages do.
std::string displayName() {
    if (const std::string wayland = environment("WAYLAND_DISPLAY"); !wayland.empty()) {
        return "WAYLAND_DISPLAY=" + wayland;
    }
    if (const std::string x = environment("DISPLAY"); !x.empty()) return "DISPLAY=" + x;
    return "DISPLAY is not set";
}

const char* gProgram = "NL_CONFIG";
std::vector<QByteArray> gHeldBack;

void heldBackHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool platformNote = context.category && std::strncmp(context.category, "qt.qpa", 6) == 0;
    if (type != QtFatalMsg) {
        gHeldBack.push_back(message.toLocal8Bit());
        return;
    }
    // The reason the platform gave (its first note), or the fatal message itself.
    QByteArray reason = message.toLocal8Bit();
    if (!platformNote && !gHeldBack.empty()) reason = gHeldBack.front();
    reason.replace('\n', ' ');
    std::fprintf(stderr, "%s: no display available (%s): %s\n", gProgram, displayName().c_str(),
                 reason.constData());
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

std::string missingDisplayReason() {
    // A platform chosen by name other than the window systems' needs no display (offscreen
    // tests, a VNC server); the window systems need theirs to be named.
    const std::string platform = environment("QT_QPA_PLATFORM");
    const bool windowSystem =
        platform.empty() || platform.rfind("xcb", 0) == 0 || platform.rfind("wayland", 0) == 0;
    if (!windowSystem) return {};
    if (!environment("DISPLAY").empty() || !environment("WAYLAND_DISPLAY").empty()) return {};
    return displayName();
}

void catchDisplayFailure(const char* program) {
    gProgram = program;
    gHeldBack.clear();
    qInstallMessageHandler(heldBackHandler);
}

void endDisplayFailureCatch() {
    qInstallMessageHandler(nullptr);
    for (const QByteArray& note : gHeldBack) std::fprintf(stderr, "%s\n", note.constData());
    gHeldBack.clear();
}
