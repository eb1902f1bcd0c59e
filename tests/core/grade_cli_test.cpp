// The batch tool's unique mode and its grade command, as a user runs them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/run_command.h"
#include "common/temp_dir.h"
#include "generator/grade.h"
#include "puzzle/puzzle_reader.h"
#include "puzzle/text_file.h"
#include "solver/count/solution_count.h"

namespace ketta {
namespace {

using testing::linesOf;
using testing::runCli;

// Each test drives the batch tool through its command line and gets a new temporary directory, so
// the files it writes do not reach another test.
class GradeCliTest : public ::testing::Test {
  protected:
    // GTEST_SKIP in SetUp keeps the test body from running, so a build without the tool reports
    // these tests as skipped, not failed.
    void SetUp() override {
        if (std::getenv("KETTA_CLI") == nullptr) GTEST_SKIP() << "KETTA_CLI not set";
    }
    testing::TempDir dir;
};

TEST_F(GradeCliTest, GradeListsSolutionsGradesAndASummary) {
    const std::string file = dir.file("set.txt");
    // The second puzzle is the one with several solutions: each corner 3 needs a single and a
    // double link, and the doubles fit on either pair of opposite sides.
    ASSERT_TRUE(WriteLinesAtomic(file, {" 3, 3;D;2.2,...,2.2,", " 3, 3;D;3.3,...,3.3,",
                                        " 1, 4;D;1..1,", " 3, 3;D;2.4,...,..2,"}));
    const auto all = runCli("grade '" + file + "'");
    EXPECT_EQ(all.exitCode, 0) << all.err;
    EXPECT_EQ(linesOf(all.out),
              (std::vector<std::string>{
                  "puzzle 1: 1 solution, medium", "puzzle 2: 2 or more solutions, expert",
                  "puzzle 3: 1 solution, easy", "puzzle 4: 1 solution, easy",
                  "graded 4 puzzles: 3 with 1 solution, 1 with 2 or more, 0 with none; "
                  "easy 2, medium 1, hard 0, expert 1"}));
    // A range keeps the file's own numbering. Asking for 2 to 3 gives two puzzle lines and a
    // summary, three in all, and the first is still called puzzle 2.
    const auto range = runCli("grade '" + file + "' 2 3");
    EXPECT_EQ(linesOf(range.out).size(), 3u);
    EXPECT_EQ(linesOf(range.out)[0], "puzzle 2: 2 or more solutions, expert");
    // The range ends past the four lines of the file, which is refused as a usage error (2).
    EXPECT_EQ(runCli("grade '" + file + "' 3 9").exitCode, 2);
}

TEST_F(GradeCliTest, UniqueCreateKeepsTheGradeAskedFor) {
    const std::string file = dir.file("hard.txt");
    // The fixed seed makes the run repeatable.
    const auto run =
        runCli("create 12x15 --unique --grade hard --count 4 --seed 7 --out '" + file + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadLines(file, lines));
    ASSERT_EQ(lines.size(), 4u);
    JobHooks hooks;
    for (const std::string& line : lines) {
        ParsedPuzzle parsed;
        std::string reason;
        ASSERT_TRUE(ParsePuzzleLine(line, parsed, reason)) << reason;
        PuzzleState state;
        ApplyParsedPuzzle(state, parsed);
        // A limit of 2 is enough to tell one solution from several without counting them all.
        EXPECT_EQ(CountSolutions(state, 2, hooks).solutions, 1) << line;
        EXPECT_EQ(GradePuzzle(state).level, GradeLevel::Hard) << line;
    }
    const auto graded = runCli("grade '" + file + "'");
    EXPECT_EQ(linesOf(graded.out).back(),
              "graded 4 puzzles: 4 with 1 solution, 0 with 2 or more, 0 with none; "
              "easy 0, medium 0, hard 4, expert 0");
}

TEST_F(GradeCliTest, UnreachableGradeSaysSo) {
    const auto run = runCli("create 7x7 --unique --grade expert --seed 3");
    EXPECT_EQ(run.exitCode, 1);
    const std::vector<std::string> err = linesOf(run.err);
    ASSERT_EQ(err.size(), 2u) << run.err;
    EXPECT_EQ(err[0],
              "no expert puzzle of 7x7 found in 200 grown puzzles; try another grade or size");
    // rfind from position 0 tests for a prefix, so whatever follows "in " may vary from run to
    // run.
    EXPECT_EQ(err[1].rfind("created 0 of 1 puzzles in ", 0), 0u) << err[1];
}

TEST_F(GradeCliTest, GradeNeedsUniqueAndAKnownLevel) {
    // A grade without --unique is refused even though the level is a known one.
    EXPECT_EQ(runCli("create 9x9 --grade easy").exitCode, 2);
    const auto unknown = runCli("create 9x9 --unique --grade easiest");
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.err.find("LEVEL: easy, medium, hard or expert"), std::string::npos);
}

}  // namespace
}  // namespace ketta
