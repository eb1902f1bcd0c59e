// Save, Export, Delete and Reset from the Puzzle menu: what reaches the
// files, what the board shows afterwards, the questions asked, and that a
// file that cannot be written loses no puzzle.
#include <unistd.h>

#include "common/row_print.h"
#include "file_test_support.h"
#include "puzzle/puzzle_writer.h"
#include "widgets/file_dialog_seam.h"
#include "widgets/system_question.h"

namespace ketta::testing {
namespace {

using ketta::testing::operator<<;

// Paths here are std::string, while the dialogs and boxes are compared as QString.
QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// Adds nothing to the work folder fixture; it gives these tests a suite name of their own and the
// parameterized suites below a common base.
class FileCommandsTest : public WorkFolderTest {};

TEST_F(FileCommandsTest, SaveIntoANewFileMakesItTheCurrentFileOfOnePuzzle) {
    startWith(FivePuzzles(), 3);
    // Typed without an extension; the file written, the message and the new current file all carry
    // ".txt".
    FileDialogSeam dialogs({qs(file("mine"))});
    trigger("mnusave");

    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_TRUE(dialogs.last().save);
    EXPECT_EQ(dialogs.last().title, "Add Puzzle to File");
    EXPECT_EQ(dialogs.last().filter, "Kettavolo Files (*.txt)");
    EXPECT_EQ(dialogs.last().startDir, qs(folder));
    // Puzzle 3 has index 2. It is the only line of a new file, so it becomes number 1 of 1 on the
    // board.
    EXPECT_EQ(FileLines(file("mine.txt")), std::vector<std::string>{FivePuzzles()[2]});
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message, qs("Puzzle#1 appended to file " + file("mine.txt")));
    EXPECT_EQ(boxes.last().style, "vbinformation+vbok");
    EXPECT_EQ(state().PuzFile, file("mine.txt"));
    EXPECT_EQ(text("PuzNumNow"), "1");
    EXPECT_EQ(text("PuzNumber"), " of 1");
    // Saving into another folder must leave the process's current directory on the work folder.
    EXPECT_EQ(QDir::currentPath() + "/", qs(work));
}

TEST_F(FileCommandsTest, SaveButtonIntoTheCurrentFileAddsTheLastLine) {
    startWith(FivePuzzles(), 2);
    FileDialogSeam dialogs({qs(file("set.txt"))});
    pushButton("cmdsave");

    // Puzzle 2 is appended to the file it came from, so its line occurs twice, and the board moves
    // from number 2 to the copy at number 6.
    std::vector<std::string> expected = FivePuzzles();
    expected.push_back(expected[1]);
    EXPECT_EQ(FileLines(file("set.txt")), expected);
    EXPECT_EQ(boxes.last().message, qs("Puzzle#6 appended to file " + file("set.txt")));
    EXPECT_EQ(state().PuzNum, 6);
    EXPECT_EQ(text("PuzNumber"), " of 6");
    EXPECT_EQ(text("GridSize"), "7x8");
}

TEST_F(FileCommandsTest, CancelledDialogsWriteNothing) {
    startWith(FivePuzzles(), 2);
    FileDialogSeam dialogs;  // every dialog cancelled
    trigger("mnusave");
    trigger("mnuexport");
    EXPECT_EQ(dialogs.count(), 2);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(FileLines(file("set.txt")), FivePuzzles());
    EXPECT_EQ(state().PuzNum, 2);
}

TEST_F(FileCommandsTest, ExportWritesNodesOnlyAndDotsForSolverMarks) {
    writePuzzles("set.txt", {PlayPuzzle});
    writeCfg(file("set.txt"), 1);
    start();
    // What a solve leaves behind: remaining counts, crossing marks, values
    // above 8.
    state().NumGrid(1, 1) = 0;
    // None of these is a puzzle number from 1 to 8, so each has to come out as a dot, as the 0
    // above does.
    state().NumGrid(3, 3) = 9;
    state().NumGrid(4, 4) = -3;
    state().NumGrid(6, 7) = 12;
    SystemQuestionSeam questions;
    FileDialogSeam dialogs({qs(file("grid"))});
    trigger("mnuexport");

    EXPECT_EQ(dialogs.last().title, "Export Puzzle");
    EXPECT_EQ(dialogs.last().filter, "Text Files (*.txt)");
    EXPECT_EQ(questions.questions().size(), 0u);  // a new file is not asked about
    // What remains are the puzzle's own numbers: 2 and 3 in row 2 at columns 2 and 5, 1 and 2 in
    // row 5 at columns 2 and 4. Each row ends in CR LF, the last one too.
    EXPECT_EQ(readFile(file("grid.txt")),
              ".......\r\n.2..3..\r\n.......\r\n.......\r\n.1.2...\r\n.......\r\n.......\r\n");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message, qs("Puzzle exported to file:\r\n" + file("grid.txt")));
    EXPECT_EQ(boxes.last().style, "vbinformation+vbok");
}

// The name typed into the dialog, the answer waiting for the question, and whether the question
// and the replacement are expected.
struct OverwriteRow {
    const char* name;
    const char* typed;
    const char* before;  // content of x.txt before the export
    bool yes;
    bool asked;
    bool replaced;
};

class ExportOverwriteTest : public FileCommandsTest,
                            public ::testing::WithParamInterface<OverwriteRow> {};

TEST_P(ExportOverwriteTest, AsksAboutTheNameWritten) {
    const OverwriteRow& row = GetParam();
    startWith(FivePuzzles(), 1);
    writeFile(file("x.txt"), row.before);
    SystemQuestionSeam questions({row.yes});
    FileDialogSeam dialogs({qs(file(row.typed))});
    trigger("mnuexport");

    if (row.asked) {
        ASSERT_EQ(questions.questions().size(), 1u);
        // The question names x.txt even when "x" was typed: the extension is added before the
        // check for an existing file, or that file would be overwritten unasked.
        EXPECT_EQ(questions.questions()[0], qs("OverWrite file: " + file("x.txt") + " ?"));
    } else {
        EXPECT_EQ(questions.questions().size(), 0u);
    }
    // Puzzle 1 as exported, seven rows of seven with a single 1 in the first cell.
    std::string grid = "1......\r\n";
    for (int r = 2; r <= 7; ++r) grid += ".......\r\n";
    EXPECT_EQ(readFile(file("x.txt")), row.replaced ? grid : row.before);
    EXPECT_EQ(boxes.count(), row.replaced ? 1 : 0);
    // Neither the bare name as typed nor a doubled extension may appear as a file.
    EXPECT_FALSE(std::filesystem::exists(file("x")));
    EXPECT_FALSE(std::filesystem::exists(file("x.txt.txt")));
}

// In the last row x.txt exists but is empty, so there is nothing to lose: it is replaced without a
// question, and the No held ready is never used.
INSTANTIATE_TEST_SUITE_P(
    Table, ExportOverwriteTest,
    ::testing::Values(OverwriteRow{"TypedWithoutDotNo", "x", "keep\r\n", false, true, false},
                      OverwriteRow{"TypedWithDotNo", "x.txt", "keep\r\n", false, true, false},
                      OverwriteRow{"TypedWithoutDotYes", "x", "keep\r\n", true, true, true},
                      OverwriteRow{"EmptyFileNotAsked", "x", "", false, false, true}),
    [](const auto& row) { return std::string(row.param.name); });

// Save and Export name the file they could not write; the board and the
// current file stay as they were.
TEST_F(FileCommandsTest, UnwritableTargetsAreReportedAndChangeNothing) {
    startWith(FivePuzzles(), 4);
    for (const char* item : {"mnusave", "mnuexport"}) {
        SCOPED_TRACE(item);
        // Each pass counts its own box; without this the second would find two.
        boxes.clear();
        // The folder does not exist, so opening the file fails for every user. The message shows
        // the full name with the ".txt" added to what was typed.
        FileDialogSeam dialogs({qs(file("no-such-folder/out"))});
        trigger(item);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().message,
                  qs("Error writing to file: " + file("no-such-folder/out.txt")));
        EXPECT_EQ(boxes.last().style, "vbcritical+vbok");
        EXPECT_EQ(state().PuzFile, file("set.txt"));
        EXPECT_EQ(state().PuzNum, 4);
        EXPECT_EQ(text("GridSize"), "8x8");
    }
}

struct DeleteRow {
    int from;
    int shown;  // the puzzle number shown afterwards
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of DeleteRow.
// Without it a failing case would print the row as raw bytes.
void PrintTo(const DeleteRow& row, std::ostream* out) {
    *out << "puzzle " << row.from << " of 5 deleted";
}

class DeleteTest : public FileCommandsTest, public ::testing::WithParamInterface<DeleteRow> {};

TEST_P(DeleteTest, LeavesTheOthersInOrderAndShowsThePuzzleBefore) {
    const DeleteRow& row = GetParam();
    startWith(FivePuzzles(), row.from);
    trigger("mnudelete");

    std::vector<std::string> expected = FivePuzzles();
    // Puzzle numbers count from 1 and the vector from 0, so deleting puzzle 3 removes index 2.
    expected.erase(expected.begin() + (row.from - 1));
    EXPECT_EQ(FileLines(file("set.txt")), expected);
    // The shortened list is also left in kettatemp.tmp in the work folder, not beside the puzzle
    // file.
    EXPECT_EQ(FileLines(work + "kettatemp.tmp"), expected);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.calls()[0].message,
              qs("Delete current puzzle from file:\r\n" + file("set.txt")));
    EXPECT_EQ(boxes.calls()[0].style, "vbYesNo+vbtrash");
    EXPECT_EQ(boxes.last().message, "Deleted");
    EXPECT_EQ(boxes.last().style, "vbok+vbtrash");
    EXPECT_EQ(state().PuzNum, row.shown);
    EXPECT_EQ(text("PuzNumber"), " of 4");
    // Compares the board itself and not only its number. After puzzle 3 goes, number 2 is shown;
    // after puzzle 1 goes there is none before it, so number 1 is shown again, which is the former
    // puzzle 2.
    EXPECT_EQ(FormatPuzzleLine(state()), expected[row.shown - 1]);
}

INSTANTIATE_TEST_SUITE_P(Table, DeleteTest,
                         ::testing::Values(DeleteRow{3, 2}, DeleteRow{1, 1}, DeleteRow{5, 4}),
                         [](const auto& row) {
                             return "Puzzle" + std::to_string(row.param.from) + "Of5";
                         });

TEST_F(FileCommandsTest, DeleteOfTheOnlyPuzzleRefusesWithoutAsking) {
    startWith({PlainPuzzle(7, 7)}, 1);
    trigger("mnudelete");
    // The one box is the refusal: the number of puzzles is checked before the question is asked.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message, "There is only one puzzle in this file");
    EXPECT_EQ(boxes.last().style, "vbcritical+vbok");
    EXPECT_EQ(FileLines(file("set.txt")), std::vector<std::string>{PlainPuzzle(7, 7)});
}

TEST_F(FileCommandsTest, DeleteAnsweredNoChangesNothing) {
    startWith(FivePuzzles(), 3);
    boxes.queue(7);
    trigger("mnudelete");
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(FileLines(file("set.txt")), FivePuzzles());
    // The question comes before any writing, so a No leaves no temporary file either.
    EXPECT_FALSE(std::filesystem::exists(work + "kettatemp.tmp"));
    EXPECT_EQ(state().PuzNum, 3);
}

// The file's folder refuses the replacement: the file keeps all five.
struct UnwritableRow {
    const char* name;
    std::string puzzleFolder;  // under the test folder
    std::string fileName;
};

class DeleteUnwritableTest : public FileCommandsTest,
                             public ::testing::WithParamInterface<UnwritableRow> {
  protected:
    // Gives the owner all rights again, also after a failed or skipped test. A derived destructor
    // runs before those of its bases, so the folder is writable by the time the fixture's own
    // clean-up comes.
    ~DeleteUnwritableTest() override {
        std::filesystem::permissions(folder + GetParam().puzzleFolder,
                                     std::filesystem::perms::owner_all);
    }
};

TEST_P(DeleteUnwritableTest, LosesNoPuzzle) {
    const UnwritableRow& row = GetParam();
    std::filesystem::create_directories(folder + row.puzzleFolder);
    // The long name has 250 + 4 = 254 characters, just within the usual limit of 255, so the
    // puzzle file itself can still be created.
    const std::string path = folder + row.puzzleFolder + "/" + row.fileName;
    writePuzzles(row.puzzleFolder + "/" + row.fileName, FivePuzzles());
    writeCfg(path, 3);
    start();
    ASSERT_EQ(state().PuzFile, path);
    // Locked only now, because the puzzle file had to be written into the folder first. Read and
    // execute rights still let the file be opened and the folder listed, but no entry can be added
    // or replaced.
    if (row.puzzleFolder == "locked") {
        std::filesystem::permissions(folder + "locked", std::filesystem::perms::owner_read |
                                                            std::filesystem::perms::owner_exec);
        // An administrator is not held back by the permission bits, so the delete would succeed
        // and the case would prove nothing.
        if (access((folder + "locked").c_str(), W_OK) == 0)
            GTEST_SKIP() << "this user may write into a read-only folder";
    }
    trigger("mnudelete");

    EXPECT_EQ(FileLines(path), FivePuzzles());
    // The question and then the error, with no "Deleted" in between or after; the number and the
    // total on the board stay as they were.
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().message, qs("Error writing to file: " + path));
    EXPECT_EQ(boxes.last().style, "vbcritical+vbok");
    EXPECT_EQ(state().PuzNum, 3);
    EXPECT_EQ(text("PuzNumber"), " of 5");
    // The folder holds nothing but the file: no temporary file was left.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder + row.puzzleFolder),
                            std::filesystem::directory_iterator()),
              1);
}

// A name at the file system's length limit leaves no room for a temporary
// name beside it, which fails for every user, the administrator included.
INSTANTIATE_TEST_SUITE_P(Table, DeleteUnwritableTest,
                         ::testing::Values(UnwritableRow{"ReadOnlyFolder", "locked", "set.txt"},
                                           UnwritableRow{"NoRoomForATemporaryName", "long",
                                                         std::string(250, 'p') + ".txt"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(FileCommandsTest, ResetAnsweredYesDropsThePlayersLinks) {
    writePuzzles("set.txt", {PlayPuzzle, PlainPuzzle(7, 7)});
    writeCfg(file("set.txt"), 1);
    start();
    // Joins the 2 at (2, 2) with the 3 at (2, 5). The ASSERT makes sure there is a link to lose
    // before Reset is tried.
    link(2, 2, 2, 5);
    ASSERT_EQ(userLinks(2, 2, 2, 5), 1);

    // The No comes first, while the link exists, to show that the question alone drops nothing.
    boxes.queue(7);
    trigger("mnureset");
    EXPECT_EQ(boxes.last().message, "Reset?");
    EXPECT_EQ(boxes.last().style, "vbYesNo");
    EXPECT_EQ(userLinks(2, 2, 2, 5), 1);

    boxes.queue(6);
    trigger("mnureset");
    EXPECT_EQ(userLinks(2, 2, 2, 5), 0);
    // The undo list is emptied along with the links, so no entry is left that refers to a link
    // already gone.
    EXPECT_TRUE(undoEntries().isEmpty());
    EXPECT_EQ(state().PuzNum, 1);
}

// Each would replace or re-read the puzzle a running job works on.
class FileCommandsBusyTest : public FileCommandsTest,
                             public ::testing::WithParamInterface<const char*> {};

TEST_P(FileCommandsBusyTest, RefusesWhileAJobRuns) {
    startWith(FivePuzzles(), 3);
    FileDialogSeam dialogs({qs(file("mine"))});
    // Set by hand in place of a real job, so the refusal is tested without any timing.
    state().JobBusy = FlagOn;
    boxes.clear();
    trigger(GetParam());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message, "Cancel Autosolve first");
    EXPECT_EQ(boxes.last().style, "vbinformation+vbok");
    // The refusal comes before the file dialog opens, so the name held ready is not used.
    EXPECT_EQ(dialogs.count(), 0);
    EXPECT_EQ(FileLines(file("set.txt")), FivePuzzles());
    // Put back before the fixture is torn down, which would otherwise meet a board that still
    // claims a running job.
    state().JobBusy = FlagOff;
}

// The values are the names of the menu items and serve as test names too, so they may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, FileCommandsBusyTest,
                         ::testing::Values("mnusave", "mnuexport", "mnudelete", "mnureset"),
                         [](const auto& row) { return std::string(row.param); });

}  // namespace
}  // namespace ketta::testing
