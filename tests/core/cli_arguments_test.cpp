// The command lines of kettavolo-cli as the shared parser reads them: each
// command's own --help, options given as "--opt value" or "--opt=value",
// "--" before arguments that look like options, and exit code 2 for every
// command line that cannot be understood.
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

const char* const kPuzzle = " 3, 3, 0;D;2.3,...,..1,\r\n";

struct HelpRow {
    const char* name;
    const char* args;
    const char* usage;  // the help's first line
};

class CommandHelpTest : public ::testing::TestWithParam<HelpRow> {};

// --help anywhere among a command's words prints that command's usage, not
// a complaint about a file named --help.
TEST_P(CommandHelpTest, PrintsTheCommandsUsage) {
    const auto run = runCli(GetParam().args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), GetParam().usage) << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandHelpTest,
    ::testing::Values(HelpRow{"Count", "count --help", "Usage: kettavolo-cli count FILE"},
                      HelpRow{"Read", "read -h", "Usage: kettavolo-cli read FILE N"},
                      HelpRow{"SolveAfterAFile", "solve week.ktv 3 --help",
                              "Usage: kettavolo-cli solve FILE [FROM [TO]] [--out OUT] "
                              "[--max-ms N] [--jobs N]"},
                      HelpRow{"Check", "check --help", "Usage: kettavolo-cli check FILE"},
                      HelpRow{"CreateAfterABadOption", "create --bogus --help",
                              "Usage: kettavolo-cli create ROWSxCOLS [--count N] [--out OUT] "
                              "[--seed S] [--unique [--grade LEVEL]] [--jobs N]"},
                      HelpRow{"Grade", "grade --help",
                              "Usage: kettavolo-cli grade FILE [FROM [TO]] [--max-ms N]"},
                      HelpRow{"Hint", "hint --help",
                              "Usage: kettavolo-cli hint FILE N [--max-ms N]"}),
    testing::RowName());

TEST(CommandHelpTest, ListsTheCommandsOptions) {
    const auto run = runCli("create --help");
    for (const char* option : {"--count N", "--out OUT", "--seed S", "--unique", "--grade LEVEL",
                               "--jobs N", "full-nodes, counting, joining, trials or deep-trials"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option << "\n" << run.out;
}

struct UsageRow {
    const char* name;
    const char* args;  // FILE stands for a file of one puzzle
    const char* reason;
};

class UsageErrorTest : public ::testing::TestWithParam<UsageRow> {};

TEST_P(UsageErrorTest, ExitsTwoWithTheUsageAndTheReason) {
    TempDir dir;
    writeFile(dir.file("p.txt"), kPuzzle);
    std::string args = GetParam().args;
    args.replace(args.find("FILE"), 4, "'" + dir.file("p.txt") + "'");
    const auto run = runCli(args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    const std::string command = args.substr(0, args.find(' '));
    EXPECT_EQ(run.err.rfind("usage: kettavolo-cli " + command + " ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(GetParam().reason), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Table, UsageErrorTest,
    ::testing::Values(
        UsageRow{"UnknownOption", "solve FILE --bogus", "unknown option --bogus"},
        UsageRow{"UnknownOptionWithValue", "solve FILE --bogus=1", "unknown option --bogus"},
        UsageRow{"MissingValue", "solve FILE --out", "--out needs a value"},
        UsageRow{"ValueGivenToAFlag", "create 9x9 --unique=yes FILE", "--unique takes no value"},
        UsageRow{"JobsZeroAfterEquals", "solve FILE --jobs=0", "--jobs takes a number"},
        UsageRow{"OptionOfAnotherCommand", "count FILE --jobs 2", "unknown option --jobs"},
        UsageRow{"GradeWithoutUnique", "create 9x9 --grade=hard FILE", "--grade needs --unique"},
        UsageRow{"GradeBudgetBelowZero", "grade FILE --max-ms -1", "--max-ms takes a number"},
        UsageRow{"DenseCountNotANumber", "dense FILE", "COUNT takes a number"},
        UsageRow{"HintBudgetNotANumber", "hint FILE 1 --max-ms=soon", "--max-ms takes a number"}),
    testing::RowName());

// The value after "=" is the value after a blank: the same puzzles, the same
// lines written to the same file.
TEST(OptionValueTest, EqualsSignGivesTheSameRunAsABlank) {
    TempDir dir;
    const auto blank =
        runCli("create 9x9 --seed 11 --count 2 --jobs 1 --out '" + dir.file("a.ktv") + "'");
    const auto equals =
        runCli("create 9x9 --seed=11 --count=2 --jobs=1 --out='" + dir.file("b.ktv") + "'");
    ASSERT_EQ(blank.exitCode, 0) << blank.err;
    ASSERT_EQ(equals.exitCode, 0) << equals.err;
    EXPECT_EQ(testing::readFile(dir.file("a.ktv")), testing::readFile(dir.file("b.ktv")));
    EXPECT_EQ(testing::linesOf(testing::readFile(dir.file("b.ktv"))).size(), 2u);
}

// After "--" a word that looks like an option is an argument, here a file
// name, so the answer is that the file cannot be read.
TEST(OptionValueTest, DoubleDashEndsTheOptions) {
    const auto run = runCli("count -- --help");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "kettavolo-cli: cannot read --help\n");
}

}  // namespace
}  // namespace ketta
