// kettavolo-cli hint: the hints of a small puzzle, one a line, and its usage.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "cli_file_fixture.h"
#include "common/run_command.h"

namespace ketta {
namespace {

using testing::runCli;

using CliHintTest = testing::CliFileTest;

// The two hints settle the whole grid: the 2 needs two links and has only the 3 to give them to,
// which leaves the 3 needing 3 - 2 = 1, just what the 1 asks for.
TEST_F(CliHintTest, PrintsEveryHintUntilSolved) {
    const auto run = runCli("hint " + file(" 3, 3, 0;D;2.3,...,..1,\r\n") + " 1");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "1. Hint: the 2 in row 1, column 1 has only one neighbour left, so the link to the "
              "3 in row 1, column 3 is double (2 has only 1 connection)\n"
              "2. Hint: the 3 in row 1, column 3, still needing 1, has only one neighbour left, "
              "so it is linked to the 1 in row 3, column 3 (1-1 connect)\n"
              "All links are in place: the puzzle is solved\n");
}

// The two nodes have only each other, and one asks for 1 link, the other for 2, so no number of
// links suits both. The answer goes to stdout, though the exit code is 1.
TEST_F(CliHintTest, FailsOnAPuzzleWithoutSolution) {
    const auto run = runCli("hint " + file(" 1, 3, 0;D;1.2,\r\n") + " 1");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "This puzzle has no solution\n");
}

// The file holds a solvable puzzle, so only the absent N can bring exit code 2.
TEST_F(CliHintTest, RefusesAMissingNumber) {
    const auto run = runCli("hint " + file(" 3, 3, 0;D;2.3,...,..1,\r\n"));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "usage: kettavolo-cli hint FILE N [--max-ms N]\n");
}

}  // namespace
}  // namespace ketta
