// The editor window on its own: opening on the current puzzle, the mouse and
// the keyboard on the grid, the cursor's wrap-around, its buttons, and every
// way of closing it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <functional>

#include "common/bytes_read.h"
#include "common/row_print.h"
#include "common/temp_dir.h"
#include "core/row_name.h"
#include "editor/edit_surface.h"
#include "editor/editor_window.h"
#include "puzzle/puzzle_reader.h"
#include "widgets/file_dialog_seam.h"
#include "widgets/msgbox/msgbox_seam.h"
#include "widgets/system_question.h"

namespace ketta {
namespace {

using ketta::testing::operator<<;

using testing::readFile;
using testing::TempDir;
using testing::writeFile;

// 10 rows, 12 columns: 4 at (1,1), 2 at (1,12), 3 at (10,1), 8 at (10,12).
const char* const TenByTwelve =
    " 10, 12;D;4..........2,............,............,............,............,"
    "............,............,............,............,3..........8,";

// Each test gets its own folder as the current directory, the ten by twelve puzzle read into state
// from set.txt, and an editor already open on it. Tests act through the real widgets, found by
// object name, and then read the grid, the cursor, EditorTag and NumbersChanged. Message boxes end
// in boxes, where a test queues its answer before the click that asks: 6 lets the action go ahead,
// 7 stops it.
class EditorTest : public ::testing::Test {
  protected:
    EditorTest() {
        // The old directory is noted before the change. The destructor body goes back to it, and
        // that body runs before the members are destroyed, so the process has left the folder by
        // the time dir goes.
        previous = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(dir.path().string()));
        state.AppFolder = dir.path().string() + "/";
        writeFile(dir.file("set.txt"), std::string(TenByTwelve) + "\r\n");
        // EXPECT and not ASSERT: a fatal assertion returns from its function, which a constructor
        // does not allow. A failed read is recorded and the editor still opens.
        EXPECT_EQ(ReadPuzzle(state, dir.file("set.txt"), 1).result, 0);
        open();
    }
    ~EditorTest() override { QDir::setCurrent(previous); }

    // The tag must be set before show(): this is what makes the window fill itself from state,
    // after which the tag reads "N". A bare hide() and show() leaves the tag at "N" and keeps the
    // edits.
    void open() {
        editor.EditorTag = "";
        editor.show();
    }
    EditGrid& grid() { return editor.grid(); }
    QWidget* picture() { return &editor.picture(); }
    // The type and the object name must both match, so a control of another class counts as
    // missing. The failure is recorded and null is returned, since ASSERT cannot be used in a
    // function that returns a value.
    template <typename Widget>
    Widget* child(const char* name) {
        auto* found = editor.findChild<Widget*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Presses through the button's own click(), so no position is needed; a disabled button would
    // ignore it.
    void click(const char* button) { child<QAbstractButton>(button)->click(); }
    std::string cell(int row, int col) { return grid().cell(row, col); }
    // Row first, then column, both counted from 1.
    std::pair<int, int> cursor() { return {grid().EditCursorRow, grid().EditCursorCol}; }

    // A mouse button let go over the middle of a cell.
    void clickCell(int row, int col, Qt::MouseButton button) {
        // The grid measures in units of which 15 make a pixel, and the mouse event wants pixels.
        // For cell (1, 1) of the opening puzzle, x is (228 + 231) / 15, cut to 30, and y is (690 +
        // 231) / 15, cut to 61.
        const double half = grid().EditCellSize / 2.0;
        QTest::mouseClick(picture(), button, Qt::NoModifier,
                          QPoint(static_cast<int>((grid().cellX(col) + half) / 15),
                                 static_cast<int>((grid().cellY(row) + half) / 15)));
    }
    // The keys are sent straight to the picture, so a test need not give it the focus first. Each
    // key acts on the cell where the one before it left the cursor.
    void type(const std::string& keys) {
        for (char ch : keys) QTest::keyClick(picture(), ch);
    }
    void press(Qt::Key key, int times = 1) {
        for (int i = 0; i < times; ++i) QTest::keyClick(picture(), key);
    }
    // Columns come first here, while the grid's own calls take the row first. The lists are
    // editable, so text that is not among their entries, such as "26" or "x", also gets in.
    void setSizeLists(const QString& cols, const QString& rows) {
        child<QComboBox>("Combo1")->setCurrentText(cols);
        child<QComboBox>("Combo2")->setCurrentText(rows);
    }

    // Members are destroyed in reverse order. The editor holds references to state and settings
    // and so must stay declared after them; the folder, declared first, goes last.
    TempDir dir;
    QString previous;
    PuzzleState state;
    Settings settings;
    MsgboxSeam boxes;
    Form6 editor{state, settings};
};

TEST_F(EditorTest, OpensOnTheCurrentPuzzle) {
    EXPECT_EQ(editor.windowTitle(), "Edit Number Values");
    EXPECT_EQ(grid().EditRows, 10);
    EXPECT_EQ(grid().EditCols, 12);
    EXPECT_EQ(cell(1, 1), "4");
    EXPECT_EQ(cell(1, 12), "2");
    EXPECT_EQ(cell(10, 1), "3");
    EXPECT_EQ(cell(10, 12), "8");
    EXPECT_EQ(grid().numberCount(), 4);
    EXPECT_EQ(cursor(), std::make_pair(1, 1));
    EXPECT_EQ(child<QComboBox>("Combo1")->currentText(), "12");
    EXPECT_EQ(child<QComboBox>("Combo2")->currentText(), "10");
    // One entry for each size from 7 to 25, which makes 25 - 7 + 1 = 19. The lists show the size
    // of the opened puzzle, columns in Combo1 and rows in Combo2.
    auto* rows = child<QComboBox>("Combo2");
    ASSERT_EQ(rows->count(), 19);
    EXPECT_EQ(rows->itemText(0), "7");
    EXPECT_EQ(rows->itemText(18), "25");
    EXPECT_EQ(editor.EditorTag, "N");
    EXPECT_EQ(editor.NumbersChanged, 0);
    // 6000 / 13 cells, the grid centred on the surface.
    EXPECT_EQ(grid().EditCellSize, 462);
    // The cell size comes from the longer side plus one: 6000 / 13 is 461.5, rounded to 462.
    // Twelve columns take 5544 units and leave 456, half on each side, so 228. Ten rows take 4620
    // and leave 1380, so 690.
    EXPECT_EQ(grid().EditOriginX, 228);
    EXPECT_EQ(grid().EditOriginY, 690);
    // The marker is measured in grid units too, not pixels. On cell (1, 1) its corner is the
    // grid's origin and its side is one cell.
    const MarkerShape* shape = editor.picture().cursor();
    EXPECT_EQ(shape->objectName(), "Shape1");
    EXPECT_EQ(shape->left(), 228);
    EXPECT_EQ(shape->top(), 690);
    EXPECT_EQ(shape->side(), 462);
}

// The edit lives only in the editor's grid until Apply. A fresh opening fills the grid from state
// again, so the 1 put into (2, 2) is gone and NumbersChanged is back at 0.
TEST_F(EditorTest, ReactivationKeepsTheEditsAndTheNextOpeningStartsAfresh) {
    clickCell(2, 2, Qt::RightButton);
    editor.hide();
    editor.show();  // as after one of its own message boxes: the tag is "N"
    EXPECT_EQ(cell(2, 2), "1");
    EXPECT_EQ(editor.NumbersChanged, 1);
    editor.hide();
    open();
    EXPECT_EQ(cell(2, 2), "");
    EXPECT_EQ(editor.NumbersChanged, 0);
}

// Apply sets "Y" and hides the window; an activation arriving on the way out
// must not fill the window again and take the tag back to "N".
TEST_F(EditorTest, OnlyAFreshOpeningFillsTheWindow) {
    // The puzzle holds 4 in this cell, so a window filled again would show 4 instead of the 5.
    type("5");
    editor.EditorTag = "Y";
    QApplication::setActiveWindow(&editor);
    // The event is also sent by hand, so the check does not hang on whether the platform reports
    // an activation for setActiveWindow.
    QEvent activation(QEvent::ActivationChange);
    QApplication::sendEvent(&editor, &activation);
    EXPECT_EQ(cell(1, 1), "5");
    EXPECT_EQ(editor.EditorTag, "Y");
}

TEST_F(EditorTest, EveryControlHasItsNameAndAnAccessibleName) {
    for (const char* name : {"Picture1x", "Combo1", "Combo2", "Frame1", "Frame2", "cmdnew",
                             "cmdclear", "cmdread", "cmdapply", "cmdexit", "cmdsave"}) {
        SCOPED_TRACE(name);
        // Asking for a plain QWidget lets one loop cover controls of different classes. The ASSERT
        // below is still needed, because child() returns null after recording its failure.
        QWidget* widget = child<QWidget>(name);
        ASSERT_NE(widget, nullptr);
        EXPECT_FALSE(widget->accessibleName().isEmpty());
        // A group box only frames other controls and takes no input, so it is excused from the Tab
        // order but not from having an accessible name.
        if (!widget->inherits("QGroupBox")) {
            EXPECT_NE(widget->focusPolicy() & Qt::TabFocus, 0) << "reachable by Tab";
        }
    }
    EXPECT_EQ(child<QAbstractButton>("cmdnew")->text(), "New Grid");
    EXPECT_TRUE(child<QToolButton>("cmdsave")->toolTip().isEmpty());
}

// One click on cell (3, 4): the text it holds before, the button, and the text expected after.
struct MouseCase {
    std::string name;
    std::string before;
    Qt::MouseButton button;
    std::string after;
};

class EditorMouseTest : public EditorTest, public ::testing::WithParamInterface<MouseCase> {};

TEST_P(EditorMouseTest, ButtonChangesTheCellAndMovesTheCursor) {
    const MouseCase& row = GetParam();
    // Written straight into the table, past the mouse and key handling, so the 1 expected in
    // NumbersChanged below comes from the click.
    grid().EditCells(3, 4) = row.before;
    clickCell(3, 4, row.button);
    EXPECT_EQ(cell(3, 4), row.after);
    EXPECT_EQ(cursor(), std::make_pair(3, 4));
    // This holds for the middle button too: its row expects 1 although the cell keeps its 5.
    EXPECT_EQ(editor.NumbersChanged, 1);
}

// The right button counts up and the left one down, in a ring of 1 to 8: right goes from 8 to 1,
// left from 1 to 8. An empty cell enters the ring at 1 with the right button and at 8 with the
// left.
INSTANTIATE_TEST_SUITE_P(Buttons, EditorMouseTest,
                         ::testing::Values(MouseCase{"RightOnEmpty", "", Qt::RightButton, "1"},
                                           MouseCase{"LeftOnEmpty", "", Qt::LeftButton, "8"},
                                           MouseCase{"RightOnEight", "8", Qt::RightButton, "1"},
                                           MouseCase{"LeftOnOne", "1", Qt::LeftButton, "8"},
                                           MouseCase{"RightOnThree", "3", Qt::RightButton, "4"},
                                           MouseCase{"LeftOnThree", "3", Qt::LeftButton, "2"},
                                           MouseCase{"MiddleOnlyMoves", "5", Qt::MiddleButton,
                                                     "5"}),
                         testing::RowName());

// Only the row is off the grid: y 10 is 150 grid units, above the origin at 690, while x 200 is
// 3000 units, between the grid's edges at 228 and 5772. A check of the column alone would let this
// click through.
TEST_F(EditorTest, ClickBesideTheGridChangesNothing) {
    // The top margin: above row 1, inside the surface.
    QTest::mouseClick(picture(), Qt::RightButton, Qt::NoModifier, QPoint(200, 10));
    EXPECT_EQ(cursor(), std::make_pair(1, 1));
    EXPECT_EQ(editor.NumbersChanged, 0);
    EXPECT_EQ(grid().numberCount(), 4);
}

struct KeyCase {
    std::string name;
    std::vector<int> keys;  // characters typed, or Qt key codes
    std::string value;      // of cell (1, 1) afterwards, which held "4"
    int col;                // of the cursor afterwards
    int changed;            // NumbersChanged
};

// Every case starts on cell (1, 1), which holds 4, with NumbersChanged at 0.
class EditorKeyTest : public EditorTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(EditorKeyTest, KeyStoresAndMoves) {
    const KeyCase& row = GetParam();
    for (int key : row.keys) {
        // Characters lie below 0x100, and Qt's codes for keys such as Delete or Home lie far above
        // it, so one list can hold both kinds.
        if (key < 0x100)
            type(std::string(1, static_cast<char>(key)));
        else
            press(static_cast<Qt::Key>(key));
    }
    EXPECT_EQ(cell(1, 1), row.value);
    EXPECT_EQ(cursor(), std::make_pair(1, row.col));
    EXPECT_EQ(editor.NumbersChanged, row.changed);
}

// 0 to 3 act and move one column right, 5 and 8 store and stay, and the three erasing keys empty
// the cell without moving. Typing 1, 2, 3, 1 takes the cursor from column 1 to 5 and leaves the
// first 1 in (1, 1). NumbersChanged is still 1 after those four, so it is a flag and not a count.
INSTANTIATE_TEST_SUITE_P(
    Keys, EditorKeyTest,
    ::testing::Values(
        KeyCase{"FiveStays", {'5'}, "5", 1, 1}, KeyCase{"EightStays", {'8'}, "8", 1, 1},
        KeyCase{"TwoMovesRight", {'2'}, "2", 2, 1}, KeyCase{"ThreeMovesRight", {'3'}, "3", 2, 1},
        KeyCase{"ZeroEmptiesAndMoves", {'0'}, "", 2, 1}, KeyCase{"NineIsIgnored", {'9'}, "4", 1, 0},
        KeyCase{"LetterIsIgnored", {'a'}, "4", 1, 0}, KeyCase{"Delete", {Qt::Key_Delete}, "", 1, 1},
        KeyCase{"Backspace", {Qt::Key_Backspace}, "", 1, 1},
        KeyCase{"Escape", {Qt::Key_Escape}, "", 1, 1}, KeyCase{"SpaceMovesRight", {' '}, "4", 2, 0},
        KeyCase{"RightThenHome", {Qt::Key_Right, Qt::Key_Right, Qt::Key_Home}, "4", 1, 0},
        KeyCase{"TypingAlongARow", {'1', '2', '3', '1'}, "1", 5, 1}),
    testing::RowName());

// The Escape empties (1, 1), so there is a change to lose. Had either key reached Exit, New Grid
// or Clear, a question would be counted in boxes; had Enter reached Apply, the window would be
// hidden.
TEST_F(EditorTest, EscapeDoesNotCloseTheWindowAndEnterPressesNoButton) {
    grid().EditCells(1, 2) = "5";
    press(Qt::Key_Escape);
    press(Qt::Key_Return);
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(boxes.count(), 0);
}

// A move past an edge stays in its row or column: Up from (1, 1) gives (10, 1) and Left gives (1,
// 12). The limits are the grid's current size, not the largest one allowed.
TEST_F(EditorTest, CursorWrapsAtEveryEdge) {
    press(Qt::Key_Up);
    EXPECT_EQ(cursor(), std::make_pair(10, 1));
    press(Qt::Key_Down);
    EXPECT_EQ(cursor(), std::make_pair(1, 1));
    press(Qt::Key_Left);
    EXPECT_EQ(cursor(), std::make_pair(1, 12));
    press(Qt::Key_Right);
    EXPECT_EQ(cursor(), std::make_pair(1, 1));
    press(Qt::Key_Up);
    press(Qt::Key_Down);
    EXPECT_EQ(cursor(), std::make_pair(1, 1));
    // A digit that moves on does so from the last column to the first.
    press(Qt::Key_Left);
    type("2");
    EXPECT_EQ(cell(1, 12), "2");
    EXPECT_EQ(cursor(), std::make_pair(1, 1));
    // The marker is a shape of its own, so its corner is compared with the cell's as well as the
    // cursor's numbers.
    const MarkerShape* shape = editor.picture().cursor();
    EXPECT_EQ(shape->left(), grid().cellX(1));
    EXPECT_EQ(shape->top(), grid().cellY(1));
}

// The sizes are text, as typed into the lists, so a case can also hold something that is no
// number.
struct SizeCase {
    std::string name;
    QString cols, rows;
    QString message;
};

class NewGridRefusalTest : public EditorTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(NewGridRefusalTest, SizeOutsideSevenToTwentyFiveKeepsTheGrid) {
    const SizeCase& row = GetParam();
    setSizeLists(row.cols, row.rows);
    // The question comes before the size check, so even a size that will be refused needs a Yes
    // first. That is why two boxes are expected, the question and then the refusal.
    boxes.queue(6);
    click("cmdnew");
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.calls()[0].message, "Current grid will be erased, proceed ?");
    EXPECT_EQ(boxes.calls()[0].style, "vbYesNo+vbquestion");
    EXPECT_EQ(boxes.last().message, row.message);
    EXPECT_EQ(boxes.last().style, "vbcritical+vbok");
    EXPECT_EQ(grid().EditRows, 10);
    EXPECT_EQ(grid().EditCols, 12);
    EXPECT_EQ(grid().numberCount(), 4);
}

// 6 and 26 are the nearest sizes outside the range on either side. In the last case both are wrong
// and one refusal appears, the one for columns, so that check comes first and ends the command.
INSTANTIATE_TEST_SUITE_P(
    Sizes, NewGridRefusalTest,
    ::testing::Values(SizeCase{"SixColumns", "6", "10", "Numbers of columns not valid"},
                      SizeCase{"TwentySixColumns", "26", "10", "Numbers of columns not valid"},
                      SizeCase{"SixRows", "12", "6", "Numbers of rows not valid"},
                      SizeCase{"TwentySixRows", "12", "26", "Numbers of rows not valid"},
                      SizeCase{"BothWrongColumnsFirst", "x", "3", "Numbers of columns not valid"}),
    testing::RowName());

TEST_F(EditorTest, NewGridTakesTheListsSizeOnlyOnYes) {
    setSizeLists("8", "9");
    boxes.queue(7);
    click("cmdnew");
    EXPECT_EQ(grid().EditCols, 12);
    EXPECT_EQ(grid().numberCount(), 4);
    // Moves the cursor off (1, 1), so that finding it there after the second click shows that New
    // Grid puts it back.
    press(Qt::Key_Right);
    boxes.queue(6);
    click("cmdnew");
    EXPECT_EQ(grid().EditRows, 9);
    EXPECT_EQ(grid().EditCols, 8);
    EXPECT_EQ(grid().numberCount(), 0);
    EXPECT_EQ(cell(10, 12), "");  // the whole table, not only the new size
    EXPECT_EQ(cursor(), std::make_pair(1, 1));
    EXPECT_EQ(grid().EditCellSize, 600);  // 6000 / (9 + 1)
}

TEST_F(EditorTest, ClearAsksAndEmptiesOnYes) {
    boxes.queue(7);
    click("cmdclear");
    EXPECT_EQ(boxes.last().message, "Erase all numbers and bars in the the grid?");
    EXPECT_EQ(boxes.last().style, "vbYesNo+vbquestion");
    EXPECT_EQ(grid().numberCount(), 4);
    boxes.queue(6);
    click("cmdclear");
    EXPECT_EQ(grid().numberCount(), 0);
    // Clear empties the cells and keeps the size, where New Grid takes the size from the lists.
    EXPECT_EQ(grid().EditRows, 10);
}

// The check for numbers comes before any writing: no hand-over file may appear, and the tag stays
// "N" with the window open.
TEST_F(EditorTest, ApplyRefusesAnEmptyGrid) {
    boxes.queue(6);
    click("cmdclear");
    click("cmdapply");
    EXPECT_EQ(boxes.last().message, "No numbers in this puzzle!");
    EXPECT_EQ(boxes.last().style, "vbcritical+vbok");
    EXPECT_EQ(editor.EditorTag, "N");
    EXPECT_TRUE(editor.isVisible());
    EXPECT_FALSE(std::filesystem::exists(dir.file(EditHandOverFile)));
}

TEST_F(EditorTest, ApplyWithOneNumberWritesTheOneLineFormAndCloses) {
    setSizeLists("8", "7");
    boxes.queue(6);
    click("cmdnew");
    press(Qt::Key_Down);
    type("5");
    click("cmdapply");
    EXPECT_EQ(editor.EditorTag, "Y");
    EXPECT_FALSE(editor.isVisible());
    // Seven rows of eight columns make 56 cells, written row by row with a space for an empty one.
    // Down puts the cursor on (2, 1), which is index (2 - 1) * 8 + 0 = 8. The "#0708" in front
    // gives the rows and then the columns, two digits each.
    std::string cells(56, ' ');
    cells[8] = '5';
    EXPECT_EQ(readFile(dir.file(EditHandOverFile)), "#0708" + cells + "\r\n");
}

TEST_F(EditorTest, ApplyThatCannotWriteSaysSoAndStays) {
    // A folder that already bears the file's name makes the write fail for every user, whatever
    // the permissions.
    std::filesystem::create_directory(dir.file(EditHandOverFile));
    click("cmdapply");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message, "Error writing to file: \r\ntempeditpuzzle.txt");
    EXPECT_EQ(boxes.last().style, "vbcritical+vbok");
    EXPECT_EQ(editor.EditorTag, "N");
    EXPECT_TRUE(editor.isVisible());
}

TEST_F(EditorTest, SaveThenReadGivesTheSameGrid) {
    clickCell(5, 6, Qt::RightButton);
    // Taken before New Grid empties the table, to compare with what Read brings back.
    const IntGrid saved = grid().numbers();
    // The dialogs hand out these names in order, the first to Save and the second to Read. The
    // first has no extension, and the file still arrives as mine.txt.
    FileDialogSeam dialogs{QString::fromStdString(dir.file("mine")),
                           QString::fromStdString(dir.file("mine.txt"))};
    click("cmdsave");
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_TRUE(dialogs.last().save);
    EXPECT_EQ(dialogs.last().title, "Kettavolo");
    EXPECT_EQ(dialogs.last().filter, "Kettavolo Files (*.qzl;*.txt)");
    EXPECT_EQ(dialogs.last().startDir, QString::fromStdString(state.AppFolder));
    EXPECT_EQ(boxes.last().message,
              QString::fromStdString("Current Puzzle saved in file:\r\n" + dir.file("mine.txt")));
    EXPECT_EQ(boxes.last().style, "vbinformation+vbok");

    // Another size and no numbers, so that Read has to bring back both.
    setSizeLists("7", "7");
    boxes.queue(6);
    click("cmdnew");
    ASSERT_EQ(grid().numberCount(), 0);
    click("cmdread");
    EXPECT_EQ(dialogs.last().filter, "Ketta Files (*.txt)");
    EXPECT_FALSE(dialogs.last().save);
    EXPECT_EQ(grid().EditRows, 10);
    EXPECT_EQ(grid().EditCols, 12);
    EXPECT_TRUE(grid().numbers() == saved);
    EXPECT_EQ(cursor(), std::make_pair(1, 1));
    // The lists keep the size they showed.
    EXPECT_EQ(child<QComboBox>("Combo1")->currentText(), "7");
}

TEST_F(EditorTest, SaveOverAnExistingFileAsksFirst) {
    writeFile(dir.file("old.txt"), "keep\r\n");
    FileDialogSeam dialogs{QString::fromStdString(dir.file("old.txt"))};
    // Answers No to the overwrite question, which goes through this seam and not through boxes.
    // After it neither a success nor an error box may follow.
    SystemQuestionSeam questions({false});
    click("cmdsave");
    ASSERT_EQ(questions.questions().size(), 1u);
    EXPECT_EQ(questions.questions()[0],
              QString::fromStdString("OverWrite file: " + dir.file("old.txt") + " ?"));
    EXPECT_EQ(readFile(dir.file("old.txt")), "keep\r\n");
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(EditorTest, ReadPlainGridAndPassOverABrokenOne) {
    std::string plain;
    for (int i = 0; i < 7; ++i) plain += "1.....2\r\n";
    writeFile(dir.file("plain.txt"), plain);
    // Twenty-six rows are one more than a grid may have, and two columns are too few. Such a file
    // is passed over without a message and the grid read before it stays.
    std::string broken;
    for (int i = 0; i < 26; ++i) broken += "1.\r\n";
    writeFile(dir.file("broken.txt"), broken);
    FileDialogSeam dialogs{QString::fromStdString(dir.file("plain.txt")),
                           QString::fromStdString(dir.file("broken.txt"))};
    click("cmdread");
    EXPECT_EQ(grid().EditRows, 7);
    EXPECT_EQ(grid().EditCols, 7);
    for (int r = 1; r <= 7; ++r) {
        EXPECT_EQ(cell(r, 1), "1");
        EXPECT_EQ(cell(r, 7), "2");
    }
    EXPECT_EQ(grid().numberCount(), 14);
    // The opening puzzle held 8 here. Reading a smaller grid also empties the cells outside its
    // size.
    EXPECT_EQ(cell(10, 12), "");
    click("cmdread");
    EXPECT_EQ(grid().EditRows, 7);
    EXPECT_EQ(grid().numberCount(), 14);
    EXPECT_EQ(boxes.count(), 0);
    // Numbers that come from a file do not count as a change by the user.
    EXPECT_EQ(editor.NumbersChanged, 0);
}

TEST_F(EditorTest, ExitAsksOnlyAfterAChangeAndSavingDoesNotCount) {
    click("cmdexit");
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(editor.EditorTag, "N");

    open();
    type("6");
    FileDialogSeam dialogs{QString::fromStdString(dir.file("kept.txt"))};
    click("cmdsave");
    // Drops the box that reported the save, so the count below is of Exit's question alone. That
    // question still comes, because saving leaves NumbersChanged set.
    boxes.clear();
    boxes.queue(7);
    click("cmdexit");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message, "You have changed the Numbers\r\nExit without saving?");
    // Styles are compared as exact text, and their spelling differs between boxes: this one has
    // "vbyesno" where New Grid and Clear have "vbYesNo".
    EXPECT_EQ(boxes.last().style, "vbyesno+vbquestion");
    EXPECT_TRUE(editor.isVisible());
    boxes.queue(6);
    click("cmdexit");
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(editor.EditorTag, "N");
}

TEST_F(EditorTest, SaveOntoAReadOnlyFileSaysSoAndLeavesIt) {
    using std::filesystem::perms;
    const std::string name = dir.file("ro.txt");
    writeFile(name, "keep\r\n");
    // Only the file is read-only, not its folder, so a new file renamed over it would get through.
    // The text and the permissions are both checked afterwards to rule that out.
    const perms readOnly = perms::owner_read | perms::group_read | perms::others_read;
    std::filesystem::permissions(name, readOnly);
    FileDialogSeam dialogs{QString::fromStdString(name)};
    // Answered Yes, so it is the write that refuses and not the question.
    SystemQuestionSeam questions({true});
    click("cmdsave");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message, QString::fromStdString("Error writing to file: \r\n" + name));
    EXPECT_EQ(boxes.last().style, "vbcritical+vbok");
    EXPECT_EQ(readFile(name), "keep\r\n");
    EXPECT_EQ(std::filesystem::status(name).permissions(), readOnly);
}

TEST_F(EditorTest, ReadPassesOverAHugeFileAfterReadingLittleOfIt) {
    // The same line makes a good grid when it comes seven times, so it is only the number of rows
    // that makes this file unfit.
    std::string huge;
    while (huge.size() < (8u << 20)) huge += "1.....2\r\n";
    writeFile(dir.file("huge.txt"), huge);
    FileDialogSeam dialogs{QString::fromStdString(dir.file("huge.txt"))};
    // Taken after the file is written and just before the click, so the difference covers little
    // besides the read itself.
    const std::uint64_t before = testing::BytesReadSoFar();
    if (before == 0) GTEST_SKIP() << "the kernel does not count the bytes read";
    click("cmdread");
    // The file is over 8 MiB and the limit is 1 MiB, so a reader that takes in the whole file
    // before judging it fails here.
    EXPECT_LT(testing::BytesReadSoFar() - before, 1u << 20);
    EXPECT_EQ(grid().EditRows, 10);
    EXPECT_EQ(grid().EditCols, 12);
    EXPECT_EQ(grid().numberCount(), 4);
    EXPECT_EQ(boxes.count(), 0);
}

// Escape on any control but the grid (where it empties the cell), the close
// box and Exit all leave the same way: with a question once a number has
// changed, and No keeps the editor open with the numbers.
struct CloseCase {
    std::string name;
    // Gets the editor as an argument because the table of cases is built before any fixture
    // exists.
    std::function<void(Form6&)> close;
};

void EscapeOn(Form6& editor, const char* name) {
    QWidget* widget = editor.findChild<QWidget*>(name);
    ASSERT_NE(widget, nullptr) << name;
    // An editable list takes its typing in the line edit inside it, so the key has to go there to
    // arrive as a user's would.
    if (auto* list = qobject_cast<QComboBox*>(widget)) widget = list->lineEdit();
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_Escape);
}

class EditorCloseTest : public EditorTest, public ::testing::WithParamInterface<CloseCase> {};

// Closes twice in the same way. No must leave the number and the changed flag alone, or the second
// attempt would not ask again; the total of 2 shows that each attempt asks once.
TEST_P(EditorCloseTest, AsksAfterAChangeAndNoKeepsTheNumbers) {
    type("6");
    boxes.queue(7);
    GetParam().close(editor);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message, "You have changed the Numbers\r\nExit without saving?");
    EXPECT_EQ(boxes.last().style, "vbyesno+vbquestion");
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(cell(1, 1), "6");
    boxes.queue(6);
    GetParam().close(editor);
    EXPECT_EQ(boxes.count(), 2);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(editor.EditorTag, "N");
}

TEST_P(EditorCloseTest, LeavesWithoutAQuestionWhenNothingChanged) {
    GetParam().close(editor);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(editor.EditorTag, "N");
}

// Both tests above run for every way listed here, so a new way of closing needs only one more row.
INSTANTIATE_TEST_SUITE_P(
    Ways, EditorCloseTest,
    ::testing::Values(CloseCase{"EscapeOnTheColumnsList", [](Form6& e) { EscapeOn(e, "Combo1"); }},
                      CloseCase{"EscapeOnTheRowsList", [](Form6& e) { EscapeOn(e, "Combo2"); }},
                      CloseCase{"EscapeOnAButton", [](Form6& e) { EscapeOn(e, "cmdclear"); }},
                      CloseCase{"EscapeOnTheSavePicture", [](Form6& e) { EscapeOn(e, "cmdsave"); }},
                      CloseCase{"CloseBox", [](Form6& e) { e.close(); }},
                      CloseCase{
                          "ExitButton",
                          [](Form6& e) { e.findChild<QAbstractButton*>("cmdexit")->click(); }}),
    testing::RowName());

}  // namespace
}  // namespace ketta
