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
#include "row_name.h"
#include "solver/count/solution_count.h"

namespace ketta {
namespace {

using testing::linesOf;
using testing::runCli;

// Runs the command line tool as a separate process and checks its exit codes and printed lines.
// The tests pass puzzles through files in dir, and googletest builds a new fixture object for each
// test, so the member is not shared between them.
class GradeCliTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so no test here starts the tool
        // without the variable that names it.
        if (std::getenv("KETTA_CLI") == nullptr) GTEST_SKIP() << "KETTA_CLI not set";
    }
    testing::TempDir dir;
};

TEST_F(GradeCliTest, GradeListsSolutionsGradesAndASummary) {
    const std::string file = dir.file("set.txt");
    // The four 2s need joining, as doubles would split them into pairs. The four 3s allow two
    // solutions: doubles across with singles down, or the reverse. The pair of 1s has one possible
    // link, and the 4 must take a double to each of its two neighbours.
    ASSERT_TRUE(WriteLinesAtomic(file, {" 3, 3;D;2.2,...,2.2,", " 3, 3;D;3.3,...,3.3,",
                                        " 1, 4;D;1..1,", " 3, 3;D;2.4,...,..2,"}));
    const auto all = runCli("grade '" + file + "'");
    EXPECT_EQ(all.exitCode, 0) << all.err;
    EXPECT_EQ(linesOf(all.out),
              (std::vector<std::string>{
                  "puzzle 1: 1 solution, joining", "puzzle 2: 2 or more solutions",
                  "puzzle 3: 1 solution, full-nodes", "puzzle 4: 1 solution, full-nodes",
                  "graded 4 puzzles: 3 with 1 solution, 1 with 2 or more, 0 with none; "
                  "full-nodes 2, counting 0, joining 1, trials 0, deep-trials 0"}));
    // Both ends of the range are included, so two puzzle lines and the summary make three. Puzzles
    // keep their number from the file, and an end beyond the last puzzle gives exit code 2.
    const auto range = runCli("grade '" + file + "' 2 3");
    EXPECT_EQ(linesOf(range.out).size(), 3u);
    EXPECT_EQ(linesOf(range.out)[0], "puzzle 2: 2 or more solutions");
    EXPECT_EQ(runCli("grade '" + file + "' 3 9").exitCode, 2);
}

// One run of create: asked may be an old grade name, while level is the rung that the made puzzles
// must have.
struct CreateGradeCase {
    std::string name;
    std::string size;
    std::string asked;  // as typed after --grade
    GradeLevel level;
    int count;
};

// Takes the skip and the directory from GradeCliTest and adds only the parameter.
class GradeCliCreateTest : public GradeCliTest,
                           public ::testing::WithParamInterface<CreateGradeCase> {};

// Every puzzle has one solution by the counter and by solve, the grade asked
// for (an old name reads as the rung it meant), and grade agrees.
TEST_P(GradeCliCreateTest, UniqueCreateKeepsTheGradeAskedFor) {
    const CreateGradeCase& row = GetParam();
    const std::string file = dir.file("made.txt");
    const auto run = runCli("create " + row.size + " --unique --grade " + row.asked + " --count " +
                            std::to_string(row.count) + " --seed 7 --out '" + file + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadLines(file, lines));
    ASSERT_EQ(lines.size(), static_cast<size_t>(row.count));
    JobHooks hooks;
    for (const std::string& line : lines) {
        ParsedPuzzle parsed;
        std::string reason;
        ASSERT_TRUE(ParsePuzzleLine(line, parsed, reason)) << reason;
        PuzzleState state;
        ApplyParsedPuzzle(state, parsed);
        // A limit of 2 is enough, because the count only has to tell one solution from several.
        EXPECT_EQ(CountSolutions(state, 2, hooks).solutions, 1) << line;
        EXPECT_EQ(GradePuzzle(state).level, row.level) << line;
    }
    EXPECT_EQ(runCli("solve '" + file + "'").exitCode, 0);
    const auto graded = runCli("grade '" + file + "'");
    const std::string summary = linesOf(graded.out).back();
    // Built from the level and not from the word typed, as the summary prints the current names:
    // asking for "expert" ten times must give "deep-trials 10".
    const std::string expected =
        std::string(GradeName(row.level)) + " " + std::to_string(row.count);
    EXPECT_NE(summary.find(std::to_string(row.count) + " with 1 solution"), std::string::npos)
        << summary;
    EXPECT_NE(summary.find(expected), std::string::npos) << summary;
}

INSTANTIATE_TEST_SUITE_P(
    Grades, GradeCliCreateTest,
    ::testing::Values(
        CreateGradeCase{"Hard12x15", "12x15", "hard", GradeLevel::Trials, 4},
        CreateGradeCase{"Counting9x9", "9x9", "counting", GradeLevel::Counting, 4},
        CreateGradeCase{"Expert10x10", "10x10", "expert", GradeLevel::DeepTrials, 10},
        CreateGradeCase{"DeepTrials15x15", "15x15", "deep-trials", GradeLevel::DeepTrials, 10},
        CreateGradeCase{"Expert25x25", "25x25", "expert", GradeLevel::DeepTrials, 10}),
    testing::RowName());

TEST_F(GradeCliTest, GradeNeedsUniqueAndAKnownLevel) {
    // "easy" is a name the tool accepts, so this exit code comes from the absent --unique. The
    // next run has --unique and fails on the name instead, listing the valid ones on the error
    // output.
    EXPECT_EQ(runCli("create 9x9 --grade easy").exitCode, 2);
    const auto unknown = runCli("create 9x9 --unique --grade easiest");
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.err.find("LEVEL: full-nodes, counting, joining, trials or deep-trials"),
              std::string::npos);
}

}  // namespace
}  // namespace ketta
