/*
 * Asks how many puzzles of which size and kind to make and into which file, and maps the entries
 * of the kind list to the settings and back. The answer travels in the tag: createMany sets "X"
 * before showModal, activate() takes any non-empty tag as a fresh opening and clears it, and
 * create() sets "Y" once the input has passed its checks. Leaving in another way leaves the tag
 * empty. The widgets keep their contents after hiding, and createMany reads the answers straight
 * from them. Form3 only reads the settings; createMany applies the chosen kind after its own
 * question is answered with yes.
 */
#include "app/create_dialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "config/settings.h"
#include "generator/grade.h"
#include "puzzle/file_names.h"
#include "puzzle/num_text.h"
#include "puzzle/puzzle_state.h"
#include "widgets/box_control.h"
#include "widgets/editable_list.h"
#include "widgets/file_dialog.h"
#include "widgets/framex.h"
#include "widgets/msgbox/msgbox.h"
#include "widgets/product.h"
#include "widgets/qt_text.h"
#include "widgets/readable_ink.h"
#include "widgets/textx.h"
#include "widgets/tooltip_display.h"
#include "widgets/twips.h"

namespace ketta {

namespace {

// Accessible by its caption for screen readers and UI automation.
template <typename Widget>
Widget* named(Widget* widget, const QString& objectName, const QString& accessibleName) {
    widget->setObjectName(objectName);
    widget->setAccessibleName(accessibleName);
    return widget;
}

// The list starts without entries; activate() fills it.
QComboBox* sizeList(const QString& objectName, const QString& caption) {
    auto* list = named(new QComboBox, objectName, caption);
    MakeEditableList(list, caption);
    return list;
}

}  // namespace

QStringList CreateKindTexts() {
    QStringList texts{"Any puzzle the solver finishes", "One solution, any grade"};
    // Level 1 becomes entry 2, level 2 entry 3 and so on. CreateKindIndex and ApplyCreateKind
    // count on this order, and the menu actions are numbered by it too.
    for (int level = 1; level <= GradeLevelCount; ++level)
        texts << QString("One solution, ") + GradeName(static_cast<GradeLevel>(level));
    return texts;
}

int CreateKindIndex(const Settings& settings) {
    if (!settings.CreateUnique) return 0;
    // Grade 0 gives entry 1, any grade, and grade 2 gives entry 3. A grade beyond the last entry
    // falls back to 1, so the lists are not given an index they lack.
    const int index = 1 + settings.CreateGrade;
    return index < CreateKindTexts().size() ? index : 1;
}

void ApplyCreateKind(int index, Settings& settings) {
    // The inverse of CreateKindIndex: 0 clears both settings, 1 asks for one solution with grade
    // 0, and 3 gives grade 2. An index of -1, a list with nothing chosen, acts like 0.
    settings.CreateUnique = index >= 1;
    settings.CreateGrade = index >= 2 ? index - 1 : 0;
}

Form3::Form3(const Settings& settings, const std::string& appFolder, QWidget* parent)
    : QDialog(parent), settings_(settings), appFolder_(appFolder) {
    setObjectName("Form3");
    setWindowTitle("Create New Puzzles");
    setAccessibleName("Create New Puzzles");
    // Has to exist before the first addFrame, which appends to it.
    rows_ = new QVBoxLayout(this);

    // Combo2 holds the rows and Combo1 the columns, against the order of their names; create() and
    // createMany read them the same way round.
    Combo2 = sizeList("Combo2", "Rows");
    Combo1 = sizeList("Combo1", "Columns");
    Text1 = named(new Textx, "Text1", "# of Puzzles");
    FileNow = named(new Textx, "FileNow", "Output File");
    FileNow->setMinimumWidth(twipsToPixels(3600));
    gf1 = named(new FNDialog, "gf1", "Choose the output file");
    gf1->innerButton()->setAccessibleName("Choose the output file");
    gf1->setToolTip("Choose the output file");
    CreateKind = named(new QComboBox, "CreateKind", "Puzzles");
    CreateKind->addItems(CreateKindTexts());
    CreateKind->setToolTip("Which puzzles Create makes, here and for Single Puzzle");

    // One frame per row, top to bottom; a new option is one more line here.
    addFrame("Rows", {Combo2});
    addFrame("Columns", {Combo1});
    addFrame("# of Puzzles", {Text1});
    addFrame("Output File", {FileNow, gf1});
    addFrame("Puzzles", {CreateKind});

    Command1 = named(new BoxControl("Create", this), "Command1", "Create");
    Command2 = named(new BoxControl("Exit", this), "Command2", "Exit");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    rows_->addLayout(buttons);

    // A release of any mouse button over them, or Space and Enter.
    connect(Command1, &BoxControl::releasedWith, this, &Form3::create);
    connect(Command2, &BoxControl::releasedWith, this, &Form3::exitDialog);
    connect(gf1, &FNDialog::Click, this, &Form3::chooseFile);

    // The anchors of the tips are taken from the laid-out places.
    rows_->activate();
    PrepareTooltips(this);
}

void Form3::addFrame(const QString& title, std::initializer_list<QWidget*> controls) {
    auto* frame = new FrameX(title, this);
    frame->setAccessibleName(title);
    auto* layout = new QHBoxLayout(frame);
    // The controls were made without a parent. Adding them to the frame's layout makes the frame
    // their parent, so they are deleted with the dialog.
    for (QWidget* control : controls) layout->addWidget(control);
    rows_->addWidget(frame);
}

// Enter in a text box or a list creates, as it did when Create was the
// default button; on a button Enter presses that button.
void Form3::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        Command1->animateClick();
        return;
    }
    // Escape goes this way: QDialog answers it by calling reject().
    QDialog::keyPressEvent(event);
}

void Form3::showModal() {
    if (Form3Seam* seam = Form3Seam::active()) {
        // Without exec() a show event is not certain, so the lists are prepared by hand. If the
        // seam shows the dialog after all, the tag is already empty and the second activate() does
        // nothing.
        activate();
        seam->run(*this);
        return;
    }
    exec();
}

void Form3::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    activate();
}

void Form3::activate() {
    // Only an opening by the command sets the tag; a window that merely gets
    // the focus back keeps what the user has chosen.
    if (tag_.isEmpty()) return;
    // Marks this opening as handled and also makes "not confirmed" the answer until create() says
    // otherwise.
    tag_.clear();
    // Done at each opening, so that colours changed in the settings since the last one are taken
    // up.
    paint();
    for (QComboBox* list : {Combo1, Combo2}) {
        list->clear();
        for (int n = 7; n <= MaxRows; ++n) list->addItem(qs(NumText(n)));
        // An empty list selects the first entry added to it, which would offer 7 as if the user
        // had chosen it. Text1 and FileNow are not reset, so the previous number and file name
        // stay.
        list->setCurrentIndex(-1);
        list->setEditText("");
    }
    // Read afresh because the Create menu may have changed the kind since the last opening.
    CreateKind->setCurrentIndex(CreateKindIndex(settings_));
}

void Form3::paint() {
    const Colour background = settings_.SchemeColors[2];
    const Colour button = settings_.SchemeColors[settings_.SchemeButtonSlot];
    PaintWithInk(this, QPalette::Window, background);
    setAutoFillBackground(true);
    for (FrameX* frame : findChildren<FrameX*>()) PaintWithInk(frame, QPalette::Window, background);
    // Frames are found by searching, but these controls are listed by name, so a control added to
    // the dialog has to be added here to get the button colour.
    for (QWidget* control :
         std::initializer_list<QWidget*>{Combo1, Combo2, Text1, FileNow, CreateKind}) {
        PaintWithInk(control, QPalette::Base, button);
        PaintWithInk(control, QPalette::Button, button);
    }
    for (BoxControl* push : {Command1, Command2}) PaintWithInk(push, QPalette::Button, button);
    gf1->setBackColor(button);
    gf1->setForeColor(ReadableInk(button));
}

void Form3::create() {
    const int n = LenientInt(Text1->text().toStdString());
    const int rows = LenientInt(Combo2->currentText().toStdString());
    const int cols = LenientInt(Combo1->currentText().toStdString());
    // The lists can be typed into, so their entries alone do not bound the size. createMany puts
    // rows and columns into the puzzle state without a range check of its own and depends on this
    // one. After a refusal the dialog stays open with its tag still empty.
    if (n < 1 || rows < 7 || rows > MaxRows || cols < 7 || cols > MaxCols) {
        MsgboxA("Incorrect Number or Size of Puzzles", "vbok+vbcritical");
        QCoreApplication::processEvents();
        return;
    }
    if (FileNow->text().trimmed().isEmpty()) {
        MsgboxA("Specify an output file", "vbok+vbcritical");
        QCoreApplication::processEvents();
        return;
    }
    std::string file = FileNow->text().toStdString();
    AddExtension(file, "txt");
    // The completed name goes back into the box because createMany takes the file from there.
    FileNow->setText(qs(file));
    tag_ = "Y";
    // Hiding a modal dialog ends its exec(), so showModal returns and createMany finds the "Y".
    hide();
}

void Form3::exitDialog() {
    tag_.clear();
    hide();
}

// Replaces QDialog's own handling, so that Escape clears the tag just as the Exit button does.
void Form3::reject() {
    exitDialog();
}

void Form3::closeEvent(QCloseEvent* event) {
    tag_.clear();
    QDialog::closeEvent(event);
}

void Form3::chooseFile() {
    const QString current = QDir::currentPath();
    gf1->setTitle(QString(ProductName));
    gf1->setFileTypes("*.txt");
    gf1->setFileTypesName(QString(ProductName) + " Files");
    gf1->setDefaultDir(qs(appFolder_));
    const QString chosen = gf1->GetFileName("SAVE");
    // Puts back the folder in case the file dialog moved it: createMany resolves a relative output
    // name against the current folder, and createOne places its work file there. It comes before
    // the test for an empty choice so that it happens after a cancel too.
    QDir::setCurrent(current);
    if (chosen.isEmpty()) return;
    std::string file = chosen.toStdString();
    AddExtension(file, "txt");
    FileNow->setText(qs(file));
}

}  // namespace ketta
