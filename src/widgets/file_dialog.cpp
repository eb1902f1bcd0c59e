/*
 * Holds the settings of a file dialog on a small push button and turns them into one chosen path
 * on request. Setters store a value or hand it to the inner button and then emit designChanged;
 * the dialog settings are not looked at until GetFileName reads them. GetFileName fills a
 * FileDialogRequest, gives it to the active seam or else runs a QFileDialog, and keeps the chosen
 * file's folder in a static that all FNDialog objects share, so a choice in one decides where the
 * next opens. The button's key and mouse events pass through an event filter, which reports them
 * as signals.
 */
#include "widgets/file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStringList>

#include "widgets/box_control.h"
#include "widgets/file_dialog_seam.h"
#include "widgets/input_codes.h"
#include "widgets/twips.h"

namespace ketta {

QString FileFilterText(const QString& fileTypesName, const QString& fileTypes) {
    return fileTypesName + QStringLiteral(" (") + fileTypes + QStringLiteral(")");
}

QString QtFileFilter(const QString& fileTypesName, const QString& fileTypes) {
    // Qt reads the patterns from the last bracket pair and splits them at
    // blanks; with the details hidden it shows everything before that pair.
    QStringList patterns;
    for (const QString& part : fileTypes.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString pattern = part.trimmed();
        if (!pattern.isEmpty()) patterns << pattern;
    }
    // Types that are empty, or nothing but semicolons and blanks, fall back to every file, so the
    // last bracket pair always holds a pattern.
    if (patterns.isEmpty()) patterns << QStringLiteral("*");
    // "Kettavolo Files" with "*.ktv; *.txt" gives "Kettavolo Files (*.ktv; *.txt) (*.ktv *.txt)":
    // the first pair is for the user, the second for Qt.
    return FileFilterText(fileTypesName, fileTypes) + QStringLiteral(" (") +
           patterns.join(QLatin1Char(' ')) + QStringLiteral(")");
}

QString StartFolderFor(const QString& dir) {
    return dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/');
}

QString CollectionFolder(const std::string& puzFile, const std::string& fallback) {
    const QFileInfo file(QString::fromStdString(puzFile));
    // Only the folder has to exist, the file itself may be gone. The fallback goes back as it
    // came, with no separator added.
    if (!puzFile.empty() && file.absoluteDir().exists()) return StartFolderFor(file.absolutePath());
    return QString::fromStdString(fallback);
}

namespace {

// Handed out by reference so that callers here can assign and clear it; LastFileFolder gives
// outsiders a copy.
QString& lastFolder() {
    static QString folder;
    return folder;
}

}  // namespace

QString LastFileFolder() {
    return lastFolder();
}

void ForgetLastFileFolder() {
    lastFolder().clear();
}

bool IsSaveMode(const QString& mode) {
    return mode.compare(QLatin1String("SAVE"), Qt::CaseInsensitive) == 0;
}

FNDialog::FNDialog(QWidget* parent) : QWidget(parent), button_(new BoxControl(this)) {
    setObjectName(QStringLiteral("FNDialog"));
    button_->setText(QStringLiteral("..."));
    // The button covers the whole widget, so key and mouse events go to it and have to be picked
    // up there.
    button_->installEventFilter(this);
    // A release of any mouse button over it, or Space and Enter.
    connect(button_, &BoxControl::releasedWith, this, &FNDialog::Click);
    // Focus given to this widget lands on the button, where the filter sees the keys.
    setFocusProxy(button_);
    applyColours();
}

QSize FNDialog::sizeHint() const {
    return button_->sizeHint();
}

void FNDialog::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    button_->setGeometry(rect());
}

void FNDialog::setTitle(const QVariant& title) {
    title_ = title;
    emit designChanged();
}

void FNDialog::setFileTypes(const QString& types) {
    fileTypes_ = types;
    emit designChanged();
}

void FNDialog::setFileTypesName(const QString& name) {
    fileTypesName_ = name;
    emit designChanged();
}

void FNDialog::setDefaultDir(const QString& dir) {
    defaultDir_ = dir;
    emit designChanged();
}

QString FNDialog::caption() const {
    return button_->text();
}

void FNDialog::setCaption(const QString& caption) {
    button_->setText(caption);
    emit designChanged();
}

void FNDialog::setPicture(const QPixmap& picture) {
    picture_ = picture;
    button_->setIcon(picture.isNull() ? QIcon() : QIcon(picture));
    // Device-independent size: a 32 by 32 pixel picture with a pixel ratio of 2 is shown 16 by 16.
    if (!picture.isNull()) button_->setIconSize(picture.deviceIndependentSize().toSize());
    emit designChanged();
}

void FNDialog::setBackColor(Colour colour) {
    backColor_ = colour;
    applyColours();
    emit designChanged();
}

void FNDialog::setForeColor(Colour colour) {
    foreColor_ = colour;
    applyColours();
    emit designChanged();
}

QFont FNDialog::buttonFont() const {
    return button_->font();
}

void FNDialog::setButtonFont(const QFont& font) {
    button_->setFont(font);
    emit designChanged();
}

void FNDialog::setEnabledProperty(bool enabled) {
    setEnabled(enabled);
    emit designChanged();
}

void FNDialog::applyColours() {
    QPalette pal = button_->palette();
    // Values with the top bit set name system colours: the palette has them.
    const QPalette standard = QWidget::palette();
    // The default 0x8000000F has the top bit set and so takes the palette's colour; any other
    // system colour number ends up with the same one.
    pal.setColor(QPalette::Button, backColor_ >= 0x80000000u ? standard.color(QPalette::Button)
                                                             : toQColor(backColor_));
    pal.setColor(QPalette::ButtonText, foreColor_ >= 0x80000000u
                                           ? standard.color(QPalette::ButtonText)
                                           : toQColor(foreColor_));
    button_->setPalette(pal);
}

bool FNDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched != button_) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            emit KeyDown(KeyCodeOf(*key), ShiftCode(key->modifiers()));
            // Sent after KeyDown, and only for keys that type a character.
            if (const int ch = KeyCharOf(*key)) emit KeyPress(ch);
            break;
        }
        case QEvent::KeyRelease: {
            const auto* key = static_cast<QKeyEvent*>(event);
            emit KeyUp(KeyCodeOf(*key), ShiftCode(key->modifiers()));
            break;
        }
        case QEvent::MouseButtonPress:
        // Qt sends the second press of a double click as this event in place of a press; treating
        // it as one keeps a MouseDown ahead of each MouseUp.
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const double x = pixelsToTwips(mouse->position().x());
            const double y = pixelsToTwips(mouse->position().y());
            const int shift = ShiftCode(mouse->modifiers());
            // A move belongs to no single button, so it reports those held down; a press or
            // release reports the one that changed.
            if (event->type() == QEvent::MouseMove)
                emit MouseMove(MouseButtonsCode(mouse->buttons()), shift, x, y);
            else if (event->type() == QEvent::MouseButtonRelease)
                emit MouseUp(MouseButtonCode(mouse->button()), shift, x, y);
            else
                emit MouseDown(MouseButtonCode(mouse->button()), shift, x, y);
            break;
        }
        default:
            break;
    }
    // False lets the button handle the event as well, so it still presses and clicks.
    return false;
}

QString FNDialog::GetFileName(const QString& mode) {
    // Put back below, whichever way the name was chosen, in case the dialog or the seam's chooser
    // changes it.
    const QString remembered = QDir::currentPath();
    FileDialogRequest request;
    request.save = IsSaveMode(mode);
    request.title = title_.toString();
    request.filter = FileFilterText(fileTypesName_, fileTypes_);
    // After "/a/b/c.ktv" was chosen this is "/a/b/", whatever DefaultDir says; DefaultDir counts
    // only until a first choice.
    request.startDir = StartFolderFor(lastFolder().isEmpty() ? defaultDir_ : lastFolder());

    QString chosen;
    if (FileDialogSeam* seam = FileDialogSeam::active()) {
        chosen = seam->respond(request);
    } else {
        QFileDialog dialog(window(), request.title, request.startDir);
        dialog.setObjectName(QStringLiteral("FNDialogChooser"));
        // The desktop's own dialog where there is one (Qt's otherwise, which
        // shows the filter text exactly); the caller asks about overwriting
        // and missing files itself.
        dialog.setOptions(QFileDialog::HideNameFilterDetails | QFileDialog::DontConfirmOverwrite);
        dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // Lets the user type a name that does not exist yet, when opening too.
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilters({QtFileFilter(fileTypesName_, fileTypes_)});
        if (dialog.exec() == QDialog::Accepted) chosen = dialog.selectedFiles().value(0);
    }
    QDir::setCurrent(remembered);
    // Cancel leaves the remembered folder alone. A seam's answer is remembered just like a real
    // one.
    if (!chosen.isEmpty()) lastFolder() = StartFolderFor(QFileInfo(chosen).absolutePath());
    return chosen;
}

}  // namespace ketta
