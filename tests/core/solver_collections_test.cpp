// Solving whole collections from their numbers alone: every puzzle must come
// out solved, with a solution that holds against the original numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle/text_file.h"
#include "solver/solution_check.h"
#include "solver/solve_driver.h"
#include "solver_fixtures.h"

namespace ketta {
namespace {

struct CollectionCase {
    const char* name;
    const char* path;  // below the source folder
    int lines;         // how many of its lines to solve; 0 all
};

class CollectionTest : public ::testing::TestWithParam<CollectionCase> {};

TEST_P(CollectionTest, EveryPuzzleSolvesToAValidSolution) {
    const CollectionCase& tc = GetParam();
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadLines(std::string(KETTA_SOURCE_DIR) + "/" + tc.path, lines));
    ASSERT_FALSE(lines.empty());
    const int count = tc.lines ? std::min<int>(tc.lines, lines.size()) : lines.size();
    for (int n = 1; n <= count; ++n) {
        SCOPED_TRACE("puzzle " + std::to_string(n));
        PuzzleState state = testing::puzzleFromLine(lines[n - 1]);
        const IntGrid numbers = state.OrigGrid;
        SolverState solver;
        testing::CountingHooks hooks(state);
        int limit = 0, failed = 1;
        SolvePuzzle(state, solver, limit, failed, hooks);
        ASSERT_EQ(failed, 0);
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

// Some 24x24 puzzles further down that file take the search very long; the
// first fifty do not.
INSTANTIATE_TEST_SUITE_P(
    Files, CollectionTest,
    ::testing::Values(CollectionCase{"Coelho16", "tests/data/coelho-16x16-100.txt", 0},
                      CollectionCase{"Coelho24First50", "tests/data/coelho-24x24-200.txt", 50},
                      CollectionCase{"Ordinary7", "tests/data/ordinary-07x07.txt", 0},
                      CollectionCase{"Ordinary15", "tests/data/ordinary-15x15.txt", 0},
                      CollectionCase{"Ordinary25", "tests/data/ordinary-25x25.txt", 0},
                      CollectionCase{"ProgramPuzzles", "data/puzzles.txt", 0}),
    testing::RowName());

}  // namespace
}  // namespace ketta
