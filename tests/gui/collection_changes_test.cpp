// The current collection changed by someone else while one of its puzzles is
// on the board: a second window deleting puzzles, a write while Delete asks,
// the file deleted, emptied or replaced by a folder. Nothing is deleted or
// read in the wrong place, and the board, the player's links, the number box
// and its count keep telling the truth.
#include <algorithm>
#include <functional>

#include "app/file_commands.h"
#include "common/row_print.h"
#include "core/row_name.h"
#include "file_test_support.h"

namespace ketta::testing {
namespace {

using ketta::testing::operator<<;

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

class CollectionChangeTest : public WorkFolderTest {
  protected:
    std::string set() { return file("set.txt"); }
    // FivePuzzles without the puzzles numbered in gone (from 1).
    static std::vector<std::string> fiveWithout(std::initializer_list<int> gone) {
        std::vector<std::string> lines;
        const std::vector<std::string> all = FivePuzzles();
        for (int n = 1; n <= 5; ++n)
            if (std::find(gone.begin(), gone.end(), n) == gone.end()) lines.push_back(all[n - 1]);
        return lines;
    }
    QString changedNotice(int nowAt, const char* consequence) {
        return qs("The file has changed since the puzzle was read:\r\n" + set() +
                  "\r\nThe puzzle on the board is now puzzle " + std::to_string(nowAt) +
                  " of the file. " + consequence);
    }
};

// Window A deletes puzzles 3 and 2; window B, still showing the puzzle that
// was number 4, finds it at line 2 instead of deleting line 4's puzzle.
TEST_F(CollectionChangeTest, TwoWindowsDeletingNeverRemoveTheWrongPuzzle) {
    startWith(FivePuzzles(), 3);
    writeCfg(set(), 4);
    Form1 other(folder);
    other.startUp();
    ASSERT_EQ(other.state().PuzNum, 4);
    other.state().UserLinks.set(1, 9, 1);

    w().fileCommands().deletePuzzle();
    w().fileCommands().deletePuzzle();
    ASSERT_EQ(FileLines(set()), fiveWithout({2, 3}));

    boxes.clear();
    other.fileCommands().deletePuzzle();
    EXPECT_EQ(FileLines(set()), fiveWithout({2, 3}));
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().message, changedNotice(2, "Nothing was deleted."));
    EXPECT_EQ(boxes.last().style, "vbexclamation+vbok");
    EXPECT_EQ(other.state().PuzNum, 2);
    EXPECT_EQ(other.state().PuzCount, 3);
    EXPECT_EQ(other.state().UserLinks(1, 9), 1);  // the board was kept

    // Asked again, it deletes the puzzle on its board.
    other.fileCommands().deletePuzzle();
    EXPECT_EQ(FileLines(set()), fiveWithout({2, 3, 4}));
}

// The other window writes while the question is on the screen.
TEST_F(CollectionChangeTest, AWriteWhileDeleteAsksDeletesNothing) {
    startWith(FivePuzzles(), 4);
    MsgboxSeam answers([this](MsgForm&) {
        if (FileLines(set()).size() == 5) writePuzzles("set.txt", fiveWithout({3}));
        return 6;
    });
    w().fileCommands().deletePuzzle();
    EXPECT_EQ(FileLines(set()), fiveWithout({3}));
    ASSERT_EQ(answers.count(), 2);
    EXPECT_EQ(answers.last().message, changedNotice(3, "Nothing was deleted."));
    EXPECT_EQ(state().PuzNum, 3);
    EXPECT_EQ(text("PuzNumNow"), "3");
    EXPECT_EQ(text("PuzNumber"), " of 4");
    EXPECT_FALSE(std::filesystem::exists(work + DeleteBackupName));
}

TEST_F(CollectionChangeTest, ResetAfterAChangeKeepsTheLinksUntilAskedAgain) {
    startWith(FivePuzzles(), 4);
    state().UserLinks.set(1, 9, 1);
    writePuzzles("set.txt", fiveWithout({1}));
    w().fileCommands().reset();
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().message, changedNotice(3, "The board was kept."));
    EXPECT_EQ(state().UserLinks(1, 9), 1);
    EXPECT_EQ(state().PuzNum, 3);
    EXPECT_EQ(text("PuzNumber"), " of 4");

    w().fileCommands().reset();
    EXPECT_EQ(state().UserLinks(1, 9), 0);
    EXPECT_EQ(state().PuzNum, 3);
    EXPECT_EQ(text("GridSize"), "8x8");
}

// The board's puzzle is gone from the file: nothing to point the box at, so
// it stays, and nothing is deleted.
TEST_F(CollectionChangeTest, DeleteOfAPuzzleNoLongerInTheFileDeletesNothing) {
    startWith(FivePuzzles(), 4);
    writePuzzles("set.txt", fiveWithout({4}));
    w().fileCommands().deletePuzzle();
    EXPECT_EQ(FileLines(set()), fiveWithout({4}));
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().message,
              qs("The file has changed since the puzzle was read:\r\n" + set() +
                 "\r\nThe puzzle on the board is no longer in it. Nothing was deleted."));
    EXPECT_EQ(state().PuzNum, 4);
    EXPECT_EQ(text("PuzNumber"), " of 4");
}

enum class Gone { Deleted, Emptied, Folder };

struct GoneRow {
    std::string name;
    Gone how;
    const char* reason;
};

class CollectionGoneTest : public CollectionChangeTest,
                           public ::testing::WithParamInterface<GoneRow> {};

// Each command says so in the status line and keeps the board, the links
// and the box; a command that writes leaves the path as it found it.
TEST_P(CollectionGoneTest, CommandsSayTheFileCannotBeReadAndKeepTheBoard) {
    const GoneRow& row = GetParam();
    startWith(FivePuzzles(), 3);
    state().UserLinks.set(1, 9, 1);
    std::filesystem::remove(set());
    if (row.how == Gone::Emptied) writeFile(set(), "");
    if (row.how == Gone::Folder) std::filesystem::create_directory(set());

    struct Command {
        const char* name;
        std::function<void()> run;
        int asked;  // the number the status line names
    };
    const std::vector<Command> commands = {
        {"previous", [this] { pushButton("arrows_0"); }, 3},
        {"random", [this] { pushButton("arrows_1"); }, 3},
        {"next", [this] { pushButton("arrows_2"); }, 3},
        {"typed", [this] { typeNumber("4"); }, 4},
        {"delete", [this] { trigger("mnudelete"); }, 3},
        {"reset", [this] { trigger("mnureset"); }, 3},
    };
    for (const Command& command : commands) {
        SCOPED_TRACE(command.name);
        w().setStatus("before");
        command.run();
        EXPECT_EQ(status(), qs("cannot read puzzle " + std::to_string(command.asked) +
                               " of set.txt: " + row.reason));
        EXPECT_EQ(boxes.count(), 0);
        EXPECT_EQ(state().PuzNum, 3);
        EXPECT_EQ(text("PuzNumNow"), "3");
        EXPECT_EQ(text("PuzNumber"), " of 5");
        EXPECT_EQ(text("GridSize"), "7x9");
        EXPECT_EQ(state().UserLinks(1, 9), 1);
    }
    EXPECT_EQ(std::filesystem::exists(set()), row.how != Gone::Deleted);
    if (row.how == Gone::Emptied) {
        EXPECT_EQ(readFile(set()), "");
    }
    EXPECT_FALSE(std::filesystem::exists(work + DeleteBackupName));
}

INSTANTIATE_TEST_SUITE_P(
    Table, CollectionGoneTest,
    ::testing::Values(GoneRow{"Deleted", Gone::Deleted, "the file cannot be read"},
                      GoneRow{"Emptied", Gone::Emptied, "the file holds no puzzles"},
                      GoneRow{"ReplacedByAFolder", Gone::Folder, "the file cannot be read"}),
    RowName());

}  // namespace
}  // namespace ketta::testing
