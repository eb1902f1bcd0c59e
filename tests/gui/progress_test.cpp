// The player's games kept per puzzle: links that come back after moving
// away, Save, a restart and a Delete of an earlier line; solved marks in the
// count beside the number box and for Next Unsolved Puzzle; a damaged
// progress file set aside with play going on.
#include <QLabel>

#include "app/progress_keeper.h"
#include "core/row_name.h"
#include "file_test_support.h"
#include "widgets/file_dialog_seam.h"

namespace ketta::testing {
namespace {

// Puzzle k: two 1s at (k, 2) and (k, 5), solved by one single link.
std::string Pair(int k) {
    // k must be 1 to 7, since any other value matches no row and leaves the puzzle without 1s. As
    // each k has its pair in another row, a link found in row k also tells which puzzle is on
    // show.
    std::string line = " 7, 7, 0;D;";
    for (int r = 1; r <= 7; ++r) line += (r == k ? std::string(".1..1..") : ".......") + ",";
    return line;
}

std::vector<std::string> FivePairs() {
    return {Pair(1), Pair(2), Pair(3), Pair(4), Pair(5)};
}

class ProgressTest : public WorkFolderTest {
  protected:
    // The ASSERT leaves only this helper; the calling test records the failure and goes on.
    void show(int n) {
        typeNumber(QString::number(n));
        ASSERT_EQ(state().PuzNum, n);
    }
    // The link of puzzle k, wherever its line now is.
    int linkOf(int k) { return userLinks(k, 2, k, 5); }
    // The old window is destroyed before the new one starts, so the games have to come from what
    // was kept on disk.
    void restart() {
        window.reset();
        start();
    }
};

TEST_F(ProgressTest, GamesComeBackAfterMovingAwaySaveRestartAndDelete) {
    startWith(FivePairs(), 2);
    link(2, 2, 2, 5);
    show(5);
    EXPECT_EQ(linkOf(5), 0);
    link(5, 2, 5, 5);
    // Puzzle 2 was left by a typed number; puzzle 5 is left by an arrow, so both ways of moving
    // away are covered.
    pushButton("arrows_0");
    show(2);
    EXPECT_EQ(linkOf(2), 1) << "after navigation";

    // The seam answers the save dialog with set.txt. PuzNum 6 then shows that the copy went in
    // after the five puzzles and is now in play.
    FileDialogSeam dialogs({QString::fromStdString(file("set.txt"))});
    trigger("mnusave");
    ASSERT_EQ(state().PuzNum, 6);
    EXPECT_EQ(linkOf(2), 1) << "the saved copy";

    restart();
    show(5);
    EXPECT_EQ(linkOf(5), 1) << "after a restart";

    show(1);
    trigger("mnudelete");
    ASSERT_EQ(state().PuzCount, 5);
    show(4);
    EXPECT_EQ(linkOf(5), 1) << "puzzle 5, now line 4";
    show(1);
    EXPECT_EQ(linkOf(2), 1) << "puzzle 2, now line 1";
    show(3);
    EXPECT_EQ(linkOf(4), 0);
}

TEST_F(ProgressTest, ASolveByClicksCountsAndNextUnsolvedPassesIt) {
    startWith(FivePairs(), 2);
    EXPECT_EQ(text("PuzNumber"), " of 5");
    link(2, 2, 2, 5);
    EXPECT_EQ(w().progress().playState(), PlayState::Solved);
    EXPECT_EQ(text("PuzNumber"), QString::fromUtf8(" of 5 · 1 solved"));
    EXPECT_TRUE(text("PlayProgress").startsWith("solved"));

    show(1);
    trigger("mnunextunsolved");
    EXPECT_EQ(state().PuzNum, 3) << "puzzle 2 is solved";
    EXPECT_EQ(text("PlayProgress").section('\n', 0, 0), "not started");

    // Reset starts the puzzle afresh: no longer solved.
    show(2);
    trigger("mnureset");
    EXPECT_EQ(linkOf(2), 0);
    EXPECT_EQ(text("PuzNumber"), " of 5");
    show(1);
    trigger("mnunextunsolved");
    EXPECT_EQ(state().PuzNum, 2);
}

// Two links and two undos. The state follows the links that remain, not whether moves were ever
// made.
TEST_F(ProgressTest, UndoBackToNoLinksLeavesNotStarted) {
    startWith({PlayPuzzle, Pair(2)}, 1);
    link(2, 2, 2, 5);
    link(2, 2, 5, 2);
    EXPECT_EQ(w().progress().playState(), PlayState::InProgress);
    pushButton("cmdundo");
    pushButton("cmdundo");
    EXPECT_EQ(w().progress().playState(), PlayState::NotStarted);
}

// One way to spoil the progress file; damage is given its path and runs while no window is open.
struct DamagedRow {
    const char* name;
    std::function<void(const std::string& path)> damage;
};

// WithParamInterface adds only the parameter, because ProgressTest already brings the gtest
// fixture base.
class DamagedProgressTest : public ProgressTest,
                            public ::testing::WithParamInterface<DamagedRow> {};

TEST_P(DamagedProgressTest, IsSetAsideAndPlayGoesOn) {
    startWith(FivePairs(), 2);
    link(2, 2, 2, 5);
    show(3);
    // Closes the window before the damage, so that it cannot write over the spoiled file
    // afterwards.
    window.reset();
    const std::string path = file("set-progress.txt");
    ASSERT_TRUE(std::filesystem::exists(path));
    GetParam().damage(path);

    start();
    EXPECT_TRUE(status().contains("set aside")) << status().toStdString();
    EXPECT_TRUE(std::filesystem::exists(path + ".damaged"));
    link(2, 2, 2, 5);
    show(4);
    show(2);
    EXPECT_EQ(linkOf(2), 1);
    // The first check could be met from memory; this second start shows that a fresh progress file
    // was written in place of the damaged one.
    restart();
    show(2);
    EXPECT_EQ(linkOf(2), 1) << "kept in the new file";
}

INSTANTIATE_TEST_SUITE_P(
    Table, DamagedProgressTest,
    ::testing::Values(
        DamagedRow{"CutShort",
                   [](const std::string& path) {
                       const std::string text = readFile(path);
                       writeFile(path, text.substr(0, text.size() / 2));
                   }},
        DamagedRow{"Binary",
                   [](const std::string& path) { writeFile(path, std::string("\0\1\2\xff", 4)); }},
        DamagedRow{"HugeLine",
                   [](const std::string& path) {
                       // A short heading line, then 200000 digits with no line end.
                       writeFile(path, "kettavolo progress 1\r\n" + std::string(200000, '7'));
                   }},
        DamagedRow{"Folder",
                   [](const std::string& path) {
                       // A folder cannot be created while a file holds the name, so the file goes
                       // first. The program then meets a path that exists but cannot be read as a
                       // file.
                       std::filesystem::remove(path);
                       std::filesystem::create_directory(path);
                   }}),
    RowName());

}  // namespace
}  // namespace ketta::testing
