// Which judge of the feasibility check takes a search's questions: the quick
// one for ordinary puzzles and for dense ones it can settle, the thorough one
// from the start for dense puzzles that leave too much open for the quick
// judge, and after the quick judge's first give-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle/text_file.h"
#include "solver/solve_driver.h"
#include "solver_fixtures.h"

namespace ketta {
namespace {

struct JudgeCase {
    const char* name;
    const char* path;  // below the source folder
    int line;          // from 1
    bool quick;        // the quick judge looks at positions
    bool thorough;     // the thorough judge takes questions
};

class JudgeChoiceTest : public ::testing::TestWithParam<JudgeCase> {};

TEST_P(JudgeChoiceTest, TheSearchAsksTheJudgeItNeeds) {
    const JudgeCase& tc = GetParam();
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadLines(std::string(KETTA_SOURCE_DIR) + "/" + tc.path, lines));
    ASSERT_LE(tc.line, static_cast<int>(lines.size()));
    PuzzleState state = testing::puzzleFromLine(lines[tc.line - 1]);
    SolverState solver;
    testing::CountingHooks hooks(state);
    int limit = 0, failed = 1;
    SolvePuzzle(state, solver, limit, failed, hooks);
    ASSERT_EQ(failed, 0);
    const FeasibilityStats& stats = solver.stats.feasibility;
    ASSERT_GT(stats.calls, 0) << "the search asked no question that needed a judge";
    EXPECT_EQ(stats.quickPositions > 0, tc.quick) << stats.quickPositions;
    EXPECT_EQ(stats.thorough > 0, tc.thorough) << stats.thorough;
}

// Lines 329 and 339 start with 260 or more undecided pairs, line 306 with 241
// and line 25 with fewer; on line 25 the quick judge gives up on a question
// and hands the rest on.
INSTANTIATE_TEST_SUITE_P(
    Puzzles, JudgeChoiceTest,
    ::testing::Values(
        JudgeCase{"Ordinary25", "tests/data/ordinary-25x25.txt", 1, true, false},
        JudgeCase{"Dense16", "tests/data/coelho-16x16-100.txt", 1, true, false},
        JudgeCase{"Dense24Settled", "tests/data/coelho-24x24-200.txt", 1, true, false},
        JudgeCase{"Dense24HandedOn", "tests/data/coelho-24x24-200.txt", 25, true, true},
        JudgeCase{"Dense24Open306", "tests/data/coelho-24x24-200.txt", 306, true, false},
        JudgeCase{"Dense24Open329", "tests/data/coelho-24x24-200.txt", 329, false, true},
        JudgeCase{"Dense24Open339", "tests/data/coelho-24x24-200.txt", 339, false, true}),
    testing::RowName());

}  // namespace
}  // namespace ketta
