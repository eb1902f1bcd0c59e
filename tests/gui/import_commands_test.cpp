// Import and Paste: what the board, the state, the labels and the status line
// show after a grid text was read, what the clipboard's line ends do, and that
// a grid that cannot be read leaves everything as it was.
#include <QAccessible>
#include <QTest>

#include "common/row_print.h"
#include "core/row_name.h"
#include "editor/edit_surface.h"
#include "import_fixture.h"
#include "widgets/system_question.h"

namespace ketta {
namespace {

using ketta::testing::operator<<;

using testing::FirstNodeOf;
using testing::Form1Test;
using testing::GridPath;
using testing::GridPathTest;
using testing::ImportTest;
using testing::joined;
using testing::PathRow;
using testing::PlainPuzzle;
using testing::PlayPuzzle;
using testing::whileEditorOpen;
using testing::writeFile;

TEST_F(ImportTest, ImportDrawsTheGridWithGuideLinesAndNamesTheFile) {
    writeFile(file("grid.txt"), "2..1\r\n\r\n....\r\n    \r\n3..2\r\n");
    importFile(file("grid.txt"));

    EXPECT_EQ(state().PuzRows, 3);
    EXPECT_EQ(state().PuzCols, 4);
    EXPECT_EQ(state().NumGrid(1, 4), 1);
    EXPECT_EQ(state().NumGrid(3, 1), 3);
    EXPECT_EQ(state().NumGrid(2, 1), -1);
    // The board reads from the work file; the user's file is only read.
    EXPECT_EQ(state().PuzFile, PasteWorkFile);
    EXPECT_EQ(state().PuzNum, 1);
    EXPECT_EQ(state().PuzCount, 1);
    EXPECT_EQ(text("PuzNumNow"), "1");
    EXPECT_EQ(text("PuzNumber"), " of 1");
    EXPECT_EQ(text("Puzfile"), PasteWorkFile);
    EXPECT_EQ(testing::readFile(file("grid.txt")), "2..1\r\n\r\n....\r\n    \r\n3..2\r\n");
    EXPECT_EQ(text("GridSize"), "3x4");
    EXPECT_EQ(status(), QString::fromStdString("File " + file("grid.txt") + " imported"));
    // Four pairs of facing nodes, each listed from both ends, none with a link.
    ASSERT_EQ(state().SolLinkCount(), 8);
    for (const LinkEntry& entry : state().SolLinks) EXPECT_EQ(entry.kind, KindNone);
    EXPECT_EQ(onLink(1, 1, 4), w().settings().GuideColor);
    EXPECT_EQ(userLinks(2, 2, 2, 5), 0);
    EXPECT_TRUE(undoEntries().isEmpty());
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ImportTest, CancelledImportChangesNothing) {
    const QImage board = w().board().surface().image();
    // A seam without a path answers as a cancelled dialog. The importFile helper is not used
    // because it always supplies a path.
    FileDialogSeam dialogs;
    w().menuAction("mnuimport")->trigger();
    EXPECT_EQ(dialogs.count(), 1);
    expectPlayPuzzleKept(board);
}

struct BrokenCase {
    std::string name;
    std::string content;
    std::string message;  // the path follows when it ends in a line break
};

class ImportFailureTest : public ImportTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(ImportFailureTest, BrokenGridFileLeavesTheBoardAsItWas) {
    const BrokenCase& row = GetParam();
    writeFile(file("broken.txt"), row.content);
    const QImage board = w().board().surface().image();
    importFile(file("broken.txt"));
    ASSERT_EQ(boxes.count(), 1);
    std::string message = row.message;
    // Turns the table's text into the full message: "Error reading grid from:" with its line break
    // gets the path appended, "Grid 1 not found" stays as it is. back() needs a message that is
    // not empty, so each row of the table must have one.
    if (message.back() == '\n') message += file("broken.txt");
    EXPECT_EQ(boxes.last().message, QString::fromStdString(message));
    EXPECT_EQ(boxes.last().style, "vbcritical+vbok");
    expectPlayPuzzleKept(board);
}

// An empty file gets a message of its own; the other two share the reading error. 26 rows is one
// more than the largest grid PasteTest loads.
INSTANTIATE_TEST_SUITE_P(Files, ImportFailureTest,
                         ::testing::Values(BrokenCase{"Empty", "", "Grid 1 not found"},
                                           BrokenCase{"TwentySixRows", joined(26, "\r\n", true),
                                                      "Error reading grid from:\r\n"},
                                           BrokenCase{"CompactTooWide", "#07301",
                                                      "Error reading grid from:\r\n"}),
                         testing::RowName());

struct PasteCase {
    std::string name;
    std::string text;
    int rows;  // 0: refused
};

class PasteTest : public ImportTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(PasteTest, ClipboardRowsAsThisPlatformEndsThem) {
    const PasteCase& row = GetParam();
    paste(row.text);
    EXPECT_EQ(state().PuzRows, row.rows);
    EXPECT_EQ(state().PuzCols, 7);
    EXPECT_EQ(state().NumGrid(3, 1), 5);
    EXPECT_EQ(state().PuzFile, PasteWorkFile);
    EXPECT_EQ(state().PuzNum, 1);
    EXPECT_EQ(state().PuzCount, 1);  // one grid, however many rows
    EXPECT_EQ(testing::readFile(file(PasteWorkFile)), joined(row.rows, "\r\n", true));
    EXPECT_EQ(text("Puzfile"), PasteWorkFile);
    EXPECT_EQ(status(), "Puzzle imported");
    EXPECT_EQ(boxes.count(), 0);
}

// The 25-row case marks the upper limit together with the 26-row cases of RefusedPasteTest. Its
// final line end must not count as a 26th row.
INSTANTIATE_TEST_SUITE_P(
    Clipboard, PasteTest,
    ::testing::Values(PasteCase{"SevenLf", joined(7, "\n", false), 7},
                      PasteCase{"SevenLfFinalEnd", joined(7, "\n", true), 7},
                      PasteCase{"SevenCrLf", joined(7, "\r\n", false), 7},
                      PasteCase{"SevenCrLfFinalEnd", joined(7, "\r\n", true), 7},
                      PasteCase{"TwentyFiveCrLfFinalEnd", joined(25, "\r\n", true), 25}),
    testing::RowName());

struct RefusedPaste {
    std::string name;
    std::string text;
};

class RefusedPasteTest : public ImportTest, public ::testing::WithParamInterface<RefusedPaste> {};

// These texts are turned down before the work file is written, so the only trace is the status
// line: no message box and no file.
TEST_P(RefusedPasteTest, SaysErrorImportingAndKeepsThePuzzle) {
    const QImage board = w().board().surface().image();
    paste(GetParam().text);
    EXPECT_EQ(status(), "Error importing puzzle");
    // The expected complaint has just been checked; the marker is put back because
    // expectPlayPuzzleKept compares the status with "before".
    w().setStatus("before");
    expectPlayPuzzleKept(board);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_FALSE(std::filesystem::exists(file(PasteWorkFile)));
}

// Both 26-row texts are one row over the limit, with and without a final line end. TooWide is a
// single row of 26 digits, and the last two kinds hold no grid at all.
INSTANTIATE_TEST_SUITE_P(Clipboard, RefusedPasteTest,
                         ::testing::Values(RefusedPaste{"TwentySixLf", joined(26, "\n", false)},
                                           RefusedPaste{"TwentySixCrLfFinalEnd",
                                                        joined(26, "\r\n", true)},
                                           RefusedPaste{"Empty", ""}, RefusedPaste{"Blanks", "   "},
                                           RefusedPaste{"TooWide", std::string(26, '1')}),
                         testing::RowName());

// Also while a text box of the window has the focus.
TEST_F(ImportTest, CtrlVPastesTheGridWhereverTheFocusIs) {
    // The key itself is pressed here instead of calling paste(), which triggers the menu action
    // directly and would not show where the key press goes.
    EXPECT_EQ(w().menuAction("mnupaste")->shortcut(), QKeySequence("Ctrl+V"));
    // Focus and window shortcuts work only in the active window, and nothing else activates it in
    // a test run.
    QApplication::setActiveWindow(&w());
    ClipboardTextSeam clipboard(QString::fromStdString(joined(7, "\n", true)));
    for (const char* box : {"PuzNumNow", "GridSize"}) {
        SCOPED_TRACE(box);
        // Reset in each round, or the second box would pass on the status left by the first.
        w().setStatus("before");
        auto* edit = child<QLineEdit>(box);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(status(), "Puzzle imported");
        EXPECT_EQ(state().PuzFile, PasteWorkFile);
    }
    // One read for each box: the shortcut reached the menu action once per key press.
    EXPECT_EQ(clipboard.reads(), 2);
}

// The status line keeps the reader's complaint, not "Puzzle imported".
TEST_F(ImportTest, PastedGridTheReaderRefusesKeepsThePuzzle) {
    // Unlike the texts of RefusedPasteTest, this one gets past Paste's own checks and fails only
    // in the reader. The reader reports it in a message box, so the status line keeps its marker
    // and Paste must not overwrite it with success or with its own error text.
    const QImage board = w().board().surface().image();
    paste("#2601\n");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message, "Error reading grid from:\r\ntempin.txt");
    expectPlayPuzzleKept(board);
}

// The work file's bare name is both the label's text and its tip; the label
// must still follow the files shown after it.
TEST_F(ImportTest, FileLabelIsNamedAfterEachFileShown) {
    auto named = [this] {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(child("Puzfile"));
        return face ? face->text(QAccessible::Name).toStdString() : std::string();
    };
    // The label's text and tip are both the work file's name after a paste,
    // which is where the name used to stick.
    const std::string collection = state().PuzFile;
    const std::string collectionName = collection.substr(collection.find_last_of('/') + 1);
    paste(joined(7, "\r\n", true));
    EXPECT_EQ(named(), PasteWorkFile);
    ASSERT_EQ(w().ReadPuzzle(collection, 1), 0);
    EXPECT_EQ(named(), collectionName);
    paste(joined(7, "\r\n", true));
    EXPECT_EQ(named(), PasteWorkFile);
}

TEST_F(ImportTest, ArrowsAfterAnImportLeaveTheImportedPuzzleOnTheBoard) {
    paste(joined(7, "\r\n", true));
    const QImage board = w().board().surface().image();
    // After this paste PuzCount is 7, one for each line, so going by the count alone there would
    // be a puzzle 2 to step to. The arrows must still keep puzzle 1 and the same picture, without
    // raising a message.
    for (const char* arrow : {"arrows_0", "arrows_2", "arrows_1"}) {
        SCOPED_TRACE(arrow);
        pushButton(arrow);
        EXPECT_EQ(state().PuzFile, PasteWorkFile);
        EXPECT_EQ(state().PuzNum, 1);
        EXPECT_EQ(state().NumGrid(1, 1), 3);
        EXPECT_TRUE(w().board().surface().image() == board);
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ImportTest, PastedPuzzleSolves) {
    paste(joined(7, "\n", true));
    w().menuAction("mnuautosol")->trigger();
    EXPECT_EQ(status(), "Solved");
    EXPECT_GT(state().SolLinkCount(), 0);
}

TEST_F(ImportTest, EditorOpensOnTheBoardsPuzzleAndApplyShowsItsGrid) {
    whileEditorOpen(w(), [](Form6& editor) {
        // The editor starts from the puzzle on the board, here the 3 that SetUp's puzzle has at
        // (2,5). The typed 4 lands in the first cell, as the check on (1,1) after Apply shows.
        EXPECT_EQ(editor.grid().cell(2, 5), "3");
        QTest::keyClick(&editor.picture(), '4');
        editor.findChild<QAbstractButton*>("cmdapply")->click();
    });
    pushButton("cmdedit");
    // The editor object outlives its window being closed, so its tag can still be read; "Y" marks
    // that Apply was used.
    EXPECT_EQ(w().importCommands().editor().EditorTag, "Y");
    EXPECT_EQ(state().NumGrid(1, 1), 4);
    EXPECT_EQ(state().NumGrid(2, 5), 3);
    EXPECT_EQ(state().NumGrid(1, 2), -1);
    EXPECT_EQ(state().PuzFile, EditHandOverFile);
    EXPECT_EQ(state().PuzNum, 1);
    // The hand-over file counts as one puzzle, unlike an imported or pasted grid, where each text
    // line counts.
    EXPECT_EQ(state().PuzCount, 1);
    EXPECT_EQ(text("GridSize"), "7x7");
    EXPECT_EQ(status(), "Edited puzzle read");
    EXPECT_EQ(userLinks(2, 2, 2, 5), 0);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ImportTest, EditorLeftWithoutApplyingKeepsTheBoard) {
    const QImage board = w().board().surface().image();
    writeFile(file(EditHandOverFile), "#01011\r\n");  // from an earlier Apply
    whileEditorOpen(w(),
                    [](Form6& editor) { editor.findChild<QAbstractButton*>("cmdexit")->click(); });
    pushButton("cmdedit");
    boxes.queue(6);
    whileEditorOpen(w(), [](Form6& editor) {
        QTest::keyClick(&editor.picture(), '4');
        editor.close();  // the close box, answered Yes to leave without saving
    });
    pushButton("cmdedit");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message, "You have changed the Numbers\r\nExit without saving?");
    expectPlayPuzzleKept(board);
}

TEST_F(ImportTest, ImportAndPasteWaitForARunningJob) {
    const QImage board = w().board().surface().image();
    // Sets the mark by hand, so no real job has to run while the commands are tried.
    state().JobBusy = FlagOn;
    ClipboardTextSeam clipboard(QString::fromStdString(joined(7, "\n", true)));
    FileDialogSeam dialogs;
    for (const char* item : {"mnupaste", "mnuimport"}) w().menuAction(item)->trigger();
    pushButton("cmdedit");
    // The refusal comes before the clipboard is read or a dialog opens. The three boxes are one
    // each for Paste, Import and the editor button.
    EXPECT_EQ(clipboard.reads(), 0);
    EXPECT_EQ(dialogs.count(), 0);
    ASSERT_EQ(boxes.count(), 3);
    EXPECT_EQ(boxes.last().message, "Cancel Autosolve first");
    state().JobBusy = FlagOff;
    expectPlayPuzzleKept(board);
}

// A node clicked on the puzzle before must not be the first end of a link on
// the new one: the first click there only picks its node.
TEST_P(GridPathTest, TheNewGridStartsWithoutAnchorOrRubberBand) {
    clickCell(2, 2);
    // Without a band and an anchor on the old puzzle, the checks after loading would prove
    // nothing.
    ASSERT_TRUE(bandShown());
    loadGrid();
    // Rows and columns count from 1, so 0 means that no cell is marked.
    EXPECT_EQ(state().AnchorRow, 0);
    EXPECT_EQ(state().AnchorCol, 0);
    EXPECT_EQ(state().PointerRow, 0);
    EXPECT_EQ(state().PointerCol, 0);
    EXPECT_FALSE(bandShown());

    const int node = FirstNodeOf(state());
    clickCell(state().RowOf[node], state().ColOf[node]);
    EXPECT_EQ(state().AnchorRow, state().RowOf[node]);
    EXPECT_EQ(state().AnchorCol, state().ColOf[node]);
    EXPECT_TRUE(bandShown());
    // Had the old anchor survived, this click could have closed a link and left an undo entry.
    EXPECT_TRUE(undoEntries().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Paths, GridPathTest,
                         ::testing::Values(PathRow{"Import", GridPath::Import},
                                           PathRow{"Paste", GridPath::Paste},
                                           PathRow{"Editor", GridPath::Editor}),
                         testing::RowName());

struct LinesRow {
    std::string name;
    int showLines;
};

class ImportedLinesTest : public ImportTest, public ::testing::WithParamInterface<LinesRow> {};

// The guide lines of an imported grid follow the option on every later
// redraw too: after a zoom and after a link placed elsewhere.
TEST_P(ImportedLinesTest, RedrawsShowGuideLinesOnlyWhenSwitchedOn) {
    // Set before the import, so that the first drawing already follows the option.
    w().settings().ShowLines = GetParam().showLines;
    // Half way along the bottom pair is the middle of a cell, off the grid.
    writeFile(file("grid.txt"), "2...1\r\n.....\r\n3...2\r\n");
    importFile(file("grid.txt"));
    const Colour expected = GetParam().showLines ? w().settings().GuideColor : background();
    // Columns 1 and 5 meet half way at column 3, whose cell is empty: only a guide line can colour
    // that point.
    EXPECT_EQ(onLink(3, 1, 5), expected) << "after the import";
    pushButton("cmdzoom_1");
    EXPECT_EQ(onLink(3, 1, 5), expected) << "after a zoom";
    // The link goes on the top pair, so the bottom pair sampled here stays without one and must
    // keep its guide line or its background.
    link(1, 1, 1, 5);
    pushButton("cmdzoom_0");
    EXPECT_EQ(userLinks(1, 1, 1, 5), 1);
    EXPECT_EQ(onLink(3, 1, 5), expected) << "after a link and a zoom";
}

INSTANTIATE_TEST_SUITE_P(Option, ImportedLinesTest,
                         ::testing::Values(LinesRow{"Off", 0}, LinesRow{"On", 1}),
                         testing::RowName());

// Export writes what Import reads: the numbers come back in their cells, on
// a grid that is neither square nor free of nodes at its edges.
TEST_F(ImportTest, ExportedPuzzleImportsWithTheSameNumbers) {
    writePuzzles("wide.txt", {" 7, 9, 0;D;1.......2,.........,8...4....,.........,....3...5,"
                              ".........,2.6.....7,"});
    ASSERT_EQ(w().ReadPuzzle(file("wide.txt"), 1), 0);
    auto numbers = [this] {
        std::vector<int> seen;
        for (int r = 1; r <= state().PuzRows; ++r)
            for (int c = 1; c <= state().PuzCols; ++c)
                seen.push_back(std::max(0, state().NumGrid(r, c)));
        return seen;
    };
    const std::vector<int> before = numbers();
    ASSERT_EQ(before.size(), 63u);
    {
        SystemQuestionSeam questions;
        FileDialogSeam dialogs{QString::fromStdString(file("exported"))};
        w().menuAction("mnuexport")->trigger();
        ASSERT_EQ(dialogs.count(), 1);
    }
    importFile(file("exported.txt"));
    EXPECT_EQ(state().PuzRows, 7);
    EXPECT_EQ(state().PuzCols, 9);
    EXPECT_EQ(numbers(), before);
    EXPECT_EQ(state().PuzFile, PasteWorkFile);
    ASSERT_EQ(boxes.count(), 1);  // the export's notice, nothing from the import
    EXPECT_EQ(boxes.last().message,
              QString::fromStdString("Puzzle exported to file:\r\n" + file("exported.txt")));
}

}  // namespace
}  // namespace ketta
