/*
 * Builds the dialog's controls once, refills them on each tagged opening and checks the input
 * before letting the owner print. The owner sets a non-empty tag and calls exec; showEvent then
 * resets the fields from the puzzle state, and hiding the dialog ends exec. The tag is "Y" only
 * when printPressed has accepted the file and the range. The fields themselves hold the answer, so
 * the owner reads them from the hidden dialog, while the printer is written directly into the
 * owner's variable.
 */
#include "print/print_dialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "config/settings.h"
#include "print/printers.h"
#include "puzzle/num_text.h"
#include "puzzle/puzzle_reader.h"
#include "puzzle/puzzle_state.h"
#include "widgets/box_control.h"
#include "widgets/file_dialog.h"
#include "widgets/framex.h"
#include "widgets/labelx.h"
#include "widgets/msgbox/msgbox.h"
#include "widgets/product.h"
#include "widgets/qt_text.h"
#include "widgets/readable_ink.h"
#include "widgets/textx.h"
#include "widgets/tooltip_display.h"
#include "widgets/twips.h"

namespace ketta {

namespace {

QString digits(int n) {
    return qs(NumText(n));
}

// Named for tests and, with an accessible name, for screen readers.
template <typename Widget>
Widget* named(Widget* widget, const char* objectName, const QString& accessibleName = {}) {
    widget->setObjectName(objectName);
    if (!accessibleName.isEmpty()) widget->setAccessibleName(accessibleName);
    return widget;
}

void noPuzzlesIn(const QString& path) {
    MsgboxA("No puzzles in this file: " + path, "vbcritical+vbok");
}

}  // namespace

Form5::Form5(const PuzzleState& state, const Settings& settings, QString& currentPrinter,
             QWidget* parent)
    : QDialog(parent), state_(state), settings_(settings), currentPrinter_(currentPrinter) {
    setObjectName("Form5");
    setWindowTitle("Print Puzzles From File");
    setAccessibleName(windowTitle());
    setModal(true);
    // The control pointers are null until this has run, so the filling below has to come after it.
    buildControls();
    fillPrinterList();
    FileNow->setText(qs(state_.PuzFile));
    Text2->setText(digits(state_.PuzCount));
    // The anchors of the tips are taken from the laid-out places.
    layout()->activate();
    PrepareTooltips(this);
}

void Form5::buildControls() {
    auto* layout = new QVBoxLayout(this);

    Frame5 = named(new FrameX("Printer", this), "Frame5");
    Combo1 = named(new QComboBox(Frame5), "Combo1", "Printer");
    Combo1->setMinimumWidth(twipsToPixels(4200));
    (new QVBoxLayout(Frame5))->addWidget(Combo1);
    layout->addWidget(Frame5);

    InFileFrame = new FrameX("Puzzles File", this);
    InFileFrame->setObjectName("InFileFrame");
    auto* fileRow = new QHBoxLayout(InFileFrame);
    gf1 = new FNDialog(InFileFrame);
    gf1->setObjectName("gf1");
    gf1->setAccessibleName("Choose Puzzles File");
    gf1->innerButton()->setAccessibleName("Choose Puzzles File");
    FileNow = new Textx(InFileFrame);
    FileNow->setObjectName("FileNow");
    FileNow->setAccessibleName("Puzzles File");
    fileRow->addWidget(gf1);
    fileRow->addWidget(FileNow, 1);
    layout->addWidget(InFileFrame);

    Frame1 = new FrameX("Number of Puzzles to Print", this);
    Frame1->setObjectName("Frame1");
    auto* range = new QHBoxLayout(Frame1);
    // A label and its number box, named after the label for screen readers.
    auto addNumber = [&](Labelx*& label, Textx*& box, int index, const char* caption) {
        label = new Labelx(caption, Frame1);
        label->setObjectName(QString("Label%1").arg(index));
        box = new Textx(Frame1);
        box->setText("1");
        box->setObjectName(QString("Text%1").arg(index));
        box->setAccessibleName(caption);
        label->setBuddy(box);
        range->addWidget(label);
        range->addWidget(box);
    };
    // The members are passed by reference, so addNumber creates Label1 and Text1 themselves; index
    // 1 also gives their object names.
    addNumber(Label1, Text1, 1, "From");
    addNumber(Label2, Text2, 2, "To");
    layout->addWidget(Frame1);

    Frame2 = named(new FrameX("Solutions", this), "Frame2");
    auto* solutions = new QHBoxLayout(Frame2);
    Label3 = named(new Labelx("&Print", Frame2), "Label3");
    Combo2 = named(new QComboBox(Frame2), "Combo2", "Solutions");
    Combo2->setToolTip("Where the solutions are printed, here and for Current Puzzle");
    // The row number is turned straight into a placement by SolutionPlacementAt, so these texts
    // must stay in the order of the enum.
    Combo2->addItems(SolutionPlacementTexts());
    // As the label's buddy, Combo2 gets the focus when the shortcut marked in "&Print" is pressed.
    Label3->setBuddy(Combo2);
    solutions->addWidget(Label3);
    solutions->addWidget(Combo2, 1);
    layout->addWidget(Frame2);

    auto* buttons = new QHBoxLayout;
    Command1 = new BoxControl(this);
    Command1->setObjectName("Command1");
    command2 = new BoxControl(this);
    command2->setObjectName("command2");
    for (auto [button, caption] : {std::pair{Command1, "Print"}, std::pair{command2, "Exit"}}) {
        button->setText(caption);
        button->setAccessibleName(caption);
        // Puts the buttons in the Tab order; without focus they would get no Space or Enter.
        button->setFocusPolicy(Qt::StrongFocus);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);

    // A release of any mouse button over them, or Space and Enter.
    connect(Command1, &BoxControl::releasedWith, this, &Form5::printPressed);
    connect(command2, &BoxControl::releasedWith, this, &Form5::exitPressed);
    connect(gf1, &FNDialog::Click, this, &Form5::choosePuzzleFile);
}

// Built once: a printer installed later shows after the window was closed
// with its close box, or the program restarted.
void Form5::fillPrinterList() {
    Combo1->addItems(InstalledPrinters());
    Combo1->addItem(PdfPrinterName);
    // findText gives -1 for a printer that is not listed; the first row is shown then, which is
    // the PDF entry when no printer is installed.
    const int index = Combo1->findText(currentPrinter_);
    Combo1->setCurrentIndex(index < 0 ? 0 : index);
}

void Form5::showEvent(QShowEvent* event) {
    // A show event with an empty tag, as when the window is restored after being minimised, keeps
    // what the user has typed.
    if (!tag_.isEmpty()) freshOpening();
    QDialog::showEvent(event);
}

void Form5::freshOpening() {
    // Cleared at once, so a later show event does not reset the fields and leaving without Print
    // counts as cancelled.
    tag_.clear();
    applyColours();
    FileNow->setText(qs(state_.PuzFile));
    Text1->setText("1");
    Text2->setText(digits(state_.PuzCount));
    count_ = state_.PuzCount;
}

// Runs at each fresh opening and reads the settings through a reference, so a scheme changed since
// the last opening is picked up.
void Form5::applyColours() {
    const Colour back = settings_.SchemeColors[2];
    const Colour button = settings_.SchemeColors[4];
    setAutoFillBackground(true);
    for (QWidget* w : std::initializer_list<QWidget*>{this, Frame5, InFileFrame, Frame1, Label1,
                                                      Label2, Frame2, Label3})
        PaintWithInk(w, QPalette::Window, back);
    for (QWidget* w : std::initializer_list<QWidget*>{Combo1, FileNow, Text1, Text2, Combo2}) {
        PaintWithInk(w, QPalette::Base, button);
        PaintWithInk(w, QPalette::Button, button);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{Command1, command2})
        PaintWithInk(w, QPalette::Button, button);
    gf1->setBackColor(button);
    gf1->setForeColor(ReadableInk(button));
    if (TooltipDisplay* display = TooltipDisplay::of(this)) {
        display->label()->setBackColor(back);
        display->label()->setForeColor(ReadableInk(back));
    }
}

void Form5::choosePuzzleFile() {
    // Kept and put back around the file dialog, before the test for cancel, so the working folder
    // stays the same either way.
    const QString current = QDir::currentPath();
    gf1->setTitle(QString(ProductName));
    gf1->setFileTypes("*.ktv;*.txt;*.dat");
    gf1->setFileTypesName("Kettavolo Files");
    gf1->setDefaultDir(CollectionFolder(state_.PuzFile, state_.AppFolder));
    const QString chosen = gf1->GetFileName("OPEN");
    QDir::setCurrent(current);
    if (chosen.isEmpty()) return;
    // The fields change only after this check: a cancelled choice or a file without puzzles leaves
    // the earlier file and range standing.
    const int count = CountPuzzles(chosen.toStdString());
    if (count < 1) {
        noPuzzlesIn(chosen);
        return;
    }
    FileNow->setText(chosen);
    FileNow->setToolTip(chosen);
    Text2->setText(digits(count));
    count_ = count;
}

void Form5::printPressed() {
    // The pick becomes the program's current printer here, even when the file or range is refused
    // below.
    currentPrinter_ = Combo1->currentText();
    // Counted afresh instead of using count_, because the text now in FileNow is what will be
    // printed and the file may have changed since it was chosen.
    const int count = CountPuzzles(fileNow().toStdString());
    if (count < 1) {
        noPuzzlesIn(fileNow());
        return;
    }
    const int from = fromNumber(), to = toNumber();
    // Together the tests ensure 1 <= from <= to <= count, so the owner's loop has at least one
    // puzzle. With 10 puzzles, 3 to 10 passes, while 0 to 5, 5 to 3 and 8 to 11 are refused and
    // the dialog stays open.
    if (to < from || from < 1 || to > count) {
        MsgboxA("Incorrect start or end puzzle number", "vbcritical+vbok");
        return;
    }
    // Set before hide, because hiding ends exec and printFromFile reads the tag next.
    tag_ = "Y";
    hide();
}

void Form5::exitPressed() {
    tag_.clear();
    hide();
}

// Escape arrives here without a close event, so closedByUser_ stays false and the owner keeps the
// dialog for the next opening.
void Form5::reject() {
    exitPressed();
    QDialog::reject();
}

void Form5::closeEvent(QCloseEvent* event) {
    tag_.clear();
    // Tells the owner to delete the dialog. It cannot delete itself here, as printFromFile still
    // reads its fields after exec returns.
    closedByUser_ = true;
    QDialog::closeEvent(event);
}

int Form5::fromNumber() const {
    return LenientInt(Text1->text().toStdString());
}

int Form5::toNumber() const {
    return LenientInt(Text2->text().toStdString());
}

QString Form5::fileNow() const {
    return FileNow->text();
}

SolutionPlacement Form5::solutionPlacement() const {
    return SolutionPlacementAt(Combo2->currentIndex());
}

void Form5::setSolutionPlacement(SolutionPlacement placement) {
    Combo2->setCurrentIndex(SolutionPlacementIndex(placement));
}

}  // namespace ketta
