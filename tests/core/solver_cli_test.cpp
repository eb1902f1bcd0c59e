// kettavolo-cli solve and check on small collection files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "common/run_command.h"
#include "common/temp_dir.h"

namespace ketta {
namespace {

using testing::linesOf;
using testing::runCli;
using testing::TempDir;
using testing::writeFile;

class SolverCliTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (std::getenv("KETTA_CLI") == nullptr) GTEST_SKIP() << "KETTA_CLI not set";
    }
    std::string file(const std::string& content) {
        const std::string path = dir_.file("puzzles.txt");
        writeFile(path, content);
        return "'" + path + "'";
    }
    TempDir dir_;
};

const char* const kSolvable = " 3, 3, 0;D;2.3,...,..1,\r\n";
const char* const kUnsolvable = " 1, 3, 0;D;1.2,\r\n";

TEST_F(SolverCliTest, SolveWritesSolutionsAndSummary) {
    const auto run = runCli("solve " + file(std::string(kSolvable) + kSolvable));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The header counts the solver's pair entries, twins included.
    EXPECT_EQ(linesOf(run.out),
              (std::vector<std::string>{" 3, 3, 4;D;2=3,..|,..1,", " 3, 3, 4;D;2=3,..|,..1,"}));
    const auto err = linesOf(run.err);
    ASSERT_FALSE(err.empty());
    EXPECT_EQ(err.back().rfind("solved 2 of 2 puzzles in ", 0), 0u) << err.back();
    EXPECT_EQ(err.back().substr(err.back().size() - 3), " ms");
}

TEST_F(SolverCliTest, SolveReportsTheUnsolvedOnesAndFails) {
    const auto run = runCli("solve " + file(std::string(kSolvable) + kUnsolvable + kSolvable));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(linesOf(run.out).size(), 2u);
    const auto err = linesOf(run.err);
    ASSERT_EQ(err.size(), 2u) << run.err;
    EXPECT_EQ(err[0], "puzzle 2: unable to solve");
    EXPECT_EQ(err[1].rfind("solved 2 of 3 puzzles in ", 0), 0u) << err[1];
}

TEST_F(SolverCliTest, SolveARange) {
    const std::string path = file(std::string(kUnsolvable) + kSolvable + kSolvable);
    const auto run = runCli("solve " + path + " 2 3");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(linesOf(run.err).back().rfind("solved 2 of 2 puzzles in ", 0), 0u);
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
    EXPECT_NE(out[1].find("row 1, column 3"), std::string::npos) << out[1];
}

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

}  // namespace
}  // namespace ketta
