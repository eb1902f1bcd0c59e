// The program's command line answered by the program itself with no window
// system at all (no display, no platform named): help, version and every
// line it cannot understand are answered before Qt looks for a display.
#include <gtest/gtest.h>

#include <string>

#include "common/row_print.h"
#include "common/run_command.h"

namespace ketta {
namespace {

using ketta::testing::operator<<;

struct NoDisplayRow {
    const char* name;
    const char* args;
    int exitCode;
    const char* out;  // the start of standard output
    const char* err;  // text standard error holds
};

class NoDisplayTest : public ::testing::TestWithParam<NoDisplayRow> {};

TEST_P(NoDisplayTest, AnswersWithoutADisplay) {
    const auto run = testing::runProgram("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM",
                                         KETTA_PROGRAM_PATH, GetParam().args);
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.err;
    EXPECT_EQ(run.out.rfind(GetParam().out, 0), 0u) << run.out;
    EXPECT_NE(run.err.find(GetParam().err), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Table, NoDisplayTest,
    ::testing::Values(NoDisplayRow{"Help", "--help", 0, "Usage: kettavolo [FILE [N]]", ""},
                      NoDisplayRow{"Version", "--version", 0, "kettavolo " KETTA_VERSION "\n", ""},
                      NoDisplayRow{"UnknownOption", "--foo", 2, "",
                                   "kettavolo: unknown option --foo\nUsage: kettavolo [FILE [N]]"},
                      NoDisplayRow{"NumberZero", "week.ktv 0", 2, "",
                                   "puzzle number must be 1 or more: 0"},
                      NoDisplayRow{"ThreeArguments", "a 1 b", 2, "", "too many arguments"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace ketta
