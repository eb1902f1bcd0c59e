/*
 * Runs the read and count commands on small files written to a temporary folder and checks exit
 * code, stdout and stderr. Exit code 1 means that the command was understood but the file or the
 * puzzle could not be had; 2 means that the command line itself was wrong. A table covers the
 * puzzles that cannot be read, and its one test body looks for a part of the message only.
 */
#include <gtest/gtest.h>

#include "common/row_print.h"
#include "common/run_command.h"
#include "common/temp_dir.h"
#include "row_name.h"

namespace ketta {
namespace {

using ketta::testing::operator<<;

using testing::runCli;
using testing::TempDir;
using testing::writeFile;

const std::string kExample = " 7, 7, 2;D;3=2....,|......,1......,.......,.......,.......,.......,";

TEST(CliReadTest, PrintsTheLineBackByteForByte) {
    TempDir dir;
    // The garbage line still takes number 1, so kExample is puzzle 2, and count answers 2 without
    // leaving out the line that is no puzzle.
    writeFile(dir.file("p.txt"), "garbage\r\n" + kExample + "\r\n");
    auto result = runCli("read '" + dir.file("p.txt") + "' 2");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, kExample + "\r\n");
    result = runCli("count '" + dir.file("p.txt") + "'");
    EXPECT_EQ(result.out, "2\n");
}

struct ReadFailure {
    const char* name;
    const char* content;
    const char* args;
    const char* message;
};

class CliReadFailureTest : public ::testing::TestWithParam<ReadFailure> {};

TEST_P(CliReadFailureTest, ExitsOneWithAMessage) {
    TempDir dir;
    writeFile(dir.file("p.txt"), GetParam().content);
    auto result = runCli("read '" + dir.file("p.txt") + "' " + GetParam().args);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.out.empty());
    EXPECT_NE(result.err.find(GetParam().message), std::string::npos) << result.err;
}

// Numbers 14 and 0 name no line of the file. The blank line does have number 1, so it is found and
// then refused for its missing fields.
INSTANTIATE_TEST_SUITE_P(
    Table, CliReadFailureTest,
    ::testing::Values(ReadFailure{"PastTheEnd", " 1, 1;D;1,\r\n", "14", "puzzle 14 not found"},
                      ReadFailure{"NumberZero", " 1, 1;D;1,\r\n", "0", "puzzle 0 not found"},
                      ReadFailure{"TwoFields", " 7, 7;D\r\n", "1", "cannot read puzzle 1 of"},
                      ReadFailure{"SizeTooLarge", " 99, 99;D;1,\r\n", "1", "outside 1..25"},
                      ReadFailure{"BlankLine", "\r\n", "1", "fewer than three fields"}),
    testing::RowName());

TEST(CliReadTest, MissingFileAndBadArguments) {
    auto result = runCli("read /nonexistent/p.txt 1");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("cannot be read"), std::string::npos);
    // The file is missing here too, yet the exit code is 2 and not 1: a bad number counts before a
    // missing file.
    EXPECT_EQ(runCli("read /nonexistent/p.txt x").exitCode, 2);
    EXPECT_EQ(runCli("frobnicate").exitCode, 2);
    result = runCli("--help");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_NE(result.out.find("read FILE N"), std::string::npos);
}

}  // namespace
}  // namespace ketta
