// A main window started in a folder of its own, with the colour schemes
// copied in and puzzle files and a configuration written by the test, plus
// the mouse and keyboard as a person would use them: presses, moves and
// releases sent to the real controls, and the board read back from its image.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "board/board_view.h"
#include "board/link_play.h"
#include "common/temp_dir.h"
#include "widgets/msgbox/msgbox_seam.h"
#include "widgets/twips.h"

namespace ketta::testing {

// A puzzle line of an empty rows x cols grid with a node 1 in its first cell,
// so every size reads back as a valid puzzle.
inline std::string PlainPuzzle(int rows, int cols) {
    std::string line = " " + std::to_string(rows) + ", " + std::to_string(cols) + ", 0;D;";
    for (int r = 1; r <= rows; ++r) {
        std::string row(cols, '.');
        if (r == 1) row[0] = '1';
        line += row + ",";
    }
    return line;
}

// 7 x 7: A = 2 at (2,2), B = 3 at (2,5), D = 1 at (5,2), C = 2 at (5,4). The
// stored solution has a double link A-B and a single link A-D.
inline const char* const PlayPuzzle =
    " 7, 7, 2;D;.......,.2==3..,.|.....,.|.....,.1.2...,.......,.......,";

// Four 2s in the corners of a 3 x 3 grid: only the ring of single links joins
// them into one group.
inline const char* const Ring = " 3, 3, 0;D;2.2,...,2.2,";

// Five puzzles of different sizes: puzzle n is told by its grid size.
inline std::vector<std::string> FivePuzzles() {
    return {PlainPuzzle(7, 7), PlainPuzzle(7, 8), PlainPuzzle(7, 9), PlainPuzzle(8, 8),
            PlainPuzzle(9, 7)};
}

class Form1Test : public ::testing::Test {
  protected:
    Form1Test() : folder(dir.path().string() + "/") {
        std::filesystem::copy_file(KETTA_DATA_DIR "/all.col", file("all.col"));
    }

    std::string file(const std::string& name) const { return folder + name; }

    void writePuzzles(const std::string& name, const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";
        writeFile(file(name), text);
    }

    // A configuration naming puzzle puzNum of puzFile, default colours.
    void writeCfg(const std::string& puzFile, int puzNum, int showLines = 1) {
        writeFile(file("ketta.cfg"), "xp.col\r\n " + std::to_string(puzNum) +
                                         "  0  250  12  1315860  16777215  128  12632256  " +
                                         std::to_string(showLines) + "  0 \r\n" + puzFile + "\r\n");
    }

    // Writes the puzzles and a configuration pointing at puzzle puzNum, then
    // starts the window.
    void startWith(const std::vector<std::string>& lines, int puzNum, int showLines = 1) {
        writePuzzles("set.txt", lines);
        writeCfg(file("set.txt"), puzNum, showLines);
        start();
    }

    void start() {
        window = std::make_unique<Form1>(folder);
        window->startUp();
        window->show();
    }

    Form1& w() { return *window; }
    PuzzleState& state() { return window->state(); }

    template <typename Widget = QWidget>
    Widget* child(const QString& name) {
        auto* found = window->findChild<Widget*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QString text(const QString& name) {
        if (auto* edit = window->findChild<QLineEdit*>(name)) return edit->text();
        return child<QLabel>(name)->text();
    }

    // Mouse events at a point of the widget, in its pixels.
    static void mouse(QWidget* target, QEvent::Type type, QPointF at, Qt::MouseButton button,
                      Qt::MouseButtons held, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        QMouseEvent event(type, at, target->mapToGlobal(at), button, held, keys);
        QApplication::sendEvent(target, &event);
    }
    static void press(QWidget* target, QPointF at, Qt::MouseButton button = Qt::LeftButton,
                      Qt::KeyboardModifiers keys = Qt::NoModifier) {
        mouse(target, QEvent::MouseButtonPress, at, button, button, keys);
    }
    static void release(QWidget* target, QPointF at, Qt::MouseButton button = Qt::LeftButton,
                        Qt::KeyboardModifiers keys = Qt::NoModifier) {
        mouse(target, QEvent::MouseButtonRelease, at, button, Qt::NoButton, keys);
    }
    static void moveOver(QWidget* target, QPointF at, Qt::MouseButtons held = Qt::NoButton) {
        mouse(target, QEvent::MouseMove, at, Qt::NoButton, held);
    }

    // Press and release over the middle of a toolbar button.
    void pushButton(const QString& name, Qt::MouseButton button = Qt::LeftButton) {
        QWidget* target = child(name);
        const QPointF middle = QRectF(target->rect()).center();
        press(target, middle, button);
        release(target, middle, button);
    }

    void typeNumber(const QString& typed) {
        auto* box = child<QLineEdit>("PuzNumNow");
        box->setText(typed);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
    }

    // The board.
    QWidget* picture() { return child("Picture1"); }
    QWidget* frame() { return child("Picture5"); }
    int cell(int row, int col) { return state().CellNum(row, col); }
    double cellX(int row, int col) { return w().board().geometry().CellX[cell(row, col)]; }
    double cellY(int row, int col) { return w().board().geometry().CellY[cell(row, col)]; }
    // The centre of a cell in the board picture's pixels.
    QPointF centre(int row, int col) {
        return {cellX(row, col) / twipsPerPixel(), cellY(row, col) / twipsPerPixel()};
    }

    // The pointer comes to the cell first: the click acts on the cell the
    // moves left in the pointer variables.
    void clickCell(int row, int col, Qt::MouseButton button = Qt::LeftButton,
                   Qt::KeyboardModifiers keys = Qt::NoModifier) {
        moveOver(picture(), centre(row, col));
        press(picture(), centre(row, col), button, keys);
        release(picture(), centre(row, col), button, keys);
    }
    void link(int r1, int c1, int r2, int c2) {
        clickCell(r1, c1);
        clickCell(r2, c2);
    }
    int userLinks(int r1, int c1, int r2, int c2) {
        return state().UserLinks(cell(r1, c1), cell(r2, c2));
    }
    QStringList undoEntries() {
        QStringList entries;
        auto* list = child<QListWidget>("UndoList");
        for (int i = 0; i < list->count(); ++i) entries << list->item(i)->text();
        return entries;
    }
    bool bandShown() { return w().board().picture()->rubberBand()->isVisible(); }

    // The colour of the board image at a point in twips, as 0x00BBGGRR.
    Colour colourAt(double x, double y) {
        const QColor c = w().board().surface().image().pixelColor(
            static_cast<int>(x / twipsPerPixel()), static_cast<int>(y / twipsPerPixel()));
        return Rgb(c.red(), c.green(), c.blue());
    }
    Colour background() { return w().settings().SchemeColors[2]; }
    // Half way between two cells of one row, on the link's line and on the
    // line a double link adds below it.
    Colour onLink(int row, int c1, int c2) {
        return colourAt((cellX(row, c1) + cellX(row, c2)) / 2, cellY(row, c1));
    }
    Colour onSecondLine(int row, int c1, int c2) {
        return colourAt((cellX(row, c1) + cellX(row, c2)) / 2,
                        cellY(row, c1) + w().board().geometry().DoubleGap);
    }

    TempDir dir;
    std::string folder;
    MsgboxSeam boxes;  // every box answered with its first button
    std::unique_ptr<Form1> window;
};

// The play puzzle on the board, puzzle 1 of a file of two: A = (2,2) cell 9,
// B = (2,5) cell 12, D = (5,2) cell 30, C = (5,4) cell 32.
class PlayTest : public Form1Test {
  protected:
    void SetUp() override {
        startWith({PlayPuzzle, PlainPuzzle(7, 7)}, 1, showLines);
        ASSERT_EQ(cell(2, 2), 9);
        ASSERT_EQ(cell(5, 4), 32);
    }
    void expectNoAnchor() {
        EXPECT_EQ(state().AnchorRow, 0);
        EXPECT_EQ(state().AnchorCol, 0);
        EXPECT_FALSE(bandShown());
    }
    Colour userColour() { return w().settings().UserLinkColor; }
    Colour guideColour() { return w().settings().GuideColor; }
    // Half way down column 2 between A and D.
    Colour onColumnLink() { return colourAt(cellX(2, 2), (cellY(2, 2) + cellY(5, 2)) / 2); }

    int showLines = 1;  // a test's constructor may turn the guide lines off
};

}  // namespace ketta::testing
