// Where printed pages put the solutions: below each puzzle, on pages of their
// own after the puzzles, or not at all, chosen in the Print menu's Solutions
// items or in Form5 and kept across runs; and Current Solution, which prints
// the stored solution rather than the bare puzzle. Pages are told apart by
// what the printer seam saw drawn on each: the title and the number of lines,
// which on a printed puzzle are its links.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>

#include "common/row_print.h"
#include "print_fixture.h"
#include "settings/window_settings.h"
#include "widgets/clipboard_text.h"

namespace ketta {
namespace {

using ketta::testing::operator<<;

using namespace ketta::testing;

// Four corner 2s joined in a ring of four single links.
constexpr const char* SolvedRing = " 3, 3, 4;D;2-2,|.|,2-2,";

// One line per page: the title without its file, whether the small solution
// stands below the puzzle, and the links drawn.
std::vector<std::string> pageSummaries(const std::vector<PrintedPage>& pages,
                                       const std::string& file) {
    std::vector<std::string> out;
    for (const PrintedPage& page : pages) {
        std::string line = page.texts.empty() ? "(empty)" : page.texts.front();
        const std::string tail = " file:" + file;
        if (line.size() > tail.size() &&
            line.compare(line.size() - tail.size(), tail.size(), tail) == 0)
            line.erase(line.size() - tail.size());
        // The small copy's caption, "Solution 7x7", follows the header.
        for (size_t i = 1; i < page.texts.size(); ++i)
            if (page.texts[i].rfind("Solution ", 0) == 0) line += " + small solution";
        out.push_back(line + ": " + std::to_string(page.lines) + " lines");
    }
    return out;
}

// Puzzle 1 of solved.txt on the board: the play puzzle, whose stored solution
// is three lines (a double and a single link); puzzle 2 a ring of four single
// links; puzzle 3 a puzzle without a stored solution.
class PrintSolutionsTest : public PrintTest {
  protected:
    void SetUp() override {
        writePuzzles("solved.txt", {PlayPuzzle, SolvedRing, PlainPuzzle(7, 8)});
        writeCfg(file("solved.txt"), 1);
        start();
    }
    std::string solved() const { return file("solved.txt"); }
    QString pdf() const { return QString::fromStdString(file("pages.pdf")); }
    std::vector<std::string> pages() const { return pageSummaries(printers->pages(), solved()); }
    void choose(const char* item) { w().menuAction(item)->trigger(); }
    QComboBox* solutionsList() { return dialogChild<QComboBox>("Combo2"); }
    std::string keptKey() { return WindowSettings(folder).printSolutions().toStdString(); }
};

struct PlacementRow {
    const char* name;
    const char* menuItem;
    int listIndex;
    const char* question;
    std::vector<std::string> currentPages;
    std::vector<std::string> rangePages;
};

class PlacementTest : public PrintSolutionsTest,
                      public ::testing::WithParamInterface<PlacementRow> {};

TEST_P(PlacementTest, CurrentPuzzlePagesFollowTheMenuChoice) {
    const PlacementRow& row = GetParam();
    choose(row.menuItem);
    FileDialogSeam files{pdf()};
    printing().printCurrent();
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.calls()[0].message.toStdString(), row.question);
    EXPECT_EQ(boxes.last().message, "Printed");
    EXPECT_EQ(pages(), row.currentPages);
    EXPECT_EQ(PdfPageCount(file("pages.pdf")), static_cast<int>(row.currentPages.size()));
}

TEST_P(PlacementTest, RangePagesFollowTheDialogsChoice) {
    const PlacementRow& row = GetParam();
    FileDialogSeam files{pdf()};
    printFromFile([&](Form5& dialog) {
        dialog.findChild<QLineEdit*>("FileNow")->setText(QString::fromStdString(solved()));
        dialog.findChild<QLineEdit*>("Text1")->setText("1");
        dialog.findChild<QLineEdit*>("Text2")->setText("3");
        dialog.findChild<QComboBox*>("Combo2")->setCurrentIndex(row.listIndex);
        clickButton(dialog.findChild<QWidget*>("Command1"));
    });
    EXPECT_FALSE(leftOpen);
    EXPECT_EQ(pages(), row.rangePages);
    EXPECT_EQ(PdfPageCount(file("pages.pdf")), static_cast<int>(row.rangePages.size()));
    EXPECT_EQ(boxes.last().message,
              QString::fromStdString("Printed 3 puzzles from file:\r\n" + solved()));
    // The dialog's choice is the menu's too, and is kept.
    EXPECT_TRUE(w().menuAction(row.menuItem)->isChecked());
    EXPECT_EQ(state().PuzNum, 1);
    EXPECT_EQ(state().JobBusy, FlagOff);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, PlacementTest,
    ::testing::Values(
        PlacementRow{"BelowEachPuzzle",
                     "mnuprintsolbelow",
                     0,
                     "Print Current Puzzle and its Solution?",
                     {"Puzzle# 1 + small solution: 3 lines"},
                     {"Puzzle# 1 + small solution: 3 lines", "Puzzle# 2 + small solution: 4 lines",
                      "Puzzle# 3 + small solution: 0 lines"}},
        PlacementRow{"OnPagesOfTheirOwn",
                     "mnuprintsolpages",
                     1,
                     "Print Current Puzzle, and its Solution on a page of its own?",
                     {"Puzzle# 1: 0 lines", "Solution to Puzzle# 1: 3 lines"},
                     {"Puzzle# 1: 0 lines", "Puzzle# 2: 0 lines", "Puzzle# 3: 0 lines",
                      "Solution to Puzzle# 1: 3 lines", "Solution to Puzzle# 2: 4 lines",
                      "Solution to Puzzle# 3: 0 lines"}},
        PlacementRow{"None",
                     "mnuprintsolnone",
                     2,
                     "Print Current Puzzle without its Solution?",
                     {"Puzzle# 1: 0 lines"},
                     {"Puzzle# 1: 0 lines", "Puzzle# 2: 0 lines", "Puzzle# 3: 0 lines"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(PrintSolutionsTest, AnUnreadablePuzzleLeavesBothItsPagesEmpty) {
    // Puzzle 2 loses its body after the dialog has counted the file's lines.
    FileDialogSeam files{pdf()};
    choose("mnuprintsolpages");
    printFromFile([&](Form5& dialog) {
        dialog.findChild<QLineEdit*>("FileNow")->setText(QString::fromStdString(solved()));
        dialog.findChild<QLineEdit*>("Text2")->setText("3");
        clickButton(dialog.findChild<QWidget*>("Command1"));
        writePuzzles("solved.txt", {PlayPuzzle, " 3, 3", PlainPuzzle(7, 8)});
    });
    EXPECT_EQ(pages(),
              (std::vector<std::string>{"Puzzle# 1: 0 lines", "(empty): 0 lines",
                                        "Puzzle# 3: 0 lines", "Solution to Puzzle# 1: 3 lines",
                                        "(empty): 0 lines", "Solution to Puzzle# 3: 0 lines"}));
}

TEST_F(PrintSolutionsTest, CurrentSolutionPrintsTheStoredSolutionWhateverTheChoice) {
    choose("mnuprintsolnone");
    FileDialogSeam files{pdf(), QString::fromStdString(file("puzzle.pdf"))};
    w().menuAction("mnuprintsolution")->trigger();
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.calls()[0].message, "Print the Solution of the Current Puzzle?");
    EXPECT_EQ(boxes.calls()[0].style, "vbquestion+vbyesno");
    EXPECT_EQ(boxes.last().message, "Printed");
    EXPECT_EQ(pages(), std::vector<std::string>{"Solution to Puzzle# 1: 3 lines"});
    EXPECT_EQ(PdfPageCount(file("pages.pdf")), 1);
    // Current Puzzle, the other item, prints the bare puzzle.
    boxes.clear();
    w().menuAction("mnuprintcurrent")->trigger();
    EXPECT_EQ(pages(), std::vector<std::string>{"Puzzle# 1: 0 lines"});
}

TEST_F(PrintSolutionsTest, CurrentSolutionWithoutAStoredSolutionSaysSoAndPrintsNothing) {
    typeNumber("3");
    ASSERT_EQ(state().PuzNum, 3);
    ASSERT_TRUE(state().SolLinks.empty());
    FileDialogSeam files{pdf()};
    printing().printSolution();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message,
              "This puzzle has no solution to print yet: AutoSolve finds one");
    EXPECT_EQ(boxes.last().style, "vbinformation+vbok");
    EXPECT_EQ(files.count(), 0);
    EXPECT_TRUE(printers->jobs().empty());
}

// A pasted grid brings its pairs, never a solution: nothing to print either.
TEST_F(PrintSolutionsTest, CurrentSolutionOfAPastedGridSaysSoAndPrintsNothing) {
    // Paste writes its work file into the current folder: the test's own.
    struct InFolder {
        QString previous = QDir::currentPath();
        explicit InFolder(const std::string& folder) {
            QDir::setCurrent(QString::fromStdString(folder));
        }
        ~InFolder() { QDir::setCurrent(previous); }
    } inFolder(folder);
    ClipboardTextSeam clipboard("3.1\n...\n2.2\n");
    w().menuAction("mnupaste")->trigger();
    ASSERT_FALSE(state().SolLinks.empty());
    boxes.clear();
    FileDialogSeam files{pdf()};
    printing().printSolution();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message,
              "This puzzle has no solution to print yet: AutoSolve finds one");
    EXPECT_EQ(files.count(), 0);
    EXPECT_TRUE(printers->jobs().empty());
}

TEST_F(PrintSolutionsTest, TheMenusChoiceIsTheDialogsAndExitKeepsIt) {
    EXPECT_TRUE(w().menuAction("mnuprintsolbelow")->isChecked());
    choose("mnuprintsolnone");
    EXPECT_FALSE(w().menuAction("mnuprintsolbelow")->isChecked());
    printFromFile([&](Form5& dialog) {
        auto* list = dialog.findChild<QComboBox*>("Combo2");
        EXPECT_EQ(list->currentText(), "None");
        list->setCurrentIndex(1);
    });
    EXPECT_TRUE(leftOpen);
    EXPECT_TRUE(w().menuAction("mnuprintsolnone")->isChecked());
    EXPECT_EQ(printing().solutionPlacement(), SolutionPlacement::None);
    printFromFile([&](Form5& dialog) {
        EXPECT_EQ(dialog.findChild<QComboBox*>("Combo2")->currentText(), "None");
    });
}

TEST_F(PrintSolutionsTest, TheDialogsListIsNamedAndReachedByItsMnemonic) {
    QComboBox* list = solutionsList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->accessibleName(), "Solutions");
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemText(0), "Below each puzzle");
    auto* label = dialogChild<QLabel>("Label3");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->buddy(), list);
    EXPECT_EQ(label->text(), "&Print");
    EXPECT_EQ(list->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
}

struct KeptRow {
    const char* name;
    const char* kept;  // nullptr: no key in the file
    const char* checkedItem;
};

class KeptChoiceTest : public PrintSolutionsTest, public ::testing::WithParamInterface<KeptRow> {};

TEST_P(KeptChoiceTest, TheNextRunStartsWithTheKeptChoice) {
    window.reset();
    if (GetParam().kept != nullptr)
        writeFile(file(WindowSettingsFileName),
                  std::string("[print]\nsolutions=") + GetParam().kept + "\n");
    start();
    for (const char* item : {"mnuprintsolbelow", "mnuprintsolpages", "mnuprintsolnone"})
        EXPECT_EQ(w().menuAction(item)->isChecked(), std::string(item) == GetParam().checkedItem)
            << item;
    EXPECT_EQ(solutionsList()->currentIndex(),
              SolutionPlacementIndex(printing().solutionPlacement()));
}

INSTANTIATE_TEST_SUITE_P(Keys, KeptChoiceTest,
                         ::testing::Values(KeptRow{"Below", "below", "mnuprintsolbelow"},
                                           KeptRow{"Pages", "pages", "mnuprintsolpages"},
                                           KeptRow{"None", "none", "mnuprintsolnone"},
                                           KeptRow{"Junk", "sideways", "mnuprintsolbelow"},
                                           KeptRow{"Missing", nullptr, "mnuprintsolbelow"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(PrintSolutionsTest, AChoiceIsWrittenForTheNextRun) {
    EXPECT_EQ(keptKey(), "");
    choose("mnuprintsolpages");
    EXPECT_EQ(keptKey(), "pages");
    FileDialogSeam files{pdf()};
    printFromFile([&](Form5& dialog) {
        dialog.findChild<QComboBox*>("Combo2")->setCurrentIndex(2);
        clickButton(dialog.findChild<QWidget*>("Command1"));
    });
    EXPECT_EQ(keptKey(), "none");
    window.reset();
    start();
    EXPECT_TRUE(w().menuAction("mnuprintsolnone")->isChecked());
}

}  // namespace
}  // namespace ketta
