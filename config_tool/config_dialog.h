// The settings dialog: check boxes and a font list over the values of system\nlconfig.inf, a
// help box that explains the option under the mouse, and OK, which rewrites the file.
#pragma once

#include "config_tool/settings/settings_file.h"

#include <QDialog>
#include <array>
#include <filesystem>
#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// What the dialog does to the world beyond its window, replaceable in tests.
struct ConfigHooks {
    std::function<void()> beep;
    std::function<void(const QString& message)> showError;
};
ConfigHooks systemConfigHooks(); // the system beep and a message box

class ConfigDialog : public QDialog {
    Q_OBJECT
public:
    // How the dialog ended: closed by its title-bar button (nothing written), saved, or OK
    // pressed but the file could not be written.
    enum Outcome { kClosed = QDialog::Rejected, kSaved = QDialog::Accepted, kWriteFailed = 2 };

    // `previousBytes` is the file as read, put back should writing fail half way.
    ConfigDialog(settings::SettingsFile file, std::filesystem::path path, std::string previousBytes,
                 ConfigHooks hooks, QWidget* parent = nullptr);
    ~ConfigDialog() override;

    // The values the controls stand for, over the file's reserved slots.
    settings::SettingsFile currentSettings() const;

    QComboBox* fontList() const { return fontList_; }
    QComboBox* difficultyList() const { return difficultyList_; }
    QCheckBox* checkBox(int slot) const { return checkBoxes_[slot]; } // nullptr for slot 8
    QPlainTextEdit* helpBox() const { return helpBox_; }
    QLabel* note() const { return note_; }
    QPushButton* okButton() const { return okButton_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int toPixels(int twips) const;
    QRect toPixels(int left, int top, int width, int height) const;
    void buildControls();
    void showSettings();
    void difficultyChanged(int index);
    void okPressed();

    settings::SettingsFile file_;
    std::filesystem::path path_;
    std::string previousBytes_;
    ConfigHooks hooks_;
    double dotsPerInch_ = 96.0;

    QComboBox* fontList_ = nullptr;
    QComboBox* difficultyList_ = nullptr;
    std::array<QCheckBox*, settings::kMeaningfulSlots> checkBoxes_{};
    QPlainTextEdit* helpBox_ = nullptr;
    QLabel* note_ = nullptr;
    QPushButton* okButton_ = nullptr;
};
