// Creating puzzles from the main window: the size typed into GridSize, the
// work file temp.txt, the failure and cancel paths, and Miltiple Puzzles with
// its dialog, question and output file. Every created line is checked with
// the solution checker, which shares no code with the generator.
#include "app/create_commands.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QTest>
#include <functional>

#include "app/create_dialog.h"
#include "app/grade_show.h"
#include "common/row_print.h"
#include "during_job.h"
#include "file_test_support.h"
#include "generator/grade.h"
#include "import_fixture.h"
#include "param_name.h"
#include "puzzle/puzzle_reader.h"
#include "puzzle/random.h"
#include "settings/cfg_file.h"
#include "solver/check/solution_check.h"
#include "solver/count/solution_count.h"
#include "widgets/box_control.h"
#include "widgets/file_dialog.h"
#include "widgets/file_dialog_seam.h"
#include "widgets/qt_text.h"
#include "widgets/textx.h"

namespace ketta::testing {
namespace {

using ketta::testing::operator<<;

// Rows and columns of a collection line whose stored solution solves it;
// {0, 0} for a line that does not parse or is not solved.
std::pair<int, int> SolvedSize(const std::string& line) {
    // The size is taken only after CheckSolution accepts the stored links against the numbers, so
    // one comparison with the expected pair covers parsing, solution and size at once.
    ParsedPuzzle parsed;
    std::string reason;
    if (!ParsePuzzleLine(line, parsed, reason)) return {0, 0};
    PuzzleState state;
    ApplyParsedPuzzle(state, parsed);
    if (!CheckSolution(state, state.NumGrid, LinksOf(state.SolLinks)).valid()) return {0, 0};
    return {state.PuzRows, state.PuzCols};
}

class CreateTest : public WorkFolderTest {
  protected:
    // The window starts with the third of five puzzles, the 7x9 one that expectPuzzle3Shown looks
    // for after a refused, cancelled or failed command.
    void SetUp() override {
        startWith(FivePuzzles(), 3);
        // The generator gives up on about one puzzle in a few hundred; a
        // seed of the clock would make a count of created puzzles a gamble.
        w().random().reseed(1);
    }
    // The command has run to its end when the click returns, so tests can check the result on the
    // next line. Anything to be done while it runs must be set up before, with DuringJob.
    void createOne(const QString& size) {
        child<QLineEdit>("GridSize")->setText(size);
        pushButton("cmdnew1");
    }
    // A running job switches off both the picture and its updates, so both have to be back on
    // afterwards.
    bool picturePaints() { return picture()->isEnabled() && picture()->updatesEnabled(); }
    // The status line once the board puzzle's solutions are counted.
    QString settledStatus() {
        // Counting goes on after the puzzle is shown, so this waits up to 20 seconds. On a timeout
        // the test is marked failed, but the status is still returned for the caller to compare.
        EXPECT_TRUE(QTest::qWaitFor([this] { return w().gradeShow().known(); }, 20000));
        return status();
    }
    // The third puzzle of set.txt on the board, as before a command.
    void expectPuzzle3Shown(const QString& sizeBox = "7x9") {
        // The size box is a parameter because a refused entry stays in it while the puzzle on the
        // board is still the 7x9 one.
        EXPECT_EQ(state().PuzFile, file("set.txt"));
        EXPECT_EQ(state().PuzNum, 3);
        EXPECT_EQ(text("GridSize"), sizeBox);
        // Rows and columns in one number: 7 * 100 + 9 is 709. Columns stay below 100, so two sizes
        // cannot give the same value.
        EXPECT_EQ(state().PuzRows * 100 + state().PuzCols, 709);
        EXPECT_EQ(state().JobBusy, FlagOff);
        EXPECT_TRUE(picturePaints());
    }
};

// One entry for the size box. A single number makes a square, so 9 gives 9x9, and a refused entry
// has 0 for both sides.
struct SizeRow {
    const char* typed;
    int rows;  // 0: refused with the size message
    int cols;
};

void PrintTo(const SizeRow& row, std::ostream* out) {
    *out << "size typed \"" << row.typed << "\"";
}

class CreateOneSizeTest : public CreateTest, public ::testing::WithParamInterface<SizeRow> {};

TEST_P(CreateOneSizeTest, MakesThePuzzleTypedOrSaysTheSizeRule) {
    const SizeRow& row = GetParam();
    // Both outcomes start with the same click; the row's 0 then chooses the refusal checks, which
    // end the test early because no puzzle was made.
    createOne(row.typed);
    if (row.rows == 0) {
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().message, "Puzzle size must be 7 to  25");
        EXPECT_EQ(boxes.last().style, "vbcritical+vbok");
        // The size is judged before anything is written, so a refusal leaves no work file behind.
        EXPECT_FALSE(std::filesystem::exists(work + "temp.txt"));
        expectPuzzle3Shown(row.typed);  // the size box is left for the user to mend
        return;
    }
    EXPECT_EQ(boxes.count(), 0);
    const std::vector<std::string> lines = FileLines(work + "temp.txt");
    // The work file holds just the new puzzle, which is why the board shows number 1 of 1 below.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(SolvedSize(lines[0]), std::make_pair(row.rows, row.cols));
    EXPECT_EQ(state().PuzFile, work + "temp.txt");
    EXPECT_EQ(state().PuzNum, 1);
    EXPECT_EQ(text("PuzNumber"), " of 1");
    // The box is rewritten in one form whatever was typed: both 9 and 9x9 would show as 9x9, and "
    // 12X9 " as 12x9.
    EXPECT_EQ(text("GridSize").toStdString(),
              std::to_string(row.rows) + "x" + std::to_string(row.cols));
    // Only the beginning is compared, since the text after it depends on the solutions counted for
    // this puzzle.
    EXPECT_TRUE(status().startsWith("Puzzle created")) << status().toStdString();
    EXPECT_EQ(state().JobBusy, FlagOff);
    EXPECT_TRUE(picturePaints());
}

// The limits are met from both sides: 7x25 and 25 pass, while 26x7 and 7x6 fail on one side alone.
// Blanks and a capital X are accepted, but a missing side, as in x12 or 9x, is not taken for a
// square.
INSTANTIATE_TEST_SUITE_P(Table, CreateOneSizeTest,
                         ::testing::Values(SizeRow{"9", 9, 9}, SizeRow{"9x12", 9, 12},
                                           SizeRow{"9 x 12", 9, 12}, SizeRow{" 12X9 ", 12, 9},
                                           SizeRow{"7x25", 7, 25}, SizeRow{"25", 25, 25},
                                           SizeRow{"x12", 0, 0}, SizeRow{"9x", 0, 0},
                                           SizeRow{"26x7", 0, 0}, SizeRow{"7x6", 0, 0},
                                           SizeRow{"6", 0, 0}, SizeRow{"0", 0, 0},
                                           SizeRow{"abc", 0, 0}),
                         [](const auto& row) { return ParamName(row.param.typed); });

TEST(GridSizeFromTextTest, AnEmptyTextDrawsEachSideFrom7To24) {
    // A fixed seed makes the draws the same on each run.
    Random random(5);
    // Both start outside the range of sizes, so the first draw replaces them.
    int lowest = 99, highest = 0;
    bool different = false;
    // With 4000 sides drawn from 18 possible values, both ends of the range are practically sure
    // to turn up, so the exact limits can be compared.
    for (int i = 0; i < 2000; ++i) {
        int rows = 0, cols = 0;
        // Blanks count as an empty text. The draw stops at 24, although 25 can be typed.
        ASSERT_TRUE(GridSizeFromText("  ", random, rows, cols));
        lowest = std::min({lowest, rows, cols});
        highest = std::max({highest, rows, cols});
        different = different || rows != cols;
    }
    EXPECT_EQ(lowest, 7);
    EXPECT_EQ(highest, 24);
    EXPECT_TRUE(different);  // a draw for each side
}

TEST_F(CreateTest, AnEmptyBoxCreatesARandomSize) {
    createOne("");
    EXPECT_TRUE(status().startsWith("Puzzle created")) << status().toStdString();
    // The size is not known beforehand, so it is held against the range first, and then the stored
    // line is held against the size on the board.
    EXPECT_GE(state().PuzRows, 7);
    EXPECT_LE(state().PuzRows, 24);
    EXPECT_GE(state().PuzCols, 7);
    EXPECT_LE(state().PuzCols, 24);
    EXPECT_EQ(SolvedSize(FileLines(work + "temp.txt").at(0)),
              std::make_pair(state().PuzRows, state().PuzCols));
}

TEST_F(CreateTest, RightClickOnTheSizeBoxEmptiesIt) {
    auto* box = child<QLineEdit>("GridSize");
    ASSERT_EQ(box->text(), "7x9");
    // The event is sent to the box itself, so the test does not depend on where the window lies or
    // on which widget is under the pointer.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(box, &click);
    EXPECT_EQ(box->text(), "");
}

TEST_F(CreateTest, WhileCreatingTheStatusNamesTheSizeAndTheBoardTakesNoClicks) {
    QString seen;
    // Starts as the wrong answer, as does the empty text above, so the test fails if the look
    // never takes place during the job.
    bool boardEnabled = true;
    // The function is asked again while it returns false. It waits for JobBusy, then notes what
    // the user would see and returns true to be done.
    DuringJob look(&w(), [&] {
        if (state().JobBusy != FlagOn) return false;
        seen = status();
        boardEnabled = picture()->isEnabled();
        return true;
    });
    child<QLineEdit>("GridSize")->setText("9x12");
    // The menu item is used here in place of the button, so this entry to the command is covered
    // as well.
    w().menuAction("mnunewpuzx")->trigger();
    EXPECT_EQ(seen, " Creating 9x12 puzzle ...");
    EXPECT_FALSE(boardEnabled);
    // What was made follows once its solutions are counted.
    EXPECT_TRUE(status().startsWith("Puzzle created")) << status().toStdString();
}

TEST_F(CreateTest, CancelShowsThePreviousPuzzleAgain) {
    DuringJob cancel(&w(), [&] {
        if (state().JobBusy != FlagOn) return false;
        // The click arrives while createOne below is still inside the command, as a person's click
        // would.
        pushButton("cmdcancel");
        return true;
    });
    createOne("12x12");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message, "Could not create new puzzle");
    // A cancelled creation is reported as information, unlike the critical style used for a
    // refused size or a write error.
    EXPECT_EQ(boxes.last().style, "vbinformation+vbok");
    EXPECT_EQ(status(), "Could not create new puzzle");
    // The work file is not written for a puzzle that was never finished.
    EXPECT_FALSE(std::filesystem::exists(work + "temp.txt"));
    expectPuzzle3Shown();
}

// A folder in the way of the work file stands for any place that cannot be
// written, for every user.
TEST_F(CreateTest, AnUnwritableWorkFileKeepsThePreviousPuzzle) {
    std::filesystem::create_directory(work + "temp.txt");
    createOne("9x12");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message, qs("Error writing to file: " + work + "temp.txt"));
    EXPECT_EQ(boxes.last().style, "vbcritical+vbok");
    expectPuzzle3Shown();
}

// A pasted grid is no line of a file: a creation that fails must put it back
// from what the board held, with the player's links and moves.
struct PastedRow {
    // The two rows fail at different points: one while the puzzle is being made, the other when
    // the finished puzzle is to be written.
    const char* name;
    bool cancel;  // else the work file cannot be written
};

void PrintTo(const PastedRow& row, std::ostream* out) {
    *out << row.name;
}

class CreateOnePastedTest : public CreateTest, public ::testing::WithParamInterface<PastedRow> {};

TEST_P(CreateOnePastedTest, AFailedCreationPutsThePastedGridBack) {
    {
        // The seam lives only for the paste; the braces end it before the rest of the test runs.
        ClipboardTextSeam clipboard(QString::fromStdString(joined(7, "\r\n", true)));
        w().menuAction("mnupaste")->trigger();
    }
    ASSERT_EQ(state().GridTextShown, FlagOn);
    // One link by the player, which makes one undo entry. Both must survive the failure, and
    // neither could be had from the pasted text.
    link(1, 1, 1, 3);
    ASSERT_EQ(userLinks(1, 1, 1, 3), 1);
    // A link drawn alone may differ by a pixel from the whole board drawn.
    w().redrawBoard();
    // Taken after the link and the full redraw, so the last check can compare the whole picture
    // pixel by pixel.
    const QImage before = picture()->grab().toImage();
    // Declared outside the if so that it is still alive when createOne runs. In the other row it
    // stays null and nothing is cancelled.
    std::unique_ptr<DuringJob> cancel;
    if (GetParam().cancel)
        cancel = std::make_unique<DuringJob>(&w(), [&] {
            if (state().JobBusy != FlagOn) return false;
            pushButton("cmdcancel");
            return true;
        });
    else
        std::filesystem::create_directory(work + "temp.txt");
    // A size other than the pasted 7x7, so that leftovers of the new puzzle would show in the size
    // box.
    createOne("12x12");

    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(state().GridTextShown, FlagOn);
    EXPECT_EQ(state().PuzFile, PasteWorkFile);
    EXPECT_EQ(text("PuzNumber"), " of 1");
    EXPECT_EQ(text("GridSize"), "7x7");
    EXPECT_EQ(state().NumGrid(3, 1), 5);
    EXPECT_EQ(userLinks(1, 1, 1, 3), 1);
    EXPECT_EQ(undoEntries().size(), 1);
    EXPECT_EQ(state().JobBusy, FlagOff);
    EXPECT_TRUE(picture()->grab().toImage() == before);
}

INSTANTIATE_TEST_SUITE_P(Table, CreateOnePastedTest,
                         ::testing::Values(PastedRow{"Cancelled", true},
                                           PastedRow{"UnwritableWorkFile", false}),
                         [](const auto& row) { return std::string(row.param.name); });

// Miltiple Puzzles, with the dialog filled in as a person would.
class CreateManyTest : public CreateTest {
  protected:
    // Fills the dialog and presses Create (or Exit when create is false).
    Form3Seam::Script fill(const QString& count, const QString& rows, const QString& cols,
                           const QString& output, bool create = true) {
        // Captures by copy, because the script runs later, when the dialog opens and the arguments
        // of fill are gone. Rows belong in Combo2 and columns in Combo1; swapping them would go
        // unnoticed with square sizes.
        return [=](Form3& dialog) {
            dialog.Text1->setText(count);
            dialog.Combo2->setEditText(rows);
            dialog.Combo1->setEditText(cols);
            dialog.FileNow->setText(output);
            (create ? dialog.Command1 : dialog.Command2)->click();
        };
    }
    // Returns after the dialog, the question and the run are over, so the seams and any cancelling
    // must be in place before the call.
    void createMany() { trigger("mnucreatemany"); }
    // Puzzle n of count in path on the board, its numbers those of line.
    void expectShownFromFile(const std::string& path, int n, int count, const std::string& line) {
        EXPECT_EQ(state().PuzFile, path);
        EXPECT_EQ(state().PuzNum, n);
        EXPECT_EQ(text("PuzNumNow").toStdString(), std::to_string(n));
        EXPECT_EQ(text("PuzNumber").toStdString(), " of " + std::to_string(count));
        ParsedPuzzle parsed;
        std::string reason;
        // The expected size and numbers come from the line itself, so the caller need not know
        // what the generator drew.
        ASSERT_TRUE(ParsePuzzleLine(line, parsed, reason)) << reason;
        PuzzleState stored;
        ApplyParsedPuzzle(stored, parsed);
        EXPECT_EQ(text("GridSize").toStdString(),
                  std::to_string(stored.PuzRows) + "x" + std::to_string(stored.PuzCols));
        // Stops here if the sizes differ, for the loops below would otherwise compare cells that
        // do not belong to both boards. Cells count from 1.
        ASSERT_EQ(state().PuzRows * 100 + state().PuzCols, stored.PuzRows * 100 + stored.PuzCols);
        for (int r = 1; r <= stored.PuzRows; ++r)
            for (int c = 1; c <= stored.PuzCols; ++c)
                EXPECT_EQ(state().NumGrid(r, c), stored.NumGrid(r, c)) << r << "," << c;
    }
    // Presses Cancel as soon as the status names puzzle `at` of the run.
    std::unique_ptr<DuringJob> cancelWhileMaking(const QString& at) {
        // The text is copied into the function, which outlives this call. The caller must keep the
        // returned object until createMany is done, and the status must match in full, as in
        // "Creating puzzle 2 of 3".
        return std::make_unique<DuringJob>(&w(), [this, at] {
            if (status() != at) return false;
            pushButton("cmdcancel");
            return true;
        });
    }
};

TEST_F(CreateManyTest, AppendsTheNewPuzzlesToTheFileNamedInTheDialog) {
    // An older puzzle in the file, to show that the run adds to its end and does not replace it.
    writePuzzles("out.txt", {PlainPuzzle(7, 7)});
    // The name is given without extension, and the run must write to out.txt.
    Form3Seam dialog(fill("3", "10", "12", qs(file("out"))));
    writePuzzles("out", {});  // a file without extension is not the one meant
    QString seen;
    // Starts as the wrong answer: if the third puzzle is never seen being made, the check below
    // fails.
    bool painted = true;
    DuringJob look(&w(), [&] {
        if (!status().startsWith("Creating puzzle 3")) return false;
        seen = status();
        // True if either switch is still on, so the check for false demands that both are off.
        painted = picture()->updatesEnabled() || picture()->isEnabled();
        return true;
    });
    createMany();

    ASSERT_EQ(dialog.count(), 1);
    // The question and the closing count. No answer is queued, and the run goes ahead.
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.calls()[0].message,
              qs("Create 3 10x12 puzzles\r\nOutput file: " + file("out.txt") + "\r\n\r\nProceed?"));
    EXPECT_EQ(boxes.calls()[0].style, "vbquestion+vbyesno");
    EXPECT_EQ(boxes.last().message, qs("Created 3 puzzles in file:\r\n" + file("out.txt")));
    EXPECT_EQ(boxes.last().style, "vbinformation+vbok");
    EXPECT_EQ(seen, "Creating puzzle 3 of 3");
    EXPECT_FALSE(painted);

    const std::vector<std::string> lines = FileLines(file("out.txt"));
    // One old line and three new ones. The first new puzzle is therefore number 2 of 4, which is
    // what the board must show.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], PlainPuzzle(7, 7));
    EXPECT_EQ(readFile(file("out")), "");
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(SolvedSize(lines[i]), std::make_pair(10, 12)) << i;
    // The board shows the first new puzzle, and the boxes say where it is,
    // so that Delete or Next act on the puzzle shown.
    expectShownFromFile(file("out.txt"), 2, 4, lines[1]);
    EXPECT_EQ(status(), "Created 3 puzzles");
    EXPECT_EQ(state().JobBusy, FlagOff);
    EXPECT_TRUE(picturePaints());
}

struct QuestionRow {
    const char* count;
    const char* rows;
    const char* cols;
    // The first line of the question, which also gives the test its name. The word puzzles stays
    // in the plural even for a count of 1.
    const char* firstLine;
};

void PrintTo(const QuestionRow& row, std::ostream* out) {
    *out << row.count << " puzzles of " << row.rows << "x" << row.cols;
}

class CreateManyQuestionTest : public CreateManyTest,
                               public ::testing::WithParamInterface<QuestionRow> {};

TEST_P(CreateManyQuestionTest, AnsweredNoCreatesNothing) {
    const QuestionRow& row = GetParam();
    Form3Seam dialog(fill(row.count, row.rows, row.cols, qs(file("out.txt"))));
    // Queued before the command, since the question is asked and answered inside it. 7 is the
    // answer No.
    boxes.queue(7);
    createMany();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message, qs(std::string(row.firstLine) +
                                       "\r\nOutput file: " + file("out.txt") + "\r\n\r\nProceed?"));
    // The question comes before the output file is touched, so No leaves not even an empty file.
    EXPECT_FALSE(std::filesystem::exists(file("out.txt")));
    expectPuzzle3Shown();
}

INSTANTIATE_TEST_SUITE_P(Table, CreateManyQuestionTest,
                         ::testing::Values(QuestionRow{"5", "10", "12", "Create 5 10x12 puzzles"},
                                           QuestionRow{"1", "7", "7", "Create 1 7x7 puzzles"}),
                         [](const auto& row) { return ParamName(row.param.firstLine); });

// One filling of the dialog that Create must refuse, with the message it gives.
struct EntryRow {
    const char* name;
    const char* count;
    const char* rows;
    const char* cols;
    const char* output;
    const char* message;
};

class Form3EntryTest : public CreateManyTest, public ::testing::WithParamInterface<EntryRow> {};

// The dialog stays open after the message; Exit then creates nothing.
TEST_P(Form3EntryTest, RefusesAndStaysOpen) {
    const EntryRow& row = GetParam();
    QString tagAfterCreate;
    Form3Seam dialog([&](Form3& form) {
        // Presses Create through the script of fill. Control comes back here with the dialog still
        // open, so its tag can be read before Exit is pressed.
        fill(row.count, row.rows, row.cols, row.output)(form);
        tagAfterCreate = form.tag();
        form.Command2->click();
    });
    createMany();
    // An empty tag shows that the refused Create did not count as a confirmation.
    EXPECT_EQ(tagAfterCreate, "");
    // One message only: neither the question nor a closing count follows a refused entry.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message, row.message);
    EXPECT_EQ(boxes.last().style, "vbok+vbcritical");
    expectPuzzle3Shown();
}

// An empty size is refused here, whereas an empty GridSize box draws one at random. An output name
// of blanks alone counts as none.
INSTANTIATE_TEST_SUITE_P(
    Table, Form3EntryTest,
    ::testing::Values(
        EntryRow{"NoPuzzles", "0", "10", "12", "out", "Incorrect Number or Size of Puzzles"},
        EntryRow{"RowsTooFew", "2", "6", "12", "out", "Incorrect Number or Size of Puzzles"},
        EntryRow{"ColumnsTooMany", "2", "10", "26", "out", "Incorrect Number or Size of Puzzles"},
        EntryRow{"NoSize", "2", "", "", "out", "Incorrect Number or Size of Puzzles"},
        EntryRow{"NoFile", "2", "10", "12", "   ", "Specify an output file"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(CreateManyTest, EachOpeningFillsTheSizeListsAndKeepsCountAndFile) {
    QStringList sizes;
    // Preset to a text the dialog never shows, so the empty rows box found below must have been
    // read from it.
    QString rowsShown = "unset", count, output;
    // Filled in but left with Exit: the count and the file are kept even though nothing was
    // created, while the typed size of 9 is not.
    Form3Seam first(fill("4", "9", "9", qs(file("keep.txt")), false));
    createMany();
    {
        // Its own script takes the place of the first one for the second opening.
        Form3Seam second([&](Form3& dialog) {
            for (int i = 0; i < dialog.Combo1->count(); ++i) sizes << dialog.Combo1->itemText(i);
            EXPECT_EQ(dialog.Combo2->count(), dialog.Combo1->count());
            rowsShown = dialog.Combo2->currentText();
            count = dialog.Text1->text();
            output = dialog.FileNow->text();
            dialog.Command2->click();
        });
        createMany();
    }
    EXPECT_EQ(sizes.join(" "), "7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25");
    EXPECT_EQ(rowsShown, "");
    EXPECT_EQ(count, "4");
    EXPECT_EQ(output, qs(file("keep.txt")));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(CreateManyTest, TheFileButtonPutsTheChosenNameWithTxtIntoTheBox) {
    // The answer lacks the extension, so the .txt found in the box must have been added by the
    // program.
    FileDialogSeam dialogs({qs(file("chosen"))});
    QString output;
    Form3Seam dialog([&](Form3& form) {
        form.gf1->innerButton()->click();
        output = form.FileNow->text();
        form.Command2->click();
    });
    createMany();
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_TRUE(dialogs.last().save);
    EXPECT_EQ(dialogs.last().title, "Kettavolo");
    EXPECT_EQ(dialogs.last().filter, "Kettavolo Files (*.txt)");
    EXPECT_EQ(dialogs.last().startDir, qs(folder));
    EXPECT_EQ(output, qs(file("chosen.txt")));
    // The file was chosen in another folder, and that must not move the working directory of the
    // process.
    EXPECT_EQ(QDir::currentPath() + "/", qs(work));
}

TEST_F(CreateManyTest, EveryControlOfTheDialogHasAnAccessibleName) {
    QStringList unnamed, names;
    Form3Seam dialog([&](Form3& form) {
        // The controls themselves, not the parts Qt builds them from.
        for (QWidget* control : form.findChildren<QWidget*>()) {
            QWidget* parent = control->parentWidget();
            // Controls sit directly on the form, in a group box or in the file button's own
            // widget. Parts deeper down, such as the line edit inside a combo box, have other
            // parents and are passed over.
            const bool own = parent == &form || qobject_cast<QGroupBox*>(parent) ||
                             qobject_cast<FNDialog*>(parent);
            if (!own || control->focusPolicy() == Qt::NoFocus) continue;
            // Class names are gathered in place of a plain count, so a failure tells which kind of
            // control lacks its name.
            if (control->accessibleName().isEmpty())
                unnamed << control->metaObject()->className();
            else
                names << control->accessibleName();
        }
        form.Command2->click();
    });
    createMany();
    EXPECT_EQ(unnamed.join(" "), "");
    for (const char* name : {"Rows", "Columns", "# of Puzzles", "Output File",
                             "Choose the output file", "Puzzles", "Create", "Exit"})
        EXPECT_TRUE(names.contains(name)) << name;
    EXPECT_EQ(w().createCommands().dialog().windowTitle(), "Create New Puzzles");
}

// The puzzles of a file, each with its number of solutions and grade.
std::vector<std::pair<int, GradeLevel>> solutionsAndGrades(const std::string& path) {
    std::vector<std::pair<int, GradeLevel>> out;
    JobHooks hooks;
    for (const std::string& line : FileLines(path)) {
        ParsedPuzzle parsed;
        std::string reason;
        // A line that does not parse is left out, which makes the result shorter than expected and
        // so fails the comparison.
        if (!ParsePuzzleLine(line, parsed, reason)) continue;
        PuzzleState puzzle;
        ApplyParsedPuzzle(puzzle, parsed);
        // Solutions and grade are worked out afresh from the numbers of the stored line, not taken
        // from what the creation reported.
        out.push_back({CountSolutions(puzzle, 2, hooks).solutions, GradePuzzle(puzzle).level});
    }
    return out;
}

TEST_F(CreateManyTest, TheChosenKindMakesPuzzlesWithOneSolutionOfThatGrade) {
    Form3Seam dialog([&](Form3& form) {
        EXPECT_EQ(form.CreateKind->currentIndex(), 0);  // the ordinary puzzles at first
        // Two entries come on top of one for each grade; the ordinary puzzles are the first of
        // them.
        EXPECT_EQ(form.CreateKind->count(), 2 + GradeLevelCount);
        form.CreateKind->setCurrentText("One solution, trials");
        fill("3", "9", "11", qs(file("hard.txt")))(form);
    });
    createMany();
    ASSERT_EQ(boxes.last().message, qs("Created 3 puzzles in file:\r\n" + file("hard.txt")));
    // Three equal pairs, each with one solution and the grade Trials.
    const std::vector<std::pair<int, GradeLevel>> hard(3, {1, GradeLevel::Trials});
    EXPECT_EQ(solutionsAndGrades(file("hard.txt")), hard);
    // The confirmed choice is now in the settings, from where the single creation and the next
    // opening of the dialog take it.
    EXPECT_TRUE(w().settings().CreateUnique);
    EXPECT_EQ(w().settings().CreateGrade, static_cast<int>(GradeLevel::Trials));

    // Single Puzzle follows the same choice, and the dialog shows it again.
    createOne("8x10");
    EXPECT_EQ(settledStatus(),
              "Puzzle created: one solution, " + QString(GradeName(GradeLevel::Hard)));
    EXPECT_EQ(solutionsAndGrades(state().PuzFile),
              (std::vector<std::pair<int, GradeLevel>>{{1, GradeLevel::Trials}}));
    Form3Seam again([&](Form3& form) {
        EXPECT_EQ(form.CreateKind->currentText(), "One solution, trials");
        form.Command2->click();
    });
    createMany();
    EXPECT_EQ(again.count(), 1);
}

// Cancel drops the puzzle being made and ends the run there: the lines
// written before stay whole, and the message counts only them.
TEST_F(CreateManyTest, CancelEndsTheRunWithThePuzzleBeingMade) {
    Form3Seam dialog(fill("3", "8", "8", qs(file("out.txt"))));
    const auto cancel = cancelWhileMaking("Creating puzzle 2 of 3");
    createMany();
    EXPECT_EQ(boxes.last().message, qs("Created 1 puzzles in file:\r\n" + file("out.txt")));
    const std::vector<std::string> lines = FileLines(file("out.txt"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(SolvedSize(lines[0]), std::make_pair(8, 8));
    expectShownFromFile(file("out.txt"), 1, 1, lines[0]);
    EXPECT_EQ(status(), "Created 1 puzzles");
    // The request has to be cleared at the end, or the next job would find itself cancelled at
    // once.
    EXPECT_EQ(state().CancelRequested, FlagOff);
}

struct NothingMadeRow {
    const char* name;
    const char* output;  // in the test's folder
    bool cancel;         // Cancel while the first puzzle is made
    // Two for a cancelled run, the question and the count; three when the file cannot be written,
    // with the error between them.
    int boxes;           // the question, perhaps the write error, the count
};

void PrintTo(const NothingMadeRow& row, std::ostream* out) {
    *out << row.name;
}

class CreateManyNothingMadeTest : public CreateManyTest,
                                  public ::testing::WithParamInterface<NothingMadeRow> {};

// No new puzzle to show: the puzzle of before comes back as it was, the
// player's links and moves with it, whatever its file holds by now.
TEST_P(CreateManyNothingMadeTest, PutsTheOldPuzzleBackWithItsLinks) {
    const NothingMadeRow& row = GetParam();
    startWith({PlayPuzzle, PlainPuzzle(8, 8)}, 1);
    // Seeded again after the second startWith, so the run draws from the same starting point each
    // time.
    w().random().reseed(1);
    link(2, 2, 2, 5);
    ASSERT_EQ(userLinks(2, 2, 2, 5), 1);
    // The colour at a point on the link and the stored solution are noted before the run, to be
    // compared once the puzzle is back.
    const Colour drawn = onLink(2, 2, 5);
    const auto solution = state().SolLinks;
    // The file changes behind the program's back: it now holds a single 9x9 puzzle. Reading it
    // again would show that one, so 7x7 and " of 2" below prove that the puzzle comes from what
    // the board held.
    writePuzzles("set.txt", {PlainPuzzle(9, 9)});
    Form3Seam dialog(fill("2", "8", "8", qs(file(row.output))));
    // Null in the row without cancelling, where the missing folder ends the run instead.
    const auto cancel = row.cancel ? cancelWhileMaking("Creating puzzle 1 of 2") : nullptr;
    createMany();

    ASSERT_EQ(boxes.count(), row.boxes);
    EXPECT_EQ(boxes.last().message, qs("Created 0 puzzles in file:\r\n" + file(row.output)));
    EXPECT_EQ(status(), "");
    EXPECT_EQ(state().PuzFile, file("set.txt"));
    EXPECT_EQ(state().PuzNum, 1);
    EXPECT_EQ(text("GridSize"), "7x7");
    EXPECT_EQ(text("PuzNumber"), " of 2");
    EXPECT_EQ(state().NumGrid(2, 5), 3);
    EXPECT_EQ(state().SolLinks, solution);
    EXPECT_EQ(userLinks(2, 2, 2, 5), 1);
    EXPECT_EQ(undoEntries().size(), 1);
    EXPECT_EQ(onLink(2, 2, 5), drawn);
    EXPECT_EQ(state().JobBusy, FlagOff);
    EXPECT_TRUE(picturePaints());
}

INSTANTIATE_TEST_SUITE_P(Table, CreateManyNothingMadeTest,
                         ::testing::Values(NothingMadeRow{"CancelledAtOnce", "out.txt", true, 2},
                                           NothingMadeRow{"UnwritableFile",
                                                          "no-such-folder/out.txt", false, 3}),
                         [](const auto& row) { return std::string(row.param.name); });

// The kind chosen in the dialog counts only when the run is confirmed:
// after No the settings, and so ketta.cfg, are as before.
TEST_F(CreateManyTest, AnsweringNoKeepsTheKindOfPuzzles) {
    // Written once before the dialog, so that the file compared at the end differs only if the
    // settings do.
    SavecfgFile(w().settings(), state());
    const std::string saved = readFile(file("ketta.cfg"));
    Form3Seam dialog([&](Form3& form) {
        form.CreateKind->setCurrentText("One solution, trials");
        // The kind is chosen first because this script ends by pressing Create.
        fill("3", "9", "11", qs(file("hard.txt")))(form);
    });
    boxes.queue(7);
    createMany();
    EXPECT_FALSE(w().settings().CreateUnique);
    EXPECT_EQ(w().settings().CreateGrade, 0);
    // Saved again on purpose: a kind that had slipped into the settings would now reach the file.
    SavecfgFile(w().settings(), state());
    EXPECT_EQ(readFile(file("ketta.cfg")), saved);
    Form3Seam again([&](Form3& form) {
        EXPECT_EQ(form.CreateKind->currentIndex(), 0);
        form.Command2->click();
    });
    createMany();
    EXPECT_EQ(again.count(), 1);
}

TEST_F(CreateManyTest, AnUnwritableOutputFileStopsTheRunAndKeepsThePuzzleReadLast) {
    Form3Seam dialog(fill("3", "8", "8", qs(file("no-such-folder/out.txt"))));
    createMany();
    // The question, one write error and the count. Three puzzles were asked for, so going on after
    // the first error would give more boxes.
    ASSERT_EQ(boxes.count(), 3);
    EXPECT_EQ(boxes.calls()[1].message,
              qs("Error writing to file: " + file("no-such-folder/out.txt")));
    EXPECT_EQ(boxes.calls()[1].style, "vbcritical+vbok");
    EXPECT_EQ(boxes.last().message,
              qs("Created 0 puzzles in file:\r\n" + file("no-such-folder/out.txt")));
    expectPuzzle3Shown();
}

// A second job would work on the puzzle state under the running one.
class CreateBusyTest : public CreateTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CreateBusyTest, RefusesWhileAJobRuns) {
    // Has no script, for the dialog is not meant to open; the count of 0 below confirms it.
    Form3Seam dialog(nullptr);
    // Set by hand to stand for a running job, and cleared at the end so that the window is closed
    // without one.
    state().JobBusy = FlagOn;
    const QString item = GetParam();
    // The names tell the two kinds apart: mnu for a menu item, anything else for a button.
    if (item.startsWith("mnu"))
        trigger(GetParam());
    else
        pushButton(item);
    ASSERT_GE(boxes.count(), 1);
    // The refusal has to be the first box, before any question or message about the size.
    EXPECT_EQ(boxes.calls()[0].message, "Cancel Autosolve first");
    EXPECT_EQ(boxes.calls()[0].style, "vbinformation+vbok");
    EXPECT_EQ(dialog.count(), 0);
    EXPECT_FALSE(std::filesystem::exists(work + "temp.txt"));
    state().JobBusy = FlagOff;
}

INSTANTIATE_TEST_SUITE_P(Table, CreateBusyTest,
                         ::testing::Values("cmdnew1", "mnunewpuzx", "mnucreatemany"),
                         [](const auto& row) { return std::string(row.param); });

}  // namespace
}  // namespace ketta::testing
