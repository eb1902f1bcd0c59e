// A grid text on the board (after Import, Paste or the editor's Apply) is not
// a puzzle of a collection: the board reads it from its work file, the number
// box counts one grid, Delete refuses, Reset reads the grid again, a typed
// number is put back, Save makes the saved copy the current puzzle, and the
// configuration keeps the collection shown before.
#include "app/file_commands.h"
#include "common/row_print.h"
#include "core/row_name.h"
#include "file_test_support.h"
#include "import_fixture.h"

namespace ketta::testing {
namespace {

using ketta::testing::operator<<;

class GridOnBoardTest : public GridPathTest {
  protected:
    void SetUp() override {
        GridPathTest::SetUp();
        loadGrid();
        gridBefore = state().NumGrid;
    }
    void expectGridKept() {
        EXPECT_EQ(state().PuzFile, workFile());
        EXPECT_EQ(state().PuzNum, 1);
        EXPECT_EQ(text("PuzNumNow"), "1");
        EXPECT_EQ(text("PuzNumber"), " of 1");
        EXPECT_TRUE(state().NumGrid == gridBefore);
    }
    // Two nodes of the grid that see each other, linked by the player.
    void linkAPair() {
        const LinkEntry pair = state().SolLinks.front();
        link(state().RowOf[pair.a], state().ColOf[pair.a], state().RowOf[pair.b],
             state().ColOf[pair.b]);
        ASSERT_EQ(state().UserLinks(pair.a, pair.b), 1);
    }

    IntGrid gridBefore{-1};
    std::vector<std::string> setBefore = {PlayPuzzle, PlainPuzzle(7, 7)};
};

TEST_P(GridOnBoardTest, TheBoardReadsFromTheWorkFileAsAFileOfOneGrid) {
    expectGridKept();
    EXPECT_EQ(text("Puzfile"), QString::fromStdString(workFile()));
    EXPECT_EQ(state().PuzCount, 1);
    if (GetParam().path == GridPath::Import) {
        EXPECT_EQ(readFile(file("grid.txt")), joined(7, "\r\n", true));
    }
}

TEST_P(GridOnBoardTest, DeleteRefusesAndWritesNoFile) {
    const std::string work = readFile(workFile());
    w().menuAction("mnudelete")->trigger();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message,
              QString::fromStdString("The grid on the board is not a puzzle of a puzzle file, "
                                     "so there is nothing to delete:\r\n" +
                                     workFile() + "\r\nPuzzle > Save adds it to a puzzle file."));
    EXPECT_EQ(boxes.last().style, "vbinformation+vbok");
    EXPECT_EQ(readFile(workFile()), work);
    EXPECT_EQ(FileLines(file("set.txt")), setBefore);
    EXPECT_FALSE(std::filesystem::exists(file(DeleteBackupName)));
    expectGridKept();
}

TEST_P(GridOnBoardTest, ResetReadsTheGridAgainWithoutThePlayersLinks) {
    linkAPair();
    boxes.queue(6);
    w().menuAction("mnureset")->trigger();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message, "Reset?");
    EXPECT_EQ(state().UserLinks(state().SolLinks.front().a, state().SolLinks.front().b), 0);
    EXPECT_TRUE(undoEntries().isEmpty());
    EXPECT_EQ(status(), "Edited puzzle read");
    expectGridKept();
}

// The arrows have nowhere to go in a file of one grid; a typed number other
// than 1 is put back and the status line says why.
TEST_P(GridOnBoardTest, NavigationKeepsTheGridAndItsLinks) {
    linkAPair();
    for (const char* arrow : {"arrows_0", "arrows_1", "arrows_2"}) pushButton(arrow);
    for (const char* typed : {"2", "999", "0", "x"}) {
        SCOPED_TRACE(typed);
        w().setStatus("before");
        typeNumber(typed);
        EXPECT_EQ(status(),
                  QString::fromStdString("The grid on the board is the only one of " + workFile() +
                                         "; Puzzle > Save adds it to a puzzle file."));
        expectGridKept();
    }
    EXPECT_EQ(state().UserLinks(state().SolLinks.front().a, state().SolLinks.front().b), 1);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_P(GridOnBoardTest, SaveMakesTheSavedCopyTheCurrentPuzzle) {
    {
        FileDialogSeam dialogs{QString::fromStdString(file("mine"))};
        w().menuAction("mnusave")->trigger();
    }
    EXPECT_EQ(state().PuzFile, file("mine.txt"));
    EXPECT_EQ(state().PuzNum, 1);
    EXPECT_EQ(text("PuzNumber"), " of 1");
    EXPECT_TRUE(state().NumGrid == gridBefore);
    // Now a collection puzzle: Delete counts the puzzles of its file.
    boxes.clear();
    w().menuAction("mnudelete")->trigger();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message, "There is only one puzzle in this file");
}

// A work file is no puzzle file to start with: the next start would fail to
// read it. Two grids in a row still keep the collection from before both.
TEST_P(GridOnBoardTest, TheConfigurationKeepsTheCollectionShownBefore) {
    loadGrid();
    w().menuAction("mnuoptsave")->trigger();
    const std::vector<std::string> cfg = FileLines(file("ketta.cfg"));
    ASSERT_GE(cfg.size(), 3u);
    EXPECT_EQ(cfg[1].substr(0, 3), " 1 ");
    EXPECT_EQ(cfg[2], file("set.txt"));

    start();
    EXPECT_EQ(state().PuzFile, file("set.txt"));
    EXPECT_EQ(text("GridSize"), "7x7");
    EXPECT_EQ(state().NumGrid(2, 5), 3);
}

INSTANTIATE_TEST_SUITE_P(Paths, GridOnBoardTest,
                         ::testing::Values(PathRow{"Import", GridPath::Import},
                                           PathRow{"Paste", GridPath::Paste},
                                           PathRow{"Editor", GridPath::Editor}),
                         RowName());

}  // namespace
}  // namespace ketta::testing
