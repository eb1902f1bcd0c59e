// kettavolo-cli solve, grade and hint decide alike: numbers the quick proofs
// refute get "no solution" from each at once, with no budget to end them, and
// a puzzle that outlasts --max-ms is given up with the same words and exit 3.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "cli_file_fixture.h"
#include "common/run_command.h"
#include "puzzle/text_file.h"
#include "row_name.h"
#include "slow_puzzles.h"

namespace ketta {
namespace {

using testing::linesOf;
using testing::runCli;

// Every cell a node, the two colours of a checkerboard asking a and b: every
// link has one end on each colour, so different totals leave no solution.
std::string lattice(int side, char a, char b) {
    std::string line = std::to_string(side) + "," + std::to_string(side) + ";D;";
    for (int r = 0; r < side; ++r) {
        for (int c = 0; c < side; ++c) line += (r + c) % 2 == 0 ? a : b;
        line += ",";
    }
    return line + "\r\n";
}

using CliBudgetTest = testing::CliFileTest;

struct LatticeRow {
    const char* name;
    int side;
    char a, b;
    const char* command;  // before the file
    const char* after;    // after the file
    const char* answer;   // the first line of stdout or, for solve, of stderr
};

class ImpossibleLatticeTest : public CliBudgetTest,
                              public ::testing::WithParamInterface<LatticeRow> {};

// Without a budget, only the proofs can end these: the counter and the hint
// engine would search for minutes.
TEST_P(ImpossibleLatticeTest, AnswersNoSolutionWithoutABudget) {
    const LatticeRow& row = GetParam();
    const auto run = runCli(std::string(row.command) + " " + file(lattice(row.side, row.a, row.b)) +
                            row.after + " --max-ms 0");
    EXPECT_EQ(run.exitCode, 1) << run.err;
    const std::string& said = std::string(row.command) == "solve" ? run.err : run.out;
    ASSERT_FALSE(linesOf(said).empty()) << run.out << run.err;
    EXPECT_EQ(linesOf(said)[0], row.answer);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ImpossibleLatticeTest,
    ::testing::Values(
        LatticeRow{"Solve25", 25, '3', '4', "solve", "", "puzzle 1: unable to solve"},
        LatticeRow{"Grade25", 25, '3', '4', "grade", "", "puzzle 1: no solution"},
        LatticeRow{"Hint25", 25, '3', '4', "hint", " 1", "This puzzle has no solution"},
        LatticeRow{"Grade12", 12, '2', '3', "grade", "", "puzzle 1: no solution"},
        LatticeRow{"Hint12", 12, '2', '3', "hint", " 1", "This puzzle has no solution"}),
    testing::RowName());

// The hints of the packed grid run for many seconds; the budget ends them
// with solve's words, after the hints found so far.
TEST_F(CliBudgetTest, HintGivesUpWithSolvesWordsAndExitCode) {
    const auto run =
        runCli("hint " + file(std::string(" 3, 3, 0;D;2.3,...,..1,\r\n") + testing::kPackedSlow) +
               " 2 --max-ms 50");
    EXPECT_EQ(run.exitCode, 3) << run.err;
    EXPECT_EQ(run.err, "puzzle 2: gave up after 50 ms\n");
    ASSERT_FALSE(linesOf(run.out).empty());
    EXPECT_EQ(linesOf(run.out)[0].rfind("1. Hint: ", 0), 0u) << run.out;
}

// A crowded 10 x 10 puzzle the counter cannot settle in seconds, after one
// it settles at once: the first is graded, the second given up with solve's
// words, and the summary and exit code say so.
TEST_F(CliBudgetTest, GradeGivesUpWithSolvesWordsAndExitCode) {
    std::vector<std::string> fuzzed;
    ASSERT_TRUE(ReadLines(std::string(KETTA_TESTDATA) + "/fuzzed-10x10.txt", fuzzed));
    ASSERT_GE(fuzzed.size(), 25u);
    const auto run =
        runCli("grade " + file(" 1, 4;D;1..1,\r\n" + fuzzed[24] + "\r\n") + " --max-ms 50");
    EXPECT_EQ(run.exitCode, 3) << run.err;
    EXPECT_EQ(run.err, "puzzle 2: gave up after 50 ms\n");
    EXPECT_EQ(linesOf(run.out),
              (std::vector<std::string>{
                  "puzzle 1: 1 solution, full-nodes",
                  "graded 2 puzzles: 1 with 1 solution, 0 with 2 or more, 0 with none, 1 gave up; "
                  "full-nodes 1, counting 0, joining 0, trials 0, deep-trials 0"}));
}

}  // namespace
}  // namespace ketta
