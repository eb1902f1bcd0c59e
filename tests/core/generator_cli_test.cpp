/*
 * Runs the create and solve commands through the shell and checks what they write. The runCli here
 * sends stdout and stderr to files in the test's temporary folder and reads them back, with stderr
 * split into lines. The first tests cover create: the same seed gives the same puzzles, sizes are
 * limited, and bad options are usage errors. The later ones compare runs with different numbers of
 * jobs, where stdout must not change by a byte.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "common/row_print.h"
#include "common/run_command.h"
#include "common/temp_dir.h"
#include "puzzle/puzzle_reader.h"
#include "puzzle/text_file.h"
#include "row_name.h"

namespace ketta {
namespace {

using ketta::testing::operator<<;

using testing::readFile;
using testing::TempDir;

struct CliRun {
    int exitCode = -1;
    std::string out;
    std::vector<std::string> errLines;
};

// Runs kettavolo-cli with the given arguments.
CliRun runCli(const TempDir& dir, const std::string& arguments) {
    const std::string cli = testing::cliPath();
    CliRun run;
    // Each run in the same folder overwrites these two files, so their content is read into the
    // result before returning.
    const std::string out = dir.file("stdout"), err = dir.file("stderr");
    // The arguments reach the shell as they are, so a caller must quote a path or a size that
    // contains blanks.
    const std::string command = "'" + cli + "' " + arguments + " >'" + out + "' 2>'" + err + "'";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code itself. If the shell did not end
    // normally the code is -1, which no test expects.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readFile(out);
    std::istringstream lines(readFile(err));
    for (std::string line; std::getline(lines, line);) run.errLines.push_back(line);
    return run;
}

class CreateCommandTest : public ::testing::Test {
  protected:
    TempDir dir;
};

TEST_F(CreateCommandTest, SameSeedSameFile) {
    const std::string file = dir.file("new.txt");
    const CliRun first = runCli(dir, "create 8x11 --count 4 --seed 99 --out '" + file + "'");
    ASSERT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.out, "");
    ASSERT_FALSE(first.errLines.empty());
    // Only the start of the summary is compared, as what follows "in" is not fixed by the seed.
    EXPECT_EQ(first.errLines.back().rfind("created 4 of 4 puzzles in ", 0), 0u)
        << first.errLines.back();
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadLines(file, lines));
    ASSERT_EQ(lines.size(), 4u);
    for (const std::string& line : lines) {
        ParsedPuzzle parsed;
        std::string reason;
        ASSERT_TRUE(ParsePuzzleLine(line, parsed, reason)) << reason;
        EXPECT_EQ(line.rfind(" 8, 11,", 0), 0u) << line;
    }
    // Appends, and the same seed gives the same lines on stdout.
    const CliRun again = runCli(dir, "create 8X11 --seed 99 --count 4 --out '" + file + "'");
    ASSERT_EQ(again.exitCode, 0);
    ASSERT_TRUE(ReadLines(file, lines));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
              std::vector<std::string>(lines.begin() + 4, lines.end()));
    // The quotes make the size with blanks one argument, the third way of writing it after 8x11
    // and 8X11.
    const CliRun toStdout = runCli(dir, "create '8 x 11' --count 4 --seed 99");
    ASSERT_EQ(toStdout.exitCode, 0);
    // The file holds the same four puzzles twice, so stdout must equal its first half, and twice
    // the length of stdout must be the length of the file.
    EXPECT_EQ(toStdout.out, readFile(file).substr(0, toStdout.out.size()));
    EXPECT_EQ(toStdout.out.size() * 2, readFile(file).size());
    const CliRun otherSeed = runCli(dir, "create 8x11 --count 4 --seed 100");
    EXPECT_NE(otherSeed.out, toStdout.out);
}

// A size that is out of range and one that cannot be read get the same single line, without the
// usage text that other bad arguments bring.
TEST_F(CreateCommandTest, RefusesSizesOutsideSevenToTwentyFive) {
    for (const char* size : {"26x7", "6x9", "x12", "9x", "abc", "7x26"}) {
        const CliRun run = runCli(dir, std::string("create ") + size);
        EXPECT_EQ(run.exitCode, 2) << size;
        ASSERT_EQ(run.errLines.size(), 1u) << size;
        EXPECT_EQ(run.errLines[0], "Puzzle size must be 7 to  25") << size;
    }
    // A single number stands for both sides. This run and the next also show that the limits 7 and
    // 25 themselves are allowed.
    const CliRun square = runCli(dir, "create 7 --seed 1");
    EXPECT_EQ(square.exitCode, 0);
    EXPECT_EQ(square.out.rfind(" 7, 7,", 0), 0u);
    const CliRun tall = runCli(dir, "create 7x25 --seed 1");
    EXPECT_EQ(tall.exitCode, 0);
    EXPECT_EQ(tall.out.rfind(" 7, 25,", 0), 0u);
}

TEST_F(CreateCommandTest, BadOptionsAreUsageErrors) {
    // The last entry has valid words only; it fails because create takes a single size.
    for (const char* arguments :
         {"create", "create 9x9 --count 0", "create 9x9 --count", "create 9x9 --seed -4",
          "create 9x9 --colour red", "create 9x9 10x10"}) {
        const CliRun run = runCli(dir, arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        ASSERT_FALSE(run.errLines.empty()) << arguments;
        EXPECT_EQ(run.errLines[0].rfind("usage: kettavolo-cli create", 0), 0u) << arguments;
    }
}

}  // namespace
}  // namespace ketta

namespace ketta {
namespace {

using testing::TempDir;

struct JobsRow {
    const char* name;
    const char* command;  // without --jobs
};

class JobsTest : public ::testing::TestWithParam<JobsRow> {};

// Any number of jobs writes exactly the lines one job writes, in its order.
TEST_P(JobsTest, ManyJobsWriteWhatOneJobWrites) {
    TempDir dir;
    const CliRun one = runCli(dir, std::string(GetParam().command) + " --jobs 1");
    ASSERT_EQ(one.exitCode, 0);
    ASSERT_FALSE(one.out.empty());
    // The 12 puzzles of the first row cannot be shared out evenly among 5 jobs, so the order must
    // hold for uneven shares too. Of stderr only the number of lines is compared, not the text.
    for (const char* jobs : {"2", "5"}) {
        const CliRun many = runCli(dir, std::string(GetParam().command) + " --jobs " + jobs);
        EXPECT_EQ(many.exitCode, 0);
        EXPECT_EQ(many.out, one.out) << jobs << " jobs";
        EXPECT_EQ(many.errLines.size(), one.errLines.size()) << jobs << " jobs";
    }
}

// KETTA_TESTDATA must be a string literal, because it is joined to its neighbours at compile time.
// The solve row takes puzzles 3 to 20, so its output starts in the middle of the collection.
INSTANTIATE_TEST_SUITE_P(
    Commands, JobsTest,
    ::testing::Values(JobsRow{"Create", "create 9x11 --count 12 --seed 5"},
                      JobsRow{"CreateUnique",
                              "create 10 --unique --grade medium --count 6 --seed 5"},
                      JobsRow{"Solve", "solve '" KETTA_TESTDATA "/ordinary-15x15.txt' 3 20"}),
    testing::RowName());

// The count and the jobs must not influence the first puzzle: the output for one puzzle has to be
// the beginning of the output for three with the same seed.
TEST(JobsTest, OnePuzzleIsTheOneItsSeedAlwaysGave) {
    TempDir dir;
    const CliRun alone = runCli(dir, "create 9x11 --seed 5");
    const CliRun first = runCli(dir, "create 9x11 --count 3 --seed 5 --jobs 3");
    ASSERT_EQ(alone.exitCode, 0);
    ASSERT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.out.substr(0, alone.out.size()), alone.out);
}

}  // namespace
}  // namespace ketta
