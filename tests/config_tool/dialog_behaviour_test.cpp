// What the settings dialog does: showing the file, saving it, the help box, the difficulty
// gate, and ending with a message when the file cannot be read or written.
#include "config_tool/config_tool.h"
#include "tests/config_tool/dialog_test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Reads the scratch folder's file and opens the dialog on it, as the tool does.
std::unique_ptr<ConfigDialog> openDialog(const ScratchGameFolder& folder, RecordedHooks& hooks) {
    // A file that cannot be read gives a null pointer instead of a dialog, so each caller checks
    // with QVERIFY(dialog) before touching a control.
    settings::SettingsFile file;
    std::string raw;
    if (!settings::readSettingsFile(folder.settingsPath(), file, &raw).ok()) return nullptr;
    auto dialog = std::make_unique<ConfigDialog>(std::move(file), folder.settingsPath(),
                                                 std::move(raw), hooks.hooks());
    // show() returns at once, unlike a modal exec(), so the test itself can go on to click and
    // type. The callers declare the hooks before the dialog, so the recorder outlives the dialog
    // that reports to it.
    dialog->show();
    return dialog;
}

// The outcome of parseSettings is not passed on; callers judge the bytes by comparing the word and
// values they get back.
settings::SettingsFile parsed(const std::string& bytes) {
    settings::SettingsFile file;
    settings::parseSettings(bytes, file);
    return file;
}

} // namespace

// QtTest finds the private slots through the meta-object and runs them in the order they are
// declared. The tests that need a settings file each build their own ScratchGameFolder, so none
// depends on what an earlier one saved. Q_OBJECT in a .cpp file is also why the .moc file is
// included at the end.
class DialogBehaviourTest : public QObject {
    Q_OBJECT

private slots:
    void okWithoutChangesRewritesTheSameWordAndValues();
    void controlsShowTheFileAndOkStoresThem();
    void toolRunsFromReadingToSaving();
    void difficultyGatesOk();
    // QtTest does not count a slot ending in _data as a test: it fills a table, and the slot of
    // the same name then runs once per row, fetching the columns with QFETCH.
    void hoveringACheckBoxShowsItsHelp_data();
    void hoveringACheckBoxShowsItsHelp();
    void closingByTheTitleBarWritesNothing();
    void unreadableOrUnfittingFileEndsWithAMessage_data();
    void unreadableOrUnfittingFileEndsWithAMessage();
    void unwritableFileEndsWithAMessage_data();
    void unwritableFileEndsWithAMessage();
    void toolWorksInTheFolderOfItsProgram();
};

// Checks the saved file in two ways: parsed, to show that the word and each slot came through, and
// byte for byte against formatSettings, to pin the layout as well.
void DialogBehaviourTest::okWithoutChangesRewritesTheSameWordAndValues() {
    ScratchGameFolder folder;
    const settings::SettingsFile original = sampleSettings();
    const std::string before = handEditedSettings(original);
    folder.writeSettings(before);
    RecordedHooks hooks;
    auto dialog = openDialog(folder, hooks);
    QVERIFY(dialog);

    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);

    QCOMPARE(dialog->result(), int(ConfigDialog::kSaved));
    const std::string after = folder.settingsBytes();
    // The 2 added to the length covers CR LF: for a word of 5 bytes the first 7 bytes of the file
    // are compared.
    QCOMPARE(after.substr(0, original.word.size() + 2), original.word + "\r\n");
    const settings::SettingsFile reread = parsed(after);
    QCOMPARE(reread.word, original.word);
    // This runs to kSlotCount, not kMeaningfulSlots, so values that have no control in the dialog
    // must survive saving too.
    for (int slot = 0; slot < settings::kSlotCount; ++slot) {
        QVERIFY2(reread.values[slot] == original.values[slot], qPrintable(QString::number(slot)));
    }
    // One value per line, every line ended by CR LF.
    QCOMPARE(after, settings::formatSettings(original));
    QVERIFY(hooks.errors.isEmpty());
}

void DialogBehaviourTest::controlsShowTheFileAndOkStoresThem() {
    ScratchGameFolder folder;
    const settings::SettingsFile original = sampleSettings();
    folder.writeSettings(handEditedSettings(original));
    RecordedHooks hooks;
    auto dialog = openDialog(folder, hooks);
    QVERIFY(dialog);

    QCOMPARE(dialog->fontList()->count(), 10);
    // The list's index is the stored value itself, so ten entries stand for the values 0 to 9.
    QCOMPARE(dialog->fontList()->currentIndex(), original.values[settings::kFont]);
    for (int slot = 0; slot < settings::kMeaningfulSlots; ++slot) {
        if (slot == settings::kFont) {
            // The font is chosen from the list, so its slot has no check box and checkBox returns
            // null. Code that walks the slots has to allow for that.
            QVERIFY(dialog->checkBox(slot) == nullptr);
            continue;
        }
        QCOMPARE(dialog->checkBox(slot)->isChecked(), original.values[slot] == 1);
    }

    // A click toggles the box, so the 0 and 1 expected below rely on the sample holding 1 for
    // kWindowed and 0 for kBrightEspCounts.
    QTest::mouseClick(dialog->checkBox(settings::kWindowed), Qt::LeftButton);
    QTest::mouseClick(dialog->checkBox(settings::kBrightEspCounts), Qt::LeftButton);
    dialog->fontList()->setCurrentIndex(9);
    QTest::keyClick(dialog.get(), Qt::Key_Return); // OK is the default button

    QCOMPARE(dialog->result(), int(ConfigDialog::kSaved));
    // Starting from a copy of the original means the byte comparison also fails if OK changes a
    // slot nobody touched.
    settings::SettingsFile expected = original;
    expected.values[settings::kWindowed] = 0;
    expected.values[settings::kBrightEspCounts] = 1;
    expected.values[settings::kFont] = 9;
    QCOMPARE(folder.settingsBytes(), settings::formatSettings(expected));
}

void DialogBehaviourTest::toolRunsFromReadingToSaving() {
    ScratchGameFolder folder;
    folder.writeSettings(handEditedSettings(sampleSettings()));
    RecordedHooks hooks;
    // The timer is set before the call because runConfigTool does not return until its dialog has
    // ended. With a delay of 0 it fires once the dialog's event loop runs, and finds the dialog as
    // the active modal widget.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<ConfigDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        dialog->checkBox(settings::kAutoDash)->setChecked(false);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    });
    QCOMPARE(runConfigTool(folder.settingsPath(), hooks.hooks()), 0);
    QCOMPARE(parsed(folder.settingsBytes()).values[settings::kAutoDash], 0);
    // Slot 199 lies far beyond the slots with controls; it shows that the whole tool run, not just
    // the dialog, carries such values through.
    QCOMPARE(parsed(folder.settingsBytes()).values[199], sampleSettings().values[199]);
}

// The list is taken through the indices 2, 1, 0 and back to 2. The beep count goes 0, 1, 2 and
// stays at 2, so only the choices that lock OK make a sound.
void DialogBehaviourTest::difficultyGatesOk() {
    ScratchGameFolder folder;
    const std::string before = handEditedSettings(sampleSettings());
    folder.writeSettings(before);
    RecordedHooks hooks;
    auto dialog = openDialog(folder, hooks);
    QVERIFY(dialog);
    const QString taunt = QStringLiteral("「 な め ん な よ 」");

    // The dialog opens on the hardest choice: OK usable, help box empty, no beep.
    QCOMPARE(dialog->difficultyList()->currentText(), QStringLiteral("むずかしい"));
    QVERIFY(dialog->okButton()->isEnabled());
    QCOMPARE(dialog->helpBox()->toPlainText(), QString());
    QCOMPARE(hooks.beeps, 0);

    dialog->difficultyList()->setCurrentIndex(1);
    QCOMPARE(dialog->difficultyList()->currentText(), QStringLiteral("ふつう"));
    QVERIFY(!dialog->okButton()->isEnabled());
    QCOMPARE(dialog->helpBox()->toPlainText(), taunt);
    QCOMPARE(hooks.beeps, 1);

    // Neither Enter nor a click gets past the gate.
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    QVERIFY(dialog->isVisible());
    QCOMPARE(folder.settingsBytes(), before);

    dialog->difficultyList()->setCurrentIndex(0);
    // Moving from one refused choice to another beeps again: the beep belongs to each change, not
    // just to the moment OK is locked.
    QVERIFY(!dialog->okButton()->isEnabled());
    QCOMPARE(dialog->helpBox()->toPlainText(), taunt);
    QCOMPARE(hooks.beeps, 2);

    dialog->difficultyList()->setCurrentIndex(2);
    QVERIFY(dialog->okButton()->isEnabled());
    QCOMPARE(dialog->helpBox()->toPlainText(), QString());
    QCOMPARE(hooks.beeps, 2);
}

// The slot is the number passed to checkBox. The help texts are compared whole, so line breaks and
// punctuation count.
void DialogBehaviourTest::hoveringACheckBoxShowsItsHelp_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("help");
    QTest::newRow("6 LED") << 6 << QStringLiteral("この機能は都合により廃止しました。");
    QTest::newRow("0 window") << 0
                              << QStringLiteral("Windowモードで起動することは想定していません。\n"
                                                "そのため、うまく起動しないこともございます。"
                                                "ご了承ください。");
    QTest::newRow("7 log") << 7
                           << QStringLiteral(
                                  "アプリケーションログ(AppLog.txt)を出力しないようにします。");
    QTest::newRow("12 ESP") << 12
                            << QStringLiteral("ESPの使用回数を明るい色で表示します。\n"
                                              "数字が見づらいとき、チェックしてください。");
}

void DialogBehaviourTest::hoveringACheckBoxShowsItsHelp() {
    QFETCH(int, slot);
    QFETCH(QString, help);
    ScratchGameFolder folder;
    folder.writeSettings(handEditedSettings(sampleSettings()));
    RecordedHooks hooks;
    auto dialog = openDialog(folder, hooks);
    QVERIFY(dialog);
    // Mouse movement only reaches the boxes reliably once the window is on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

    // Start from another box so that the help box must change.
    const int other = slot == 0 ? 1 : 0;
    QTest::mouseMove(dialog->checkBox(other), QPoint(5, 5));
    QTest::mouseMove(dialog->checkBox(slot), QPoint(10, 8));
    // The help text may change only after events have been processed, so the check is repeated
    // until it holds or times out.
    QTRY_COMPARE(dialog->helpBox()->toPlainText(), help);

    // Every box explains itself, each differently.
    QSet<QString> seen;
    for (int box = 0; box < settings::kMeaningfulSlots; ++box) {
        if (!dialog->checkBox(box)) continue;
        QTest::mouseMove(dialog->checkBox(box), QPoint(12, 6));
        // Just after the move the help box may still show the previous box's text. Waiting for a
        // text not seen before gets past that, and times out if two boxes share the same help.
        QTRY_VERIFY(!dialog->helpBox()->toPlainText().isEmpty() &&
                    !seen.contains(dialog->helpBox()->toPlainText()));
        seen.insert(dialog->helpBox()->toPlainText());
    }
    // There are thirteen meaningful slots, and the font has no box, which leaves twelve texts.
    QCOMPARE(seen.size(), 12);
}

void DialogBehaviourTest::closingByTheTitleBarWritesNothing() {
    ScratchGameFolder folder;
    const std::string before = handEditedSettings(sampleSettings());
    folder.writeSettings(before);
    RecordedHooks hooks;
    auto dialog = openDialog(folder, hooks);
    QVERIFY(dialog);

    // An unsaved change is made first, so that the unchanged bytes below show it was dropped on
    // closing.
    QTest::mouseClick(dialog->checkBox(settings::kDoubleSize), Qt::LeftButton);
    // A plain QDialog rejects itself on Escape, so this key press would hide the dialog if it were
    // not handled specially.
    QTest::keyClick(dialog.get(), Qt::Key_Escape); // only the title bar closes the dialog
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->close());

    QCOMPARE(dialog->result(), int(ConfigDialog::kClosed));
    QCOMPARE(folder.settingsBytes(), before);
    QVERIFY(hooks.errors.isEmpty());
}

// The values sit just outside what a slot accepts: 2 and -1 for a flag of 0 or 1, and 10 for a
// font of 0 to 9. The missing row writes no file, so its slot and value go unused.
void DialogBehaviourTest::unreadableOrUnfittingFileEndsWithAMessage_data() {
    QTest::addColumn<bool>("present");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("mentions");
    // slot -1: the file is left as written, with the value list cut short.
    QTest::newRow("missing") << false << 0 << 0 << QStringLiteral("読み込めません");
    QTest::newRow("flag 2") << true << 0 << 2 << QStringLiteral("0 番の値 2");
    QTest::newRow("flag -1") << true << 5 << -1 << QStringLiteral("5 番の値 -1");
    QTest::newRow("font 10") << true << 8 << 10 << QStringLiteral("8 番の値 10");
    QTest::newRow("last flag 7") << true << 12 << 7 << QStringLiteral("12 番の値 7");
    QTest::newRow("short file") << true << -1 << 0 << QStringLiteral("値が足りません");
}

void DialogBehaviourTest::unreadableOrUnfittingFileEndsWithAMessage() {
    QFETCH(bool, present);
    QFETCH(int, slot);
    QFETCH(int, value);
    QFETCH(QString, mentions);
    ScratchGameFolder folder;
    if (present) {
        settings::SettingsFile file = sampleSettings();
        std::string bytes;
        if (slot >= 0) {
            file.values[slot] = value;
            bytes = handEditedSettings(file);
        } else {
            bytes = handEditedSettings(file);
            bytes.resize(bytes.size() / 2);
        }
        folder.writeSettings(bytes);
    }
    // With no file present this is whatever settingsBytes gives for an absent file, and the last
    // check expects the same again, so a refused run must not leave a filled file behind.
    const std::string before = folder.settingsBytes();

    // Should a dialog open after all, close it so the test ends and the check below fails.
    bool dialogOpened = false;
    // The timer repeats every 10 ms but can only fire while an event loop runs, which here means a
    // dialog has opened. It is declared after dialogOpened, so it is gone before the variable its
    // callback writes to.
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            dialogOpened = true;
            modal->close();
        }
    });
    guard.start(10);
    RecordedHooks hooks;
    QCOMPARE(runConfigTool(folder.settingsPath(), hooks.hooks()), 1);

    QVERIFY(!dialogOpened);
    // QCOMPARE leaves the test on a mismatch, so this must come before errors[0] is read.
    QCOMPARE(hooks.errors.size(), 1);
    QVERIFY2(hooks.errors[0].contains(mentions), qPrintable(hooks.errors[0]));
    QVERIFY(hooks.errors[0].contains(QStringLiteral("system/nlconfig.inf")));
    QCOMPARE(folder.settingsBytes(), before);
}

void DialogBehaviourTest::unwritableFileEndsWithAMessage_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("read-only file") << QStringLiteral("read-only");
    QTest::newRow("folder in its place") << QStringLiteral("folder");
}

void DialogBehaviourTest::unwritableFileEndsWithAMessage() {
    QFETCH(QString, how);
    // File permissions do not hold back the superuser, so the save would succeed and the row would
    // fail for the wrong reason.
    if (how == QStringLiteral("read-only") && ::geteuid() == 0) {
        QSKIP("the superuser may write read-only files");
    }
    ScratchGameFolder folder;
    const std::string before = handEditedSettings(sampleSettings());
    folder.writeSettings(before);
    RecordedHooks hooks;
    auto dialog = openDialog(folder, hooks);
    QVERIFY(dialog);

    // The file becomes unwritable while the dialog is open.
    const fs::path path = folder.settingsPath();
    if (how == QStringLiteral("read-only")) {
        // permissions replaces the whole mode by default, so naming only the read bits removes
        // every write bit.
        fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
    } else {
        fs::remove(path);
        // A directory under the file's name cannot be opened for writing as a file, which makes
        // the save fail even for the superuser.
        fs::create_directory(path);
    }
    QTest::mouseClick(dialog->checkBox(settings::kColour32), Qt::LeftButton);
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);

    // A failed save still ends the dialog, with a result of its own that tells it apart from
    // saving and from closing.
    QCOMPARE(dialog->result(), int(ConfigDialog::kWriteFailed));
    QVERIFY(!dialog->isVisible());
    QCOMPARE(hooks.errors.size(), 1);
    QVERIFY2(hooks.errors[0].contains(QStringLiteral("書き込めません")),
             qPrintable(hooks.errors[0]));
    if (how == QStringLiteral("read-only")) {
        QCOMPARE(folder.settingsBytes(), before);
    } else {
        QVERIFY(fs::is_directory(path) && fs::is_empty(path));
    }
    // Nothing else was written beside it either.
    QCOMPARE(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator()),
             1);
}

void DialogBehaviourTest::toolWorksInTheFolderOfItsProgram() {
    const fs::path startedIn = fs::current_path();
    // The test first moves elsewhere, so that ending in the program's folder must be the work of
    // enterProgramFolder.
    fs::current_path(fs::temp_directory_path());
    enterProgramFolder(nullptr);
    const fs::path now = fs::current_path();
    // The working folder belongs to the whole process. It is put back before the comparison,
    // because a failing QCOMPARE returns at once and would leave later tests in the wrong place.
    fs::current_path(startedIn);
    QCOMPARE(QString::fromStdString(now.string()), QCoreApplication::applicationDirPath());
}

// There is no QTEST_MAIN here, so the caller must have created the QApplication that the widgets
// need. qExec returns 0 when all tests pass, otherwise the number of failures.
int runDialogBehaviourTests(int argc, char** argv) {
    DialogBehaviourTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "dialog_behaviour_test.moc"
