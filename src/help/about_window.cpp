/*
 * Lays out a fixed-size dialog once in the constructor and leaves its text and colours to the
 * event handler, which renews them from the shared state and settings as the window comes up. Its
 * button, the event filter and the key handler all end in accept(), so each of these closes it
 * with the same result.
 */
#include "help/about_window.h"

#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

#include "config/cfg_store.h"
#include "help/program_icon.h"
#include "widgets/box_control.h"
#include "widgets/labelx.h"
#include "widgets/qt_text.h"
#include "widgets/readable_ink.h"
#include "widgets/twips.h"

namespace ketta {

QString AboutForm::noticeText(const PuzzleState& state) {
    // What is true of this copy of the program: no web address, since the
    // program has none; the folders are the ones this run reads and writes.
    const QString folder = qs(state.AppFolder);
    // The folder is joined to the file names without a separator, so AppFolder has to end with
    // one: "/opt/k/" gives "/opt/k/puzzles.txt", while "/opt/k" would give "/opt/kpuzzles.txt".
    const QStringList lines = {
        QString("Kettavolo %1, the bridges logic puzzle").arg(KETTA_VERSION),
        "Copyright (c) The Kettavolo developers",
        "Free software under the MIT licence (the file LICENSE, or "
        "/usr/share/doc/kettavolo/copyright once installed)",
        "",
        "Puzzles: " + folder + "puzzles.txt",
        "Colour schemes: " + folder + "all.col",
        "Options: " + qs(CfgPath(state)),
        "Help page: " + folder + "ketta.htm",
        "",
        "More puzzles: any collection file (*.ktv, *.txt, *.dat) through Load Puzzle File"};
    return lines.join("\r\n");
}

// Both references are kept, not copied, so the settings and the state must outlive the dialog. The
// widgets are its children and are deleted with it.
AboutForm::AboutForm(const Settings& settings, const PuzzleState& state)
    : settings_(settings),
      state_(state),
      Image1(new QLabel(this)),
      Label1(new Labelx("Version 1.0", this)),
      AboutText(new QPlainTextEdit(this)),
      aboutok(new BoxControl("OK", this)) {
    setObjectName("AboutForm");
    setWindowTitle("About Kettavolo");
    setAccessibleName("About Kettavolo");
    Image1->setObjectName("Image1");
    Image1->setGeometry(TwipsRect(240, 240, 600, 600));
    Image1->setPixmap(ProgramIcon().pixmap(Image1->size()));
    Label1->setObjectName("Label1");
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setAutoFillBackground(true);
    Label1->setGeometry(TwipsRect(1080, 330, 2400, 400));
    AboutText->setObjectName("AboutText");
    AboutText->setAccessibleName("Notice");
    AboutText->setReadOnly(true);
    AboutText->setGeometry(TwipsRect(240, 1020, 5520, 2400));
    // Mouse presses in a scrolling text widget arrive at its viewport and keys at the widget
    // itself, so the filter has to sit on both.
    AboutText->viewport()->installEventFilter(this);
    AboutText->installEventFilter(this);
    aboutok->setObjectName("aboutok");
    aboutok->setGeometry(TwipsRect(2400, 3600, 1200, 420));
    connect(aboutok, &BoxControl::releasedWith, this, &QDialog::accept);
    setFixedSize(twipsToPixels(6000), twipsToPixels(4260));
}

// Coloured each time it comes up, so a scheme applied since shows.
bool AboutForm::event(QEvent* event) {
    if (event->type() == QEvent::Show)
        AboutText->setPlainText(noticeText(state_).replace("\r\n", "\n"));
    // A Show event passes both tests, a later activation only this one, so regaining focus
    // recolours the window but keeps the text and its scroll position.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) colour();
    return QDialog::event(event);
}

void AboutForm::colour() {
    const auto& colours = settings_.SchemeColors;
    PaintWithInk(this, QPalette::Window, colours[2]);
    setAutoFillBackground(true);
    PaintWithInk(AboutText, QPalette::Base, colours[2]);
    PaintWithInk(aboutok, QPalette::Button, colours[5]);
    PaintWithInk(Label1, QPalette::Window, colours[5]);
}

// Returning true keeps the event from the text widget. A press with any mouse button closes the
// dialog; of the keys only Escape does, and the rest go on to the text widget.
bool AboutForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        accept();
        return true;
    }
    if (watched == AboutText && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Handles Escape when the focus is outside the notice. Without this QDialog would call reject()
// and the result would differ from that of OK.
void AboutForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace ketta
