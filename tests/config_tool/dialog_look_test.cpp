// How the settings dialog looks: every control at its place and inside the window, no caption
// or list entry cut off, help texts fit without scrolling, Japanese drawn with a font that has
// the glyphs. Also renders the dialog into docs/nl_config.png for the README.
#include "config_tool/config_texts.h"
#include "config_tool/config_tool.h"
#include "tests/config_tool/dialog_test_support.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QtTest>
#include <cerrno>
#include <memory>

namespace {

// True when the font has a glyph for every character of the text.
bool fontDrawsAll(const QFont& font, const QString& text) {
    // Going through UCS-4 checks a character outside the basic plane as one code point, not as two
    // surrogate halves. Line breaks are passed over because they are never drawn, so a font
    // without a glyph for them is still accepted.
    const QFontMetrics metrics(font);
    for (char32_t c : text.toUcs4()) {
        if (c != U'\r' && c != U'\n' && !metrics.inFontUcs4(c)) return false;
    }
    return true;
}

// Asks the style for the part of the closed list that shows the chosen entry, so the frame and the
// drop-down arrow do not count as room for text. The list's own width would let an entry pass that
// ends up under the arrow.
int editFieldWidth(QComboBox* list) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = false;
    return list->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
        .width();
}

} // namespace

// Qt Test calls init() before and cleanup() after each test slot, so every test starts with a
// freshly built dialog and may change its texts or hover over it freely.
class DialogLookTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowHasItsFixedSizeAndTitle();
    void controlsSitInsideWithoutOverlapping();
    void captionsAndEntriesAreNotCutOff();
    void helpTextsFitTheHelpBox();
    void japaneseTextHasGlyphs();
    void rendersThePictureForTheReadme();
    void problemMessagesBreakOnlyWhereTheyAreWritten();

private:
    // The lambdas from hooks_.hooks() capture the address of hooks_, so it must outlive the
    // dialog. Members are destroyed from the bottom up, which takes dialog_ first; keep it
    // declared last.
    std::unique_ptr<ScratchGameFolder> folder_;
    RecordedHooks hooks_;
    std::unique_ptr<ConfigDialog> dialog_;
};

void DialogLookTest::init() {
    folder_ = std::make_unique<ScratchGameFolder>();
    settings::SettingsFile file = sampleSettings();
    file.values[settings::kFont] = 0;
    dialog_ = std::make_unique<ConfigDialog>(file, folder_->settingsPath(), std::string(),
                                             hooks_.hooks());
    dialog_->show();
    // Sizes, fonts and scroll ranges are measured in the tests, so the window has to be on screen
    // and laid out before they start.
    QVERIFY(QTest::qWaitForWindowExposed(dialog_.get()));
}

void DialogLookTest::cleanup() {
    // The dialog goes before the folder because it was given a path inside it.
    dialog_.reset();
    folder_.reset();
}

void DialogLookTest::windowHasItsFixedSizeAndTitle() {
    // The constants are in 1/1440 inch. At 96 dpi one pixel is 1440 / 96 = 15 units, so a width of
    // 6165 units would give 411 pixels.
    const double dpi = dialog_->screen()->logicalDotsPerInchX();
    const QSize expected(qRound(config_texts::kClientWidth * dpi / 1440.0),
                         qRound(config_texts::kClientHeight * dpi / 1440.0));
    QCOMPARE(dialog_->size(), expected);
    // The expected size above comes from the same constants as the dialog's layout data, so a
    // wrong constant could go unnoticed. The literal size catches that, but holds only at 96 dpi.
    if (qFuzzyCompare(dpi, 96.0)) QCOMPARE(dialog_->size(), QSize(411, 391));
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    QCOMPARE(dialog_->minimumSize(), dialog_->maximumSize());
    QCOMPARE(dialog_->windowTitle(), QStringLiteral("NIGHTLARK 設定"));
    QVERIFY(!dialog_->windowIcon().isNull());
    const Qt::WindowFlags flags = dialog_->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
}

void DialogLookTest::controlsSitInsideWithoutOverlapping() {
    // Only direct children count: the viewport and scroll bars inside the help box lie within
    // their parent and would fail the overlap check. A control added to the dialog has to be added
    // to the number below.
    const QList<QWidget*> controls = dialog_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QCOMPARE(controls.size(), 19); // 2 labels, 2 lists, 12 boxes, help box, note, OK
    for (QWidget* control : controls) {
        QVERIFY2(dialog_->rect().contains(control->geometry()),
                 qPrintable(control->metaObject()->className()));
        for (QWidget* other : controls) {
            if (other != control) QVERIFY(!control->geometry().intersects(other->geometry()));
        }
    }
    // Check box 6 starts the right-hand column level with check box 0.
    QCOMPARE(dialog_->checkBox(6)->y(), dialog_->checkBox(0)->y());
    // right() is the last pixel column inside the box, not the one after it, so "greater" already
    // means that the two columns share no pixel.
    QVERIFY(dialog_->checkBox(6)->x() > dialog_->checkBox(0)->geometry().right());
}

void DialogLookTest::captionsAndEntriesAreNotCutOff() {
    for (int slot = 0; slot < settings::kMeaningfulSlots; ++slot) {
        QCheckBox* box = dialog_->checkBox(slot);
        // Not every slot is shown as a check box; checkBox() gives null for the others.
        if (!box) continue;
        QStyleOptionButton option;
        option.initFrom(box);
        // The contents rectangle leaves out the tick square and its gap, so the caption is held
        // against the space it really has.
        const QRect caption =
            box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        QVERIFY2(box->fontMetrics().horizontalAdvance(box->text()) <= caption.width(),
                 qPrintable(box->text()));
        QVERIFY2(box->fontMetrics().height() <= box->height(), qPrintable(box->text()));
    }
    for (QLabel* label : dialog_->findChildren<QLabel*>()) {
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                 qPrintable(label->text()));
        QVERIFY2(label->fontMetrics().height() <= label->height(), qPrintable(label->text()));
    }
    for (QComboBox* list : {dialog_->fontList(), dialog_->difficultyList()}) {
        // Each entry is measured, not just the current one, since the player can choose any of
        // them.
        for (int i = 0; i < list->count(); ++i) {
            QVERIFY2(list->fontMetrics().horizontalAdvance(list->itemText(i)) <=
                         editFieldWidth(list),
                     qPrintable(list->itemText(i)));
        }
        QVERIFY(list->fontMetrics().height() <= list->height() - 4);
    }
    QPushButton* ok = dialog_->okButton();
    // The caption must leave 16 pixels of the button's width free: one 20 pixels wide needs a
    // button of at least 36.
    QVERIFY(ok->fontMetrics().horizontalAdvance(ok->text()) + 16 <= ok->width());
}

void DialogLookTest::helpTextsFitTheHelpBox() {
    QStringList texts{QString::fromUtf8(config_texts::kTaunt)};
    for (const auto& box : config_texts::kCheckBoxes) {
        if (box.help) texts << QString::fromUtf8(box.help).replace(QStringLiteral("\r\n"), "\n");
    }
    for (const QString& text : texts) {
        dialog_->helpBox()->setPlainText(text);
        // Pending layout work has to run first, or the scroll bars could still show the range of
        // the previous text.
        QCoreApplication::processEvents();
        // A maximum of 0 means there is nowhere to scroll to, so the whole text is visible at
        // once.
        QVERIFY2(dialog_->helpBox()->verticalScrollBar()->maximum() == 0, qPrintable(text));
        QCOMPARE(dialog_->helpBox()->horizontalScrollBar()->maximum(), 0);
    }
}

void DialogLookTest::japaneseTextHasGlyphs() {
    const QFont help = dialog_->helpBox()->font();
    // 11.25 points are 15 pixels at 96 dpi (11.25 * 96 / 72); the 8.25 points of the note below
    // are 11.
    QCOMPARE(help.pointSizeF(), 11.25);
    // A gothic with the fixed widths of the Windows one: half-width Latin, full-width kana.
    const QFontMetricsF helpMetrics(help);
    // Floating-point metrics matter here: with a full width of 15 the half width is 7.5, which
    // whole pixels would round. A proportional substitute font usually draws W much wider than
    // half a kana and fails.
    QVERIFY2(qAbs(helpMetrics.horizontalAdvance(QStringLiteral("W")) * 2 -
                  helpMetrics.horizontalAdvance(QStringLiteral("ド"))) <= 1.0,
             qPrintable(QFontInfo(help).family()));
    for (const auto& box : config_texts::kCheckBoxes) {
        if (!box.help) continue;
        // Each text is checked against the font it is drawn with: help texts in the help box's
        // font, captions in the dialog's.
        QVERIFY2(fontDrawsAll(help, QString::fromUtf8(box.help)), box.help);
        QVERIFY2(fontDrawsAll(dialog_->font(), QString::fromUtf8(box.caption)), box.caption);
    }
    QVERIFY(fontDrawsAll(help, QString::fromUtf8(config_texts::kTaunt)));
    for (QComboBox* list : {dialog_->fontList(), dialog_->difficultyList()}) {
        for (int i = 0; i < list->count(); ++i) {
            QVERIFY2(fontDrawsAll(list->font(), list->itemText(i)), qPrintable(list->itemText(i)));
        }
    }
    QCOMPARE(dialog_->note()->font().pointSizeF(), 8.25);
}

void DialogLookTest::rendersThePictureForTheReadme() {
    // The longest help text in the help box, as when the mouse rests on check box 4.
    QTest::mouseMove(dialog_->checkBox(settings::kDoubleSize), QPoint(20, 8));
    // The hover reaches the dialog through the event loop, so this keeps trying until the text has
    // changed. Grabbing earlier could catch the previous text.
    QTRY_VERIFY(dialog_->helpBox()->toPlainText().startsWith(QStringLiteral("画面サイズが倍")));
    const QImage picture = dialog_->grab().toImage();
    QCOMPARE(picture.size(), dialog_->size() * picture.devicePixelRatio());

    // The help box is not blank: its text drew dark pixels.
    const QRect help = dialog_->helpBox()->geometry().adjusted(4, 4, -4, -4);
    int dark = 0;
    for (int y = help.top(); y <= help.bottom(); ++y) {
        for (int x = help.left(); x <= help.right(); ++x) {
            if (qGray(picture.pixel(x, y)) < 96) ++dark;
        }
    }
    // An empty white box would count 0 dark pixels; asking for more than 500 also rules out a few
    // stray ones.
    QVERIFY2(dark > 500, qPrintable(QString::number(dark)));

    QByteArray png;
    // The picture is encoded in memory first so that it can be compared with the file on disk
    // before anything is written.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(picture.save(&buffer, "PNG"));
    const QString path = QStringLiteral(NL_SOURCE_DIR "/docs/nl_config.png");
    QFile existing(path);
    // An identical picture is left untouched, so a test run does not change the source tree for
    // nothing. A file that is missing or differs falls through and is written anew.
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == png) return;
    existing.close();
    QVERIFY(QDir().mkpath(QStringLiteral(NL_SOURCE_DIR "/docs")));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(png), png.size());
}

// The message box wraps a line that is too long for it wherever it likes, which in Japanese is
// in the middle of a word: every message of a bad settings file must fit line by line.
void DialogLookTest::problemMessagesBreakOnlyWhereTheyAreWritten() {
    using settings::SettingsStatus;
    // Slot -1 stands for problems that belong to no slot. The long numbers, such as -2147483647
    // with its 11 characters, make the messages as wide as they are likely to get.
    const struct {
        SettingsStatus status;
        int slot;
        int value;
    } problems[] = {
        {SettingsStatus::cannotOpen, -1, 0},    {SettingsStatus::tooFewValues, 200, 0},
        {SettingsStatus::badValue, 123, 0},     {SettingsStatus::outOfRange, 8, -2147483647},
        {SettingsStatus::outOfRange, 12, 1000}, {SettingsStatus::cannotCreate, -1, 0},
        {SettingsStatus::writeFailed, -1, 0},
    };
    for (const auto& p : problems) {
        settings::SettingsResult result;
        result.status = p.status;
        result.slot = p.slot;
        result.value = p.value;
        result.osError = p.status == SettingsStatus::writeFailed ? ENOSPC : 0;
        const QString text =
            describeSettingsProblem(result, settings::nativePath(settings::kGamePath));
        QVERIFY2(text.contains(QStringLiteral("system/nlconfig.inf")), qPrintable(text));
        QMessageBox box(QMessageBox::Critical, QStringLiteral("NIGHTLARK 設定"), text);
        // show() returns at once, where exec() would wait for someone to press the button.
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // QMessageBox has no accessor for its text label, so it is found by the object name Qt
        // gives it. Should that name change, the check below stops the test before the null
        // pointer is used.
        auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        const QFontMetrics metrics(label->font());
        // Wraps the text at the label's real width and turns the height into a number of lines.
        // With a line spacing of 15, a height of 45 is 3 lines, which fits a text with two line
        // breaks; one line wrapped by the box would make it 4 and fail.
        const int shown =
            metrics.boundingRect(label->contentsRect(), Qt::TextWordWrap, text).height() /
            metrics.lineSpacing();
        QCOMPARE(shown, static_cast<int>(text.count(QLatin1Char('\n'))) + 1);
    }
}

// Needs a QApplication that already exists, which main() creates. The result is the number of
// failed tests, 0 when all passed.
int runDialogLookTests(int argc, char** argv) {
    DialogLookTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "dialog_look_test.moc"
