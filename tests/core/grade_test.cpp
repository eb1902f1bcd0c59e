// The grader: known puzzles get their grades, the grade does not depend on
// which way round the puzzle is, a puzzle the solver's rules finish alone is
// easy, and whatever the reasoning finishes has exactly one solution.
#include "generator/grade.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/row_print.h"
#include "generator/generator.h"
#include "puzzle/puzzle_reader.h"
#include "puzzle/puzzle_writer.h"
#include "row_name.h"
#include "solution_enumeration.h"
#include "solver/count/solution_count.h"
#include "solver/solve_driver.h"
#include "solver_grown_puzzles.h"

namespace ketta {
namespace {

using ketta::testing::operator<<;

PuzzleState puzzleOfLine(const std::string& line) {
    ParsedPuzzle parsed;
    std::string reason;
    PuzzleState state;
    EXPECT_TRUE(ParsePuzzleLine(line, parsed, reason)) << reason;
    ApplyParsedPuzzle(state, parsed);
    return state;
}

// The same puzzle turned: mirrored left to right, or rows and columns swapped.
PuzzleState turned(const PuzzleState& in, bool transpose) {
    PuzzleState out;
    out.PuzRows = transpose ? in.PuzCols : in.PuzRows;
    out.PuzCols = transpose ? in.PuzRows : in.PuzCols;
    NumberCells(out);
    out.NumGrid.fill(-1);
    for (int r = 1; r <= in.PuzRows; ++r)
        for (int c = 1; c <= in.PuzCols; ++c) {
            if (transpose)
                out.NumGrid(c, r) = in.NumGrid(r, c);
            else
                out.NumGrid(r, in.PuzCols + 1 - c) = in.NumGrid(r, c);
        }
    return out;
}

struct GradeCase {
    std::string name;
    std::string line;
    GradeLevel level;
};

class GradeKnownTest : public ::testing::TestWithParam<GradeCase> {};

TEST_P(GradeKnownTest, GradesAsKnown) {
    const PuzzleState state = puzzleOfLine(GetParam().line);
    EXPECT_EQ(GradeName(GradePuzzle(state).level), std::string(GradeName(GetParam().level)));
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, GradeKnownTest,
    ::testing::Values(
        GradeCase{"PairOfOnes", "1,4;D;1..1,", GradeLevel::Easy},
        GradeCase{"FourWithTwoNeighbours", "3,3;D;2.4,...,..2,", GradeLevel::Easy},
        // Four 2s: a double would close off two nodes, so singles all round.
        GradeCase{"SquareOfTwosNeedsJoining", "3,3;D;2.2,...,2.2,", GradeLevel::Medium},
        // Two solutions: no reasoning can finish it.
        GradeCase{"SquareOfThreesNeedsSearch", "3,3;D;3.3,...,3.3,", GradeLevel::Expert},
        GradeCase{"NoSolution", "3,3;D;1.1,...,1.1,", GradeLevel::None},
        // Made by the unique mode as hard; counting and joining stall on it.
        GradeCase{"TrialNeeded", " 7, 7;D;2..2..2,.......,3..2..2,.......,4.....4,.......,2.....3,",
                  GradeLevel::Hard}),
    testing::RowName());

TEST(GradeTest, NamesReadBack) {
    for (int i = 1; i <= GradeLevelCount; ++i) {
        GradeLevel level = GradeLevel::None;
        const auto expected = static_cast<GradeLevel>(i);
        std::string upper = GradeName(expected);
        upper[0] = static_cast<char>(upper[0] - 'a' + 'A');
        ASSERT_TRUE(ParseGrade(upper, level)) << upper;
        EXPECT_EQ(level, expected);
    }
    GradeLevel level = GradeLevel::Easy;
    EXPECT_FALSE(ParseGrade("none", level));
    EXPECT_FALSE(ParseGrade("easiest", level));
}

// Created puzzles of several sizes, one solution or not.
std::vector<PuzzleState> createdPuzzles() {
    std::vector<PuzzleState> out;
    Random random(515);
    JobHooks hooks;
    for (int side : {7, 9, 12, 15, 20, 25}) {
        for (int i = 0; i < 25; ++i) {
            PuzzleState state;
            state.PuzRows = side;
            state.PuzCols = side + (i % 3);
            if (state.PuzCols > 25) state.PuzCols = 25;
            if (CreatePuzzle(state, random, hooks) == 0) out.push_back(state);
        }
    }
    return out;
}

TEST(GradeTest, SameGradeWhicheverWayRound) {
    for (const PuzzleState& state : createdPuzzles()) {
        const GradeLevel level = GradePuzzle(state).level;
        EXPECT_EQ(GradePuzzle(turned(state, false)).level, level) << FormatPuzzleLine(state);
        EXPECT_EQ(GradePuzzle(turned(state, true)).level, level) << FormatPuzzleLine(state);
    }
}

// The program's deduction rules are counting of the simplest kind: whatever
// they finish without a search, counting finishes too.
TEST(GradeTest, PuzzlesTheRulesFinishAreEasy) {
    int rulesAlone = 0, searched = 0;
    for (PuzzleState state : createdPuzzles()) {
        const GradeLevel level = GradePuzzle(state).level;
        const std::string line = FormatPuzzleLine(state);
        bool search = false;
        SolverState solver;
        solver.knobs.trace = [&search](const std::string& label, int, int, int) {
            search = search || label.rfind("connected", 0) == 0;
        };
        state.OrigGrid = state.NumGrid;
        JobHooks hooks;
        int limit = 0, failed = 1;
        SolvePuzzle(state, solver, limit, failed, hooks);
        ASSERT_EQ(failed, 0) << line;
        if (search) {
            ++searched;
            continue;
        }
        ++rulesAlone;
        EXPECT_EQ(GradeName(level), std::string("easy")) << line;
    }
    EXPECT_GT(rulesAlone, 20);
    EXPECT_GT(searched, 20);
}

// Every step of the reasoning is sound, so what it finishes has one solution,
// and the solution it reaches is a valid one.
TEST(GradeTest, FinishedPuzzlesHaveOneSolution) {
    JobHooks hooks;
    SolutionCounter counter;
    int finished = 0;
    for (const PuzzleState& state : createdPuzzles()) {
        const CountResult count = counter.count(state, 2, hooks);
        const GradeResult grade = GradePuzzle(counter.graph());
        ASSERT_NE(grade.level, GradeLevel::None);
        if (grade.level == GradeLevel::Expert) continue;
        ++finished;
        EXPECT_EQ(count.solutions, 1) << FormatPuzzleLine(state);
    }
    Random random(99);
    for (int round = 0; round < 400; ++round) {
        const int rows = 2 + random.below(4), cols = 2 + random.below(4);
        testing::GrownPuzzle grown = testing::growPuzzle(rows, cols, rows * cols / 2, true, random);
        const GradeLevel level = GradePuzzle(grown.state).level;
        if (level == GradeLevel::Expert || level == GradeLevel::None) continue;
        ++finished;
        EXPECT_EQ(testing::enumerateSolutions(grown.state, 2), 1) << FormatPuzzleLine(grown.state);
    }
    EXPECT_GT(finished, 200);
}

}  // namespace
}  // namespace ketta
