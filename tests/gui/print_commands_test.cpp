/*
 * Runs the two print commands of a main window, one for the puzzle on the board and one for a
 * range out of a file, and judges them by what seams recorded instead of by real dialogs and
 * printers. Message boxes, file dialogs and printer jobs are each counted, so a test can show both
 * what happened and that nothing else did. A seam has to be alive before the command runs, since
 * the command consults it on the way. The file tests go through printRange or printFromFile, which
 * queue their steps to act on the modal Form5 and press its Exit button if it is still open
 * afterwards.
 */
#include "print/print_commands.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <filesystem>

#include "common/row_print.h"
#include "param_name.h"
#include "print_fixture.h"
#include "widgets/system_question.h"

namespace ketta {
namespace {

using ketta::testing::operator<<;

using namespace ketta::testing;

class PrintCurrentTest : public PrintTest {
  protected:
    // Puzzle 2, the plain 9x9 one, is on the board; tests that change PuzNum put it back to 2.
    void SetUp() override { startWith({PlayPuzzle, PlainPuzzle(9, 9)}, 2); }
    QString pdf() const { return QString::fromStdString(file("page.pdf")); }
};

// The name given lacks an extension, yet the job is recorded under page.pdf. No answer is queued
// for the question box, so its default lets the job go ahead.
TEST_F(PrintCurrentTest, WithoutPrintersThePageGoesToANamedPdfFile) {
    FileDialogSeam files{QString::fromStdString(file("page"))};
    printing().printCurrent();
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.calls()[0].message, "Print Current Puzzle and its Solution?");
    EXPECT_EQ(boxes.calls()[0].style, "vbquestion+vbyesno");
    EXPECT_EQ(boxes.calls()[1].message, "Printed");
    EXPECT_EQ(boxes.calls()[1].style, "vbinformation+vbok");
    ASSERT_EQ(files.count(), 1);
    EXPECT_TRUE(files.last().save);
    EXPECT_EQ(files.last().filter, "PDF Files (*.pdf)");
    EXPECT_EQ(PdfPageCount(file("page.pdf")), 1);  // the extension was added
    EXPECT_TRUE(printers->jobs() == std::vector<QString>{pdf()});
}

TEST_F(PrintCurrentTest, TheDefaultPrinterGetsTheJobWithoutAFileDialog) {
    // The current printer is settled when the window starts, so the old window goes first, then
    // the printers are replaced, then a new window is started. Installed after the start, "Office"
    // would be listed but not current.
    window.reset();
    installPrinters({"Office", "Lab"});
    start();
    // No name is queued; the seam is here only to count dialogs, and the count must stay 0.
    FileDialogSeam files;
    printing().printCurrent();
    EXPECT_EQ(files.count(), 0);
    EXPECT_TRUE(printers->jobs() == std::vector<QString>{"Office"});
    EXPECT_EQ(PdfPageCount(file("printer.pdf")), 1);
    EXPECT_EQ(boxes.last().message, "Printed");
}

TEST_F(PrintCurrentTest, AnsweringNoPrintsNothingAndSaysNothing) {
    FileDialogSeam files{pdf()};
    // 7 is the Visual Basic code for No. The one box counted below is the question itself, so no
    // "Printed" follows it.
    boxes.queue(7);
    printing().printCurrent();
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(files.count(), 0);
    EXPECT_TRUE(printers->jobs().empty());
}

TEST_F(PrintCurrentTest, CancellingThePdfNamePrintsNothing) {
    // A file dialog without a queued name behaves as cancelled. The question has already been
    // answered by then, which leaves one box and no closing message.
    FileDialogSeam files;
    printing().printCurrent();
    EXPECT_EQ(files.count(), 1);
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_TRUE(printers->jobs().empty());
}

TEST_F(PrintCurrentTest, ReplacingAPdfIsAskedFirst) {
    writeFile(file("page.pdf"), "old");
    FileDialogSeam files{pdf()};
    SystemQuestionSeam questions;  // answers No
    printing().printCurrent();
    ASSERT_EQ(questions.questions().size(), 1u);
    EXPECT_TRUE(printers->jobs().empty());
    // 0 rather than -1: the file still exists, and its text "old" holds no page objects. A deleted
    // file would give -1, a replaced one 1.
    EXPECT_EQ(PdfPageCount(file("page.pdf")), 0);
}

TEST_F(PrintCurrentTest, APdfThatCannotBeWrittenIsReported) {
    // The missing folder makes the write fail. The name already ends in .pdf, so the message must
    // show the path unchanged.
    const std::string path = file("no-such-folder/page.pdf");
    FileDialogSeam files{QString::fromStdString(path)};
    printing().printCurrent();
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().message, QString::fromStdString("Error writing to file: " + path));
    EXPECT_EQ(boxes.last().style, "vbcritical+vbok");
}

TEST_F(PrintCurrentTest, RefusedWithoutAPuzzleOrDuringAJob) {
    FileDialogSeam files;
    state().PuzNum = 0;
    printing().printCurrent();
    EXPECT_EQ(boxes.last().message, "No puzzle to print");
    EXPECT_EQ(boxes.last().style, "vbinformation+vbok");
    // With a puzzle back on the board, only the busy flag can cause the second refusal. Two boxes
    // in total mean that each refusal came before the print question.
    state().PuzNum = 2;
    state().JobBusy = FlagOn;
    printing().printCurrent();
    EXPECT_EQ(boxes.last().message, "Cancel Autosolve first");
    EXPECT_EQ(boxes.count(), 2);
    EXPECT_EQ(files.count(), 0);
    state().JobBusy = FlagOff;
}

TEST_F(PrintFileTest, ARangeGivesOnePagePerPuzzleAndTheBoardGetsItsPuzzleBack) {
    FileDialogSeam files{pdf()};
    printRange(five(), "2", "4");
    EXPECT_TRUE(dialogShown);
    EXPECT_FALSE(leftOpen);
    EXPECT_EQ(PdfPageCount(file("range.pdf")), 3);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message,
              QString::fromStdString("Printed 3 puzzles from file:\r\n" + five()));
    EXPECT_EQ(boxes.last().style, "vbinformation+vbok");
    EXPECT_EQ(state().PuzFile, file("set.txt"));
    EXPECT_EQ(state().PuzNum, 1);
    EXPECT_EQ(userLinks(2, 2, 2, 5), 1);
    EXPECT_EQ(text("GridSize"), "7x7");
    EXPECT_EQ(state().JobBusy, FlagOff);
    EXPECT_EQ(w().status(), "");
}

// Equal ends are a valid range of one page; the message keeps the plural "puzzles" for it.
TEST_F(PrintFileTest, OnePuzzleRange) {
    FileDialogSeam files{pdf()};
    printRange(five(), "3", "3");
    EXPECT_EQ(PdfPageCount(file("range.pdf")), 1);
    EXPECT_EQ(boxes.last().message,
              QString::fromStdString("Printed 1 puzzles from file:\r\n" + five()));
}

TEST_F(PrintFileTest, AnInstalledPrinterPickedInTheListStaysCurrent) {
    window.reset();
    installPrinters({"Office", "Lab"});
    start();
    // Two printers and the PDF entry make three rows, with the default printer selected. The row
    // picked here, before the dialog is shown, must still hold when printRange shows it.
    auto* list = dialogChild<QComboBox>("Combo1");
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemText(0), "Office");
    EXPECT_EQ(list->itemText(2), "Print to PDF file");
    EXPECT_EQ(list->currentText(), "Office");
    list->setCurrentIndex(1);
    printRange(five(), "1", "5");
    // Five puzzles go out as one job of five pages, not as five jobs.
    EXPECT_TRUE(printers->jobs() == std::vector<QString>{"Lab"});
    EXPECT_EQ(PdfPageCount(file("printer.pdf")), 5);
    EXPECT_EQ(printing().currentPrinter(), "Lab");
}

// The ends are kept as text because they are typed into the dialog's boxes, which lets a row hold
// something that is no number.
struct RangeRow {
    const char* name;
    const char* from;
    const char* to;
};

class WrongRangeTest : public PrintFileTest, public ::testing::WithParamInterface<RangeRow> {};

// The range is checked before a PDF name is asked for and before the board is touched, hence no
// file dialog, no job, and the player's link still in place.
TEST_P(WrongRangeTest, IsRefusedAndTheDialogStays) {
    FileDialogSeam files{pdf()};
    printRange(five(), GetParam().from, GetParam().to);
    EXPECT_TRUE(leftOpen);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message, "Incorrect start or end puzzle number");
    EXPECT_EQ(boxes.last().style, "vbcritical+vbok");
    EXPECT_EQ(files.count(), 0);
    EXPECT_TRUE(printers->jobs().empty());
    EXPECT_EQ(state().PuzNum, 1);
    EXPECT_EQ(userLinks(2, 2, 2, 5), 1);
}

// five.txt holds five puzzles, so a range needs 1 <= from <= to <= 5. The first three rows each
// break one part of that: 0 is below 1, 3 is above 2, and 6 is one past the end.
INSTANTIATE_TEST_SUITE_P(Ranges, WrongRangeTest,
                         ::testing::Values(RangeRow{"FromZero", "0", "2"},
                                           RangeRow{"ToBelowFrom", "3", "2"},
                                           RangeRow{"ToBeyondTheFile", "1", "6"},
                                           RangeRow{"NotNumbers", "x", "y"}),
                         [](const auto& row) { return std::string(row.param.name); });

// An empty file and a missing one are refused with the same message. Clearing the boxes lets each
// pass count its own.
TEST_F(PrintFileTest, AFileWithoutPuzzlesIsRefused) {
    writeFile(file("empty.txt"), "");
    for (const std::string& path : {file("empty.txt"), file("missing.txt")}) {
        boxes.clear();
        printRange(path, "1", "1");
        EXPECT_TRUE(leftOpen);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().message, QString::fromStdString("No puzzles in this file: " + path));
        EXPECT_EQ(boxes.last().style, "vbcritical+vbok");
    }
    EXPECT_TRUE(printers->jobs().empty());
}

TEST_F(PrintFileTest, ThePickedFileSetsTheRangeEnd) {
    writeFile(file("empty.txt"), "");
    // The names are handed out in order: the first choosePuzzleFile gets the empty file, the
    // second the file of five.
    FileDialogSeam files{QString::fromStdString(file("empty.txt")), QString::fromStdString(five())};
    printFromFile([&](Form5& dialog) {
        auto* fileNow = dialog.findChild<QLineEdit*>("FileNow");
        auto* to = dialog.findChild<QLineEdit*>("Text2");
        EXPECT_EQ(fileNow->text(), QString::fromStdString(file("set.txt")));
        EXPECT_EQ(dialog.findChild<QLineEdit*>("Text1")->text(), "1");
        // The range end starts as the number of puzzles in set.txt, 2, and becomes 5 only once a
        // file with puzzles is accepted. A refused pick leaves the old file name standing.
        EXPECT_EQ(to->text(), "2");
        dialog.choosePuzzleFile();
        EXPECT_EQ(boxes.last().message,
                  QString::fromStdString("No puzzles in this file: " + file("empty.txt")));
        EXPECT_EQ(fileNow->text(), QString::fromStdString(file("set.txt")));
        dialog.choosePuzzleFile();
        EXPECT_EQ(fileNow->text(), QString::fromStdString(five()));
        EXPECT_EQ(fileNow->toolTip(), QString::fromStdString(five()));
        EXPECT_EQ(to->text(), "5");
    });
    ASSERT_EQ(files.count(), 2);
    EXPECT_EQ(files.last().title, "Kettavolo");
    EXPECT_EQ(files.last().filter, "Kettavolo Files (*.ktv;*.txt;*.dat)");
    EXPECT_FALSE(files.last().save);
}

TEST_F(PrintFileTest, ExitPrintsNothingAndTheCloseBoxDropsTheDialog) {
    printFromFile([](Form5&) {});
    EXPECT_TRUE(leftOpen);
    EXPECT_TRUE(boxes.calls().empty());
    // QPointer turns null when its object is destroyed, which shows that the close box deletes the
    // dialog rather than hiding it. The later form5() call then has to build a new one.
    QPointer<Form5> first = &form5();
    printFromFile([](Form5& dialog) { dialog.close(); });
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(form5().windowTitle(), "Print Puzzles From File");
    EXPECT_TRUE(printers->jobs().empty());
}

TEST_F(PrintFileTest, ThePrinterListIsMadeWhenTheDialogIsFirstNeeded) {
    // The window has no Form5 until one is asked for, so a printer added after the start still
    // gets into the list.
    EXPECT_EQ(w().findChild<Form5*>(), nullptr);
    installPrinters({"Added later"});
    auto* list = dialogChild<QComboBox>("Combo1");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(0), "Added later");
    // No printer was there at start-up, so the program still prints to a file.
    EXPECT_EQ(list->currentText(), "Print to PDF file");
}

// The helper's steps run even though the command is refused, but on a dialog that is not visible,
// so dialogShown is recorded as false.
TEST_F(PrintFileTest, RefusedDuringAJob) {
    state().JobBusy = FlagOn;
    printFromFile([](Form5&) {});
    EXPECT_EQ(boxes.last().message, "Cancel Autosolve first");
    EXPECT_FALSE(dialogShown);
    state().JobBusy = FlagOff;
}

}  // namespace
}  // namespace ketta
