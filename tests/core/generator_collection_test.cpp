/*
 * Reads the shipped puzzle file and checks each line by itself and against the line before it.
 * Each line is parsed into a fresh state, which is graded, searched for a second solution and
 * checked against its stored links. The cell count and grade carried over from the previous line
 * prove the order. Running totals prove at the end that the smallest and largest sizes occur, as
 * well as square and other shapes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "generator/grade.h"
#include "puzzle/puzzle_reader.h"
#include "puzzle/text_file.h"
#include "solver/check/solution_check.h"
#include "solver/count/solution_count.h"

namespace ketta {
namespace {

// The collection shipped in data/: about two hundred puzzles from 7x7 to
// 25x25, square and not, smallest first, each with a valid solution and no
// other, easier ones first within each size.
TEST(ShippedCollectionTest, EveryPuzzleIsValidAndSmallerOnesComeFirst) {
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadLines(std::string(KETTA_SOURCE_DIR) + "/data/puzzles.txt", lines));
    EXPECT_GE(lines.size(), 180u);
    EXPECT_LE(lines.size(), 220u);
    // The extremes start at opposite ends, 625 = 25 x 25 and 0, so the first puzzle sets both.
    int lastCells = 0, squares = 0, others = 0, smallest = 625, largest = 0;
    GradeLevel lastGrade = GradeLevel::None;
    JobHooks hooks;
    for (size_t i = 0; i < lines.size(); ++i) {
        ParsedPuzzle parsed;
        std::string reason;
        ASSERT_TRUE(ParsePuzzleLine(lines[i], parsed, reason))
            << "line " << i + 1 << ": " << reason;
        PuzzleState state;
        ApplyParsedPuzzle(state, parsed);
        EXPECT_GE(state.CellCount, lastCells) << "line " << i + 1;
        const GradeLevel grade = GradePuzzle(state).level;
        // Grades are compared only within one cell count, so a larger size may start easy again. 7
        // x 16 and 16 x 7 both have 112 cells and share one run of grades.
        if (state.CellCount == lastCells) {
            EXPECT_GE(grade, lastGrade) << "line " << i + 1;
        }
        lastGrade = grade;
        lastCells = state.CellCount;
        // A limit of 2 is enough to tell a single solution from several.
        EXPECT_EQ(CountSolutions(state, 2, hooks).solutions, 1) << "line " << i + 1;
        smallest = std::min(smallest, state.CellCount);
        largest = std::max(largest, state.CellCount);
        ++(state.PuzRows == state.PuzCols ? squares : others);
        for (int r = 1; r <= state.PuzRows; ++r) {
            for (int c = 1; c <= state.PuzCols; ++c) {
                const int v = state.NumGrid(r, c);
                ASSERT_TRUE(v == -1 || (v >= 1 && v <= 8)) << "line " << i + 1;
                ASSERT_FALSE(v > 0 && (state.NumGrid(r + 1, c) > 0 || state.NumGrid(r, c + 1) > 0))
                    << "line " << i + 1 << ": nodes side by side";
            }
        }
        const SolutionCheck check = CheckSolution(state, state.NumGrid, LinksOf(state.SolLinks));
        ASSERT_TRUE(check.valid()) << "line " << i + 1 << ": " << DescribeFault(state, check);
    }
    EXPECT_EQ(smallest, 49);
    EXPECT_EQ(largest, 625);
    EXPECT_GT(squares, 0);
    EXPECT_GT(others, 0);
}

}  // namespace
}  // namespace ketta
