// The editor's buttons: New Grid, Clear, Read, Save, Apply and Exit (which
// every other way of closing the window goes through), and the grid file
// writer they share.
#include <QApplication>
#include <QComboBox>
#include <QDir>

#include "editor/edit_surface.h"
#include "editor/editor_window.h"
#include "puzzle/file_names.h"
#include "puzzle/grid_text.h"
#include "puzzle/num_text.h"
#include "puzzle/text_file.h"
#include "widgets/file_dialog.h"
#include "widgets/msgbox/msgbox.h"
#include "widgets/product.h"
#include "widgets/qt_text.h"
#include "widgets/system_question.h"

namespace ketta {

namespace {

constexpr int AnswerYes = 6;
constexpr int AnswerNo = 7;
constexpr int SmallestSide = 7;

int listNumber(const QComboBox* list) {
    return LenientInt(list->currentText().toStdString());
}

QString writeError(const QString& name) {
    return "Error writing to file: \r\n" + name;
}

}  // namespace

void Form6::newGrid() {
    if (MsgboxA("Current grid will be erased, proceed ?", "vbYesNo+vbquestion") != AnswerYes)
        return;
    const int cols = listNumber(Combo1);
    const int rows = listNumber(Combo2);
    if (cols < SmallestSide || cols > MaxCols) {
        MsgboxA("Numbers of columns not valid", "vbcritical+vbok");
        return;
    }
    if (rows < SmallestSide || rows > MaxRows) {
        MsgboxA("Numbers of rows not valid", "vbcritical+vbok");
        return;
    }
    grid_.setSize(rows, cols);
    grid_.clearCells();
    grid_.PlaceEditCursor(-1, -1);
    layoutGrid();
    redraw();
    placeCursor(1, 1);
    focusGrid();
}

void Form6::clearGrid() {
    if (MsgboxA("Erase all numbers and bars in the the grid?", "vbYesNo+vbquestion") != AnswerYes)
        return;
    for (int r = 1; r <= grid_.EditRows; ++r)
        for (int c = 1; c <= grid_.EditCols; ++c) grid_.EditCells(r, c).clear();
    redraw();
    placeCursor(1, 1);
    focusGrid();
}

void Form6::prepareDialog(const QString& fileTypes, const QString& fileTypesName) {
    gf1->setTitle(QString(ProductName));
    gf1->setFileTypes(fileTypes);
    gf1->setFileTypesName(fileTypesName);
    gf1->setDefaultDir(CollectionFolder(state_.PuzFile, state_.AppFolder));
}

void Form6::readGrid() {
    const QString current = QDir::currentPath();
    prepareDialog("*.txt", "Ketta Files");
    const QString chosen = gf1->GetFileName("OPEN");
    QDir::setCurrent(current);
    if (chosen.isEmpty()) return;
    // A file that cannot be read as a grid is passed over without a word,
    // and the grid stays as it was.
    std::vector<std::string> lines;
    ParsedPuzzle parsed;
    std::string reason;
    if (!ReadGridTextLines(chosen.toStdString(), 1, lines, nullptr, reason) ||
        ParseGridText(lines, 1, parsed, reason) != GridTextFault::None)
        return;
    grid_.clearCells();
    for (int r = 1; r <= parsed.rows; ++r) {
        for (int c = 1; c <= parsed.cols; ++c) {
            const int value = parsed.numbers(r, c);
            if (value > 0) grid_.EditCells(r, c) = NumText(value);
        }
    }
    grid_.setSize(parsed.rows, parsed.cols);
    layoutGrid();
    redraw();
    placeCursor(1, 1);
}

void Form6::saveGrid() {
    const QString current = QDir::currentPath();
    prepareDialog("*.qzl;*.txt", QString(ProductName) + " Files");
    const QString chosen = gf1->GetFileName("SAVE");
    QDir::setCurrent(current);
    if (chosen.isEmpty()) return;
    std::string name = chosen.toStdString();
    AddExtension(name, "txt");
    const QString shown = qs(name);
    if (!ConfirmOverwrite(shown)) return;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    const bool written = WriteEditGrid(name, 0);
    QApplication::restoreOverrideCursor();
    if (written)
        MsgboxA("Current Puzzle saved in file:\r\n" + shown, "vbinformation+vbok");
    else
        MsgboxA(writeError(shown), "vbcritical+vbok");
}

bool Form6::WriteEditGrid(const std::string& name, int mode) {
    const std::string line = CompactGridLine(grid_.numbers(), grid_.EditRows, grid_.EditCols);
    return mode == 1 ? AppendLine(name, line) : WriteLinesAtomic(name, {line});
}

void Form6::apply() {
    if (grid_.numberCount() == 0) {
        MsgboxA("No numbers in this puzzle!", "vbcritical+vbok");
        return;
    }
    // Without the file the main window would read an old grid or none, so
    // the editor stays open and the tag stays "N".
    if (!WriteEditGrid(EditHandOverFile, 0)) {
        MsgboxA(writeError(EditHandOverFile), "vbcritical+vbok");
        return;
    }
    EditorTag = "Y";
    hide();
}

void Form6::exitEditor() {
    if (NumbersChanged == 1 && MsgboxA("You have changed the Numbers\r\nExit without saving?",
                                       "vbyesno+vbquestion") == AnswerNo)
        return;
    EditorTag = "N";
    hide();
}

void Form6::reject() {
    // The dialog's own reject would hide the window at once and lose the
    // numbers typed. When the answer is No the window stays visible, and the
    // close box's event is ignored for it.
    exitEditor();
}

}  // namespace ketta
