// The settings dialog's controls, its hover help, the difficulty gate in front of OK, and
// saving.
#include "config_tool/config_dialog.h"

#include "config_tool/config_texts.h"
#include "config_tool/config_tool.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace {

using config_texts::TwipsRect;

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The help texts are kept with Windows line ends; the text box wants plain ones.
QString helpText(const char* utf8) {
    QString help = text(utf8);
    help.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return help;
}

// A gothic face for Japanese text: the Windows faces by name where they exist, else the
// metric-compatible IPA faces Debian ships.
QFont japaneseFont(bool proportional, double points) {
    QFont font;
    if (proportional) {
        font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                          QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")});
    } else {
        font.setFamilies({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"),
                          QStringLiteral("IPAGothic")});
    }
    // The hint only matters when none of the named families is installed; Qt then picks some
    // sans-serif face.
    font.setStyleHint(QFont::SansSerif);
    // The size is set as a real number because callers pass fractions such as 11.25.
    font.setPointSizeF(points);
    return font;
}

QFont noteFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    return font;
}

// Captions the system draws in its grey-text colour while the control stays usable.
void greyCaption(QWidget* widget) {
    // The grey is copied from the Disabled group into the Active and Inactive ones. The widget
    // itself stays enabled, so a check box treated this way can still be ticked and still shows
    // its help on hover.
    QPalette palette = widget->palette();
    const QColor grey = palette.color(QPalette::Disabled, QPalette::WindowText);
    palette.setColor(QPalette::Active, QPalette::WindowText, grey);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, grey);
    widget->setPalette(palette);
}

// A night-blue tile with a crescent moon: the window's icon.
QIcon nightIcon() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(24, 32, 80));
    painter.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    // The crescent is one circle minus another that lies further up and to the right, which leaves
    // the lower left rim. The small dot drawn after it uses the same yellow brush.
    QPainterPath moon;
    moon.addEllipse(QRectF(7, 6, 18, 18));
    QPainterPath bite;
    bite.addEllipse(QRectF(12, 3, 17, 17));
    painter.setBrush(QColor(250, 226, 120));
    painter.drawPath(moon.subtracted(bite));
    painter.drawEllipse(QRectF(22, 22, 3, 3));
    return QIcon(pixmap);
}

} // namespace

// The dialog reaches the beep and the error box only through these hooks, so a caller can pass
// others or leave them empty. The error box is modal and returns once it is dismissed.
ConfigHooks systemConfigHooks() {
    ConfigHooks hooks;
    hooks.beep = [] { QApplication::beep(); };
    hooks.showError = [](const QString& message) {
        QMessageBox::critical(nullptr, text(config_texts::kWindowTitle), message);
    };
    return hooks;
}

ConfigDialog::ConfigDialog(settings::SettingsFile file, std::filesystem::path path,
                           std::string previousBytes, ConfigHooks hooks, QWidget* parent)
    : QDialog(parent), file_(std::move(file)), path_(std::move(path)),
      previousBytes_(std::move(previousBytes)), hooks_(std::move(hooks)) {
    // The resolution has to be known before the first toPixels call, because the dialog's size and
    // the place of every control are scaled by it.
    if (QScreen* screen = this->screen()) dotsPerInch_ = screen->logicalDotsPerInchX();

    // A fixed dialog: a close button but no minimise or maximise, placed by the system.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(text(config_texts::kWindowTitle));
    setWindowIcon(nightIcon());
    setFont(japaneseFont(true, 9.0));
    setFixedSize(toPixels(config_texts::kClientWidth), toPixels(config_texts::kClientHeight));

    // The controls must exist before showSettings, which writes the stored values straight into
    // them.
    buildControls();
    showSettings();
}

ConfigDialog::~ConfigDialog() = default;

// A twip is 1/1440 inch. At 96 dots per inch 15 twips make one pixel, so 1500 twips give 1500 * 96
// / 1440 = 100 pixels.
int ConfigDialog::toPixels(int twips) const {
    return qRound(twips * dotsPerInch_ / 1440.0);
}

// Position and size are rounded separately, so a right or bottom edge can land a pixel away from
// its own rounded position. At 96 dots per inch, left 8 and width 8 become 1 and 1, which puts the
// edge at 2, while 16 twips alone round to 1.
QRect ConfigDialog::toPixels(int left, int top, int width, int height) const {
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

// Every control is a child of the dialog, so Qt deletes it with the dialog. The order of creation
// is also the default tab order.
void ConfigDialog::buildControls() {
    auto place = [this](QWidget* widget, const TwipsRect& r) {
        widget->setGeometry(toPixels(r.left, r.top, r.width, r.height));
    };

    auto* fontLabel = new QLabel(text(config_texts::kFontLabel), this);
    place(fontLabel, config_texts::kFontLabelRect);
    fontList_ = new QComboBox(this);
    place(fontList_, config_texts::kFontListRect);
    // An entry's position in this list is the number kept in the font slot, so reordering the
    // entries would change what existing settings files mean.
    for (const char* entry : config_texts::kFontEntries) fontList_->addItem(text(entry));
    fontList_->setCurrentIndex(0);

    auto* difficultyLabel = new QLabel(text(config_texts::kDifficultyLabel), this);
    place(difficultyLabel, config_texts::kDifficultyLabelRect);
    difficultyList_ = new QComboBox(this);
    place(difficultyList_, config_texts::kDifficultyListRect);
    for (const char* entry : config_texts::kDifficultyEntries) {
        difficultyList_->addItem(text(entry));
    }

    for (int slot = 0; slot < settings::kMeaningfulSlots; ++slot) {
        const config_texts::CheckBoxText& box = config_texts::kCheckBoxes[slot];
        // A slot without a caption gets no check box. Only the font slot may be like that, because
        // showSettings and currentSettings use the check box of every other slot without testing
        // the pointer.
        if (!box.caption) continue;
        auto* checkBox = new QCheckBox(text(box.caption), this);
        place(checkBox, box.rect);
        // Without tracking, Qt sends mouse moves only while a button is held, and the event filter
        // would miss plain hovering.
        checkBox->setMouseTracking(true);
        checkBox->installEventFilter(this);
        checkBoxes_[slot] = checkBox;
    }
    // The LED option is gone from the game; its box stays, its caption greyed.
    greyCaption(checkBoxes_[settings::kNoLeds]);

    helpBox_ = new QPlainTextEdit(this);
    place(helpBox_, config_texts::kHelpBoxRect);
    helpBox_->setReadOnly(true);
    helpBox_->setFont(japaneseFont(false, 11.25));
    QPalette helpPalette = helpBox_->palette();
    helpPalette.setColor(QPalette::Base, helpPalette.color(QPalette::Button));
    helpBox_->setPalette(helpPalette);

    note_ = new QLabel(text(config_texts::kNote), this);
    place(note_, config_texts::kNoteRect);
    note_->setFont(noteFont());
    greyCaption(note_);

    okButton_ = new QPushButton(text(config_texts::kOkCaption), this);
    place(okButton_, config_texts::kOkRect);
    // As the default button OK also answers the Enter key, but not while the difficulty gate has
    // it disabled.
    okButton_->setDefault(true);
    okButton_->setAutoDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &ConfigDialog::okPressed);

    // Selecting the last entry runs the gate once: OK enabled, help box empty.
    connect(difficultyList_, &QComboBox::currentIndexChanged, this,
            &ConfigDialog::difficultyChanged);
    // Filling the list already made entry 0 current, before the signal was connected. The signal
    // fires only when the index changes, so this call reaches the gate because the allowed entry
    // is not entry 0.
    difficultyList_->setCurrentIndex(config_texts::kDifficultyAllowingOk);
}

void ConfigDialog::showSettings() {
    for (int slot = 0; slot < settings::kMeaningfulSlots; ++slot) {
        if (slot == settings::kFont) {
            fontList_->setCurrentIndex(file_.values[slot]);
        } else {
            // Any value other than zero shows as ticked, and currentSettings turns it into 1: a
            // stored 5 is written back as 1.
            checkBoxes_[slot]->setChecked(file_.values[slot] != 0);
        }
    }
}

settings::SettingsFile ConfigDialog::currentSettings() const {
    // Starting from a copy of the loaded file carries over everything the dialog has no control
    // for, including values beyond the meaningful slots.
    settings::SettingsFile file = file_;
    for (int slot = 0; slot < settings::kMeaningfulSlots; ++slot) {
        if (slot == settings::kFont) {
            file.values[slot] = fontList_->currentIndex();
        } else {
            file.values[slot] = checkBoxes_[slot]->isChecked() ? 1 : 0;
        }
    }
    return file;
}

// Handles hovering over the check boxes. Moves count as well as entering, so the help comes back
// if a difficulty change has replaced it while the pointer stayed on the box. Events are only
// observed and go on to the base class, so the boxes work as usual.
bool ConfigDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        for (int slot = 0; slot < settings::kMeaningfulSlots; ++slot) {
            if (checkBoxes_[slot] && watched == checkBoxes_[slot]) {
                const QString help = helpText(config_texts::kCheckBoxes[slot].help);
                // Mouse moves arrive in quick succession, and setting the same text again would
                // reset the box's scrolling and selection each time. The comparison works because
                // helpText has already reduced the line ends to the form toPlainText returns.
                if (helpBox_->toPlainText() != help) helpBox_->setPlainText(help);
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ConfigDialog::keyPressEvent(QKeyEvent* event) {
    // Only the title-bar button closes the dialog without saving; Esc does nothing.
    if (event->key() == Qt::Key_Escape) {
        // The base class would reject the dialog on this key, so the event is accepted here and
        // not passed on.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The difficulty is only a gate: currentSettings does not read this list, so the choice is never
// saved. Each index but the allowed one disables OK, shows the taunt and beeps.
void ConfigDialog::difficultyChanged(int index) {
    if (index == config_texts::kDifficultyAllowingOk) {
        okButton_->setEnabled(true);
        helpBox_->clear();
        return;
    }
    okButton_->setEnabled(false);
    helpBox_->setPlainText(text(config_texts::kTaunt));
    if (hooks_.beep) hooks_.beep();
}

void ConfigDialog::okPressed() {
    // The member takes the new values before the write, so it holds them even if the write fails.
    file_ = currentSettings();
    const settings::SettingsResult result =
        settings::writeSettingsFile(path_, file_, previousBytes_);
    if (result.ok()) {
        done(kSaved);
        return;
    }
    // The dialog closes after a failure too, with its own result code, so the problem is reported
    // first, while the dialog is still open.
    if (hooks_.showError) hooks_.showError(describeSettingsProblem(result, path_));
    done(kWriteFailed);
}
