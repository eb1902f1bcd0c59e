// kettavolo-cli solve and check on small collection files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "common/row_print.h"
#include "common/run_command.h"
#include "common/temp_dir.h"
#include "slow_puzzles.h"

namespace ketta {
namespace {

using ketta::testing::operator<<;

using testing::linesOf;
using testing::runCli;
using testing::TempDir;
using testing::writeFile;

class SolverCliTest : public ::testing::Test {
  protected:
    // Every call writes the same puzzles.txt, so a second call in one test replaces the first
    // content; run the command before calling again. The path comes back in single quotes, ready
    // to be put into a command line.
    std::string file(const std::string& content) {
        const std::string path = dir_.file("puzzles.txt");
        writeFile(path, content);
        return "'" + path + "'";
    }
    TempDir dir_;
};

// The 2 takes a double link to the 3, whose third end goes down to the 1: 2, 2 + 1 and 1 ends,
// with no other choice.
const char* const kSolvable = " 3, 3, 0;D;2.3,...,..1,\r\n";
// The only pair is 1 and 2, and a link adds the same count to both, so the two numbers can never
// be met together.
const char* const kUnsolvable = " 1, 3, 0;D;1.2,\r\n";

TEST_F(SolverCliTest, SolveWritesSolutionsAndSummary) {
    const auto run = runCli("solve " + file(std::string(kSolvable) + kSolvable));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The header counts the solver's pair entries, twins included.
    EXPECT_EQ(linesOf(run.out),
              (std::vector<std::string>{" 3, 3, 4;D;2=3,..|,..1,", " 3, 3, 4;D;2=3,..|,..1,"}));
    const auto err = linesOf(run.err);
    ASSERT_FALSE(err.empty());
    // The time differs from run to run, so only the text around it is compared; rfind with
    // position 0 tests for a prefix.
    EXPECT_EQ(err.back().rfind("solved 2 of 2 puzzles in ", 0), 0u) << err.back();
    EXPECT_EQ(err.back().substr(err.back().size() - 3), " ms");
}

// The unsolvable puzzle stands in the middle to show that the run goes on after it: both others
// are still written, and the failure shows only in the error output and the exit code.
TEST_F(SolverCliTest, SolveReportsTheUnsolvedOnesAndFails) {
    const auto run = runCli("solve " + file(std::string(kSolvable) + kUnsolvable + kSolvable));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(linesOf(run.out).size(), 2u);
    const auto err = linesOf(run.err);
    ASSERT_EQ(err.size(), 2u) << run.err;
    EXPECT_EQ(err[0], "puzzle 2: unable to solve");
    EXPECT_EQ(err[1].rfind("solved 2 of 3 puzzles in ", 0), 0u) << err[1];
}

// Ranges count from 1 and include both ends. Leaving out the unsolvable first puzzle gives exit
// code 0 and a summary over the two chosen ones.
TEST_F(SolverCliTest, SolveARange) {
    const std::string path = file(std::string(kUnsolvable) + kSolvable + kSolvable);
    const auto run = runCli("solve " + path + " 2 3");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(linesOf(run.err).back().rfind("solved 2 of 2 puzzles in ", 0), 0u);
    // The file has three puzzles, so an end of 4 is refused with 2, as is a call without a file; a
    // file that cannot be read gives 1 instead.
    EXPECT_EQ(runCli("solve " + path + " 3 4").exitCode, 2);
    EXPECT_EQ(runCli("solve").exitCode, 2);
    EXPECT_EQ(runCli("solve '" + dir_.file("missing.txt") + "'").exitCode, 1);
}

TEST_F(SolverCliTest, CheckSaysValidOrNamesTheFault) {
    const auto good = runCli("check " + file(" 3, 3, 2;D;2=3,..|,..1,\r\n"));
    EXPECT_EQ(good.exitCode, 0) << good.err;
    EXPECT_EQ(linesOf(good.out), (std::vector<std::string>{"puzzle 1: valid"}));

    // The 3 carries only its double link.
    const auto bad =
        runCli("check " + file(" 3, 3, 2;D;2=3,..|,..1,\r\n 3, 3, 1;D;2=3,...,..1,\r\n"));
    EXPECT_EQ(bad.exitCode, 1);
    const auto out = linesOf(bad.out);
    ASSERT_EQ(out.size(), 2u) << bad.out;
    EXPECT_EQ(out[0], "puzzle 1: valid");
    EXPECT_EQ(out[1].rfind("puzzle 2: ", 0), 0u);
    EXPECT_NE(out[1], "puzzle 2: valid");
    // The 3 is the first short node row by row, ahead of the 1 below it, which has no link at all.
    EXPECT_NE(out[1].find("row 1, column 3"), std::string::npos) << out[1];
}

// Feeds the output of solve back into check, so the two commands must agree on the format,
// including the header count with twins that solve writes.
TEST_F(SolverCliTest, SolvedOutputChecksValid) {
    const std::string solved = dir_.file("solved.txt");
    const auto run = runCli("solve '" + std::string(KETTA_TESTDATA) +
                            "/ordinary-07x07.txt' 1 10 --out '" + solved + "'");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto check = runCli("check '" + solved + "'");
    EXPECT_EQ(check.exitCode, 0) << check.out;
    const auto out = linesOf(check.out);
    ASSERT_EQ(out.size(), 10u);
    for (size_t i = 0; i < out.size(); ++i)
        EXPECT_EQ(out[i], "puzzle " + std::to_string(i + 1) + ": valid");
}

// A packed grid that takes the solver seconds without the rules' help.
const char* const kSlow = testing::kPackedSlow;

TEST_F(SolverCliTest, BudgetEndsASlowSolveApartFromTheUnsolvable) {
    // The easy puzzle must still be solved under the same 1 ms limit, so giving up on one puzzle
    // does not cost the others. Exit code 3 stands for a run whose only failures are puzzles given
    // up.
    auto run = runCli("solve " + file(std::string(kSolvable) + kSlow) + " --max-ms 1");
    EXPECT_EQ(run.exitCode, 3) << run.err;
    auto err = linesOf(run.err);
    ASSERT_EQ(err.size(), 2u) << run.err;
    EXPECT_EQ(err[0], "puzzle 2: gave up after 1 ms");
    EXPECT_EQ(err[1].rfind("solved 1 of 2 puzzles in ", 0), 0u) << err[1];
    // The expected ending is 29 characters long; change the number along with the text.
    EXPECT_EQ(err[1].substr(err[1].size() - 29), " ms (0 unsolvable, 1 gave up)") << err[1];

    // With both kinds of failure in one run the unsolvable puzzle decides the exit code: 1, not 3.
    run = runCli("solve " + file(std::string(kUnsolvable) + kSlow) + " --max-ms 1");
    EXPECT_EQ(run.exitCode, 1) << run.err;
    err = linesOf(run.err);
    ASSERT_EQ(err.size(), 3u) << run.err;
    EXPECT_EQ(err[0], "puzzle 1: unable to solve");
    EXPECT_EQ(err[1], "puzzle 2: gave up after 1 ms");
    EXPECT_NE(err[2].find(" ms (1 unsolvable, 1 gave up)"), std::string::npos) << err[2];

    // A missing value and a negative one are both usage errors, with exit code 2 rather than a run
    // without a limit.
    EXPECT_EQ(runCli("solve " + file(kSolvable) + " --max-ms").exitCode, 2);
    EXPECT_EQ(runCli("solve " + file(kSolvable) + " --max-ms -5").exitCode, 2);
}

// Impossible numbers are refused at once, whatever the budget.
TEST_F(SolverCliTest, ImpossibleNumbersNeedNoBudget) {
    // The 81 threes add up to 243, but every link has two ends, so a solvable total must be even.
    // The result has to be "unable to solve" with exit code 1, not a puzzle given up.
    const std::string all3 =
        "9,9;D;333333333,333333333,333333333,333333333,333333333,"
        "333333333,333333333,333333333,333333333,\r\n";
    const auto run = runCli("solve " + file(all3) + " --max-ms 0");
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(linesOf(run.err)[0], "puzzle 1: unable to solve");
}

struct BadFile {
    const char* name;
    const char* command;
    const char* file;     // "missing", "folder" or "empty"
    const char* message;  // % stands for the path
};

class CliBadFileTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(CliBadFileTest, IsAnError) {
    TempDir dir;
    // Starts as a path that is never created, which is the "missing" case; the next two lines
    // replace it for the other kinds.
    std::string path = dir.file("missing.txt");
    if (std::string(GetParam().file) == "folder") path = dir.path().string();
    if (std::string(GetParam().file) == "empty") writeFile(path = dir.file("empty.txt"), "");
    const auto run = runCli(std::string(GetParam().command) + " '" + path + "'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.empty()) << run.out;
    std::string message = GetParam().message;
    // Each message needs a % in it: without one find returns npos and replace throws.
    message.replace(message.find('%'), 1, path);
    EXPECT_EQ(linesOf(run.err), (std::vector<std::string>{"kettavolo-cli: " + message}));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CliBadFileTest,
    ::testing::Values(BadFile{"CountMissing", "count", "missing", "cannot read %"},
                      BadFile{"CountFolder", "count", "folder", "cannot read %"},
                      BadFile{"CheckMissing", "check", "missing", "cannot read %"},
                      BadFile{"CheckFolder", "check", "folder", "cannot read %"},
                      BadFile{"CheckEmpty", "check", "empty", "% holds no puzzles"},
                      BadFile{"SolveFolder", "solve", "folder", "cannot read %"},
                      BadFile{"SolveEmpty", "solve", "empty", "% holds no puzzles"}),
    [](const auto& row) { return std::string(row.param.name); });

// An empty file is a proper answer of 0 for count, while check and solve treat it as an error in
// the table above.
TEST(CliCountTest, EmptyFileHoldsNoPuzzles) {
    TempDir dir;
    writeFile(dir.file("empty.txt"), "");
    const auto run = runCli("count '" + dir.file("empty.txt") + "'");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "0\n");
}

}  // namespace
}  // namespace ketta
