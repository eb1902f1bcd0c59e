// Solving whole collections from their numbers alone: every puzzle must come
// out solved, with a solution that holds against the original numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/row_print.h"
#include "puzzle/text_file.h"
#include "solver/check/solution_check.h"
#include "solver/solve_driver.h"
#include "solver_fixtures.h"

namespace ketta {
namespace {

using ketta::testing::operator<<;

struct CollectionCase {
    const char* name;
    const char* path;  // below the source folder
    int first = 1;     // the lines to solve, from 1
    int last = 0;      // 0: to the end
};

class CollectionTest : public ::testing::TestWithParam<CollectionCase> {};

TEST_P(CollectionTest, EveryPuzzleSolvesToAValidSolution) {
    const CollectionCase& tc = GetParam();
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadLines(std::string(KETTA_SOURCE_DIR) + "/" + tc.path, lines));
    ASSERT_FALSE(lines.empty());
    const int last = tc.last ? std::min<int>(tc.last, lines.size()) : lines.size();
    ASSERT_LE(tc.first, last);
    for (int n = tc.first; n <= last; ++n) {
        SCOPED_TRACE("puzzle " + std::to_string(n));
        PuzzleState state = testing::puzzleFromLine(lines[n - 1]);
        const IntGrid numbers = state.OrigGrid;
        SolverState solver;
        testing::CountingHooks hooks(state);
        int limit = 0, failed = 1;
        SolvePuzzle(state, solver, limit, failed, hooks);
        ASSERT_EQ(failed, 0);
        // No trial the feasibility check let through ever came to a dead end.
        EXPECT_EQ(solver.stats.propagationDeaths, 0);
        const SolutionCheck check = CheckSolution(state, numbers, LinksOf(state.SolLinks));
        EXPECT_TRUE(check.valid()) << DescribeFault(state, check);
        int bad = 1;
        CheckSolutionCounts(state, bad);
        EXPECT_EQ(bad, 0);
        EXPECT_EQ(hooks.redraws, 1);
        for (int r = 1; r <= state.PuzRows; ++r)
            for (int c = 1; c <= state.PuzCols; ++c)
                ASSERT_EQ(state.NumGrid(r, c), numbers(r, c)) << r << "," << c;
    }
}

// The dense 24x24 file in quarters, so that they can run side by side.
INSTANTIATE_TEST_SUITE_P(
    Files, CollectionTest,
    ::testing::Values(CollectionCase{"Coelho16", "tests/data/coelho-16x16-100.txt"},
                      CollectionCase{"Coelho24Part1", "tests/data/coelho-24x24-200.txt", 1, 90},
                      CollectionCase{"Coelho24Part2", "tests/data/coelho-24x24-200.txt", 91, 180},
                      CollectionCase{"Coelho24Part3", "tests/data/coelho-24x24-200.txt", 181, 270},
                      CollectionCase{"Coelho24Part4", "tests/data/coelho-24x24-200.txt", 271, 360},
                      CollectionCase{"Ordinary7", "tests/data/ordinary-07x07.txt"},
                      CollectionCase{"Ordinary15", "tests/data/ordinary-15x15.txt"},
                      CollectionCase{"Ordinary25", "tests/data/ordinary-25x25.txt"},
                      CollectionCase{"ProgramPuzzles", "data/puzzles.txt"}),
    testing::RowName());

}  // namespace
}  // namespace ketta
