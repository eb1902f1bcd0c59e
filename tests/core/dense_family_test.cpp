// The dense random family of the stress sets: crowded grids of 12 to 25 a
// side whose numbers always have a solution, the same for a seed everywhere.
#include "generator/dense_family.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/run_command.h"
#include "solver/count/solution_count.h"
#include "solver_fixtures.h"

namespace ketta {
namespace {

bool sideBySide(const DensePuzzle& p) {
    for (int r = 0; r < p.rows; ++r)
        for (int c = 0; c < p.cols; ++c) {
            const int at = r * p.cols + c;
            if (p.numbers[at] == 0) continue;
            if (c + 1 < p.cols && p.numbers[at + 1] > 0) return true;
            if (r + 1 < p.rows && p.numbers[at + p.cols] > 0) return true;
        }
    return false;
}

// The counter, which shares nothing with the generator, finds a solution of
// every puzzle's numbers; the numbers are those a link set of the puzzle's
// size can give.
TEST(DenseFamilyTest, EveryPuzzleHasASolutionWithinTheFamilysBounds) {
    int crowded = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        const DensePuzzle puzzle = MakeDensePuzzle(seed);
        const std::string line = DensePuzzleLine(puzzle);
        SCOPED_TRACE(line);
        ASSERT_GE(puzzle.rows, 12);
        ASSERT_LE(puzzle.rows, 25);
        ASSERT_GE(puzzle.cols, 12);
        ASSERT_LE(puzzle.cols, 25);
        int nodes = 0, ends = 0;
        for (int number : puzzle.numbers) {
            ASSERT_LE(number, 8);
            nodes += number > 0 ? 1 : 0;
            ends += number;
        }
        EXPECT_EQ(ends, 2 * puzzle.links);
        // Groups left apart by the tree are dropped, so a few cells fewer
        // than the share drawn may stay nodes.
        EXPECT_GE(nodes, puzzle.rows * puzzle.cols / 5);
        EXPECT_LE(nodes, puzzle.rows * puzzle.cols * 3 / 4 + 1);
        crowded += sideBySide(puzzle) ? 1 : 0;
        const PuzzleState state = testing::puzzleFromLine(line);
        JobHooks hooks;
        EXPECT_EQ(CountSolutions(state, 1, hooks).solutions, 1);
    }
    EXPECT_EQ(crowded, 40);
}

TEST(DenseFamilyTest, ASeedGivesOnePuzzle) {
    EXPECT_EQ(DensePuzzleLine(MakeDensePuzzle(29)), DensePuzzleLine(MakeDensePuzzle(29)));
    EXPECT_NE(DensePuzzleLine(MakeDensePuzzle(29)), DensePuzzleLine(MakeDensePuzzle(30)));
}

// The developers' command grows the stress sets: puzzle 1 of a run is its
// seed's puzzle, and the command stays out of the list users see.
TEST(DenseFamilyTest, HiddenCommandWritesTheSeedsPuzzles) {
    if (std::getenv("KETTA_CLI") == nullptr) GTEST_SKIP() << "KETTA_CLI not set";
    const auto run = testing::runCli("dense 3 --seed 29");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto lines = testing::linesOf(run.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], DensePuzzleLine(MakeDensePuzzle(29)));
    EXPECT_NE(lines[1], lines[2]);
    EXPECT_EQ(testing::runCli("--help").out.find("dense"), std::string::npos);
}

}  // namespace
}  // namespace ketta
