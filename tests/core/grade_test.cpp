// The grader: each rung of the ladder with small puzzles that need it, the
// grade does not depend on which way round the puzzle is, a puzzle the
// solver's rules finish alone needs counting only, whatever the reasoning
// finishes has exactly one solution, and a puzzle with more has no grade.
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

// Each rung with small puzzles that need it: the reasoning below the rung
// stalls on them and the rung's own finishes them, proving one solution.
TEST_P(GradeKnownTest, GradesAsKnown) {
    const PuzzleState state = puzzleOfLine(GetParam().line);
    const GradeResult grade = GradePuzzle(state);
    EXPECT_EQ(GradeName(grade.level), std::string(GradeName(GetParam().level)));
    if (grade.level == GradeLevel::None) return;
    EXPECT_FALSE(grade.links.empty()) << "the reasoning should finish it";
    PuzzleState scratch;
    SolverState solver;
    const PairGraph graph = GraphOfNumbers(state, scratch, solver);
    const auto below = static_cast<GradeLevel>(static_cast<int>(grade.level) - 1);
    if (below != GradeLevel::None) {
        const GradeResult stalled = GradePuzzle(graph, below);
        EXPECT_EQ(stalled.level, grade.level);
        EXPECT_TRUE(stalled.links.empty()) << "the rung below should stall";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, GradeKnownTest,
    ::testing::Values(
        GradeCase{"PairOfOnes", "1,4;D;1..1,", GradeLevel::FullNodes},
        GradeCase{"FourWithTwoNeighbours", "3,3;D;2.4,...,..2,", GradeLevel::FullNodes},
        // The 5s have three pairs each for five links: one to each at least.
        GradeCase{"FivesTakeOneLinkToEach",
                  "7,7;D;3.....2,.......,.......,5.....5,.......,.......,2.....3,",
                  GradeLevel::Counting},
        // Four 2s: a double would close off two nodes, so singles all round.
        GradeCase{"SquareOfTwosNeedsJoining", "3,3;D;2.2,...,2.2,", GradeLevel::Joining},
        GradeCase{"OnesMustNotPairOff",
                  "7,7;D;2.....1,.......,.......,2.....3,.......,.......,1.....3,",
                  GradeLevel::Joining},
        GradeCase{"TrialRefutedByCounting",
                  "7,7;D;3.3..2.,.......,.......,..3..2.,.......,.......,2.2...1,",
                  GradeLevel::Trials},
        GradeCase{"TrialNeeded", " 7, 7;D;2..2..2,.......,3..2..2,.......,4.....4,.......,2.....3,",
                  GradeLevel::Trials},
        GradeCase{"TrialRefutedOnlyWithJoining",
                  "7,7;D;2.....2,.......,3...1..,.......,3.....4,.......,2...2.3,",
                  GradeLevel::DeepTrials},
        GradeCase{"AnotherTrialWithJoining",
                  "7,7;D;2.....1,.......,...1..3,.......,3.....4,.......,2..2..2,",
                  GradeLevel::DeepTrials},
        // Two solutions: no grade, and never the top rung.
        GradeCase{"SquareOfThreesHasTwoSolutions", "3,3;D;3.3,...,3.3,", GradeLevel::None},
        GradeCase{"NoSolution", "3,3;D;1.1,...,1.1,", GradeLevel::None}),
    testing::RowName());

TEST(GradeTest, TwoSolutionsAreToldApartFromNone) {
    EXPECT_TRUE(GradePuzzle(puzzleOfLine("3,3;D;3.3,...,3.3,")).several);
    EXPECT_FALSE(GradePuzzle(puzzleOfLine("3,3;D;1.1,...,1.1,")).several);
}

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

// Scripts and configuration files of the four-level ladder keep working.
TEST(GradeTest, OldNamesReadAsTheRungsTheyMeant) {
    const std::vector<std::pair<std::string, GradeLevel>> old = {
        {"easy", GradeLevel::Counting},
        {"Medium", GradeLevel::Joining},
        {"hard", GradeLevel::Trials},
        {"EXPERT", GradeLevel::DeepTrials}};
    for (const auto& [name, expected] : old) {
        GradeLevel level = GradeLevel::None;
        ASSERT_TRUE(ParseGrade(name, level)) << name;
        EXPECT_EQ(level, expected) << name;
    }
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
TEST(GradeTest, PuzzlesTheRulesFinishNeedOnlyCounting) {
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
        EXPECT_LE(level, GradeLevel::Counting) << line;
        EXPECT_NE(level, GradeLevel::None) << line;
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
        if (count.solutions >= 2) {
            EXPECT_EQ(GradePuzzle(state).level, GradeLevel::None) << FormatPuzzleLine(state);
        }
        if (grade.links.empty()) continue;
        ++finished;
        EXPECT_EQ(count.solutions, 1) << FormatPuzzleLine(state);
    }
    Random random(99);
    for (int round = 0; round < 400; ++round) {
        const int rows = 2 + random.below(4), cols = 2 + random.below(4);
        testing::GrownPuzzle grown = testing::growPuzzle(rows, cols, rows * cols / 2, true, random);
        PuzzleState scratch;
        SolverState solver;
        if (GradePuzzle(GraphOfNumbers(grown.state, scratch, solver)).links.empty()) continue;
        ++finished;
        EXPECT_EQ(testing::enumerateSolutions(grown.state, 2), 1) << FormatPuzzleLine(grown.state);
    }
    EXPECT_GT(finished, 200);
}

}  // namespace
}  // namespace ketta
