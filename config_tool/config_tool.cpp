// Starting the settings tool: its working folder, the messages for a bad settings file, and
// the run from reading the file to closing the dialog.
#include "config_tool/config_tool.h"

#include <cstring>
#include <system_error>

void enterProgramFolder(const char* argv0) {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error && argv0) program = std::filesystem::absolute(argv0, error);
    if (error || !program.has_parent_path()) return; // stay where we were started
    std::filesystem::current_path(program.parent_path(), error);
}

QString describeSettingsProblem(const settings::SettingsResult& result,
                                const std::filesystem::path& path) {
    const QString file = QString::fromStdString(path.string());
    // Every line is short and ends where a sentence ends: the message box wraps longer lines
    // wherever it likes, which in Japanese is in the middle of a word. The file has a line of
    // its own.
    QString message;
    switch (result.status) {
    case settings::SettingsStatus::ok:
        return {};
    case settings::SettingsStatus::cannotOpen:
        message = QStringLiteral("設定ファイルを読み込めません。\n%1\n"
                                 "ゲームのフォルダにあるか確かめてください。")
                      .arg(file);
        break;
    case settings::SettingsStatus::tooFewValues:
        message = QStringLiteral("設定ファイルの値が足りません。\n%1\n"
                                 "%2 個の値が必要ですが、%3 個しかありません。")
                      .arg(file)
                      .arg(settings::kSlotCount)
                      .arg(result.slot);
        break;
    case settings::SettingsStatus::badValue:
        message = QStringLiteral("設定ファイルの %2 番の値が整数ではありません。\n%1")
                      .arg(file)
                      .arg(result.slot);
        break;
    case settings::SettingsStatus::outOfRange:
        message = QStringLiteral("設定ファイルの %2 番の値 %3 は\nこの画面で扱えません。\n%1\n"
                                 "%4 のどれかにしてください。")
                      .arg(file)
                      .arg(result.slot)
                      .arg(result.value)
                      .arg(result.slot == settings::kFont ? QStringLiteral("0～9")
                                                          : QStringLiteral("0、1"));
        break;
    case settings::SettingsStatus::cannotCreate:
        message = QStringLiteral("設定ファイルに書き込めません。\n%1\n"
                                 "設定は保存されませんでした。")
                      .arg(file);
        break;
    case settings::SettingsStatus::writeFailed:
        message = QStringLiteral("設定ファイルの書き込みに失敗しました。\n%1\n"
                                 "設定は保存されませんでした。")
                      .arg(file);
        break;
    }
    if (result.osError != 0) {
        message +=
            QStringLiteral("\n(%1)").arg(QString::fromLocal8Bit(std::strerror(result.osError)));
    }
    return message;
}

int runConfigTool(const std::filesystem::path& settingsPath, const ConfigHooks& hooks) {
    settings::SettingsFile file;
    std::string raw;
    settings::SettingsResult result = settings::readSettingsFile(settingsPath, file, &raw);
    if (result.ok()) result = settings::checkDialogRanges(file);
    if (!result.ok()) {
        if (hooks.showError) hooks.showError(describeSettingsProblem(result, settingsPath));
        return 1;
    }
    ConfigDialog dialog(std::move(file), settingsPath, std::move(raw), hooks);
    return dialog.exec() == ConfigDialog::kWriteFailed ? 1 : 0;
}
