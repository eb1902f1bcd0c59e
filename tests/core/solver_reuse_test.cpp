// One solver state kept from puzzle to puzzle, as the program and the batch
// tool keep it: whatever a solve leaves in it (a hard search's learnt
// clauses, a larger grid's indexes, a search cut short) must not change the
// next solve. Each puzzle of a sequence must come out exactly as it does on a
// fresh state: the same placements in the same order, the same links and the
// same work done by the feasibility check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/row_print.h"
#include "packed_puzzles.h"
#include "puzzle/text_file.h"
#include "row_name.h"
#include "solver/solve_driver.h"
#include "solver_fixtures.h"

namespace ketta {
namespace {

using ketta::testing::operator<<;

// One solve of a sequence: a line of a test file, or with file "packed" a
// packed grid of rows x rows grown from seed `line`.
struct Step {
    const char* file;
    int line;
    int rows = 0;
    int cancelAt = 0;     // letEventsRun call that presses Cancel; 0: never
    long trialLimit = 0;  // as SolverState::knobs.trialLimit
};

std::string stepLine(const Step& step) {
    if (std::string(step.file) == "packed") {
        Random random(static_cast<std::uint64_t>(step.line));
        return testing::packedPuzzleLine(step.rows, step.rows, random);
    }
    std::vector<std::string> lines;
    EXPECT_TRUE(ReadLines(std::string(KETTA_TESTDATA) + "/" + step.file, lines)) << step.file;
    return step.line <= static_cast<int>(lines.size()) ? lines[step.line - 1] : std::string();
}

// Everything a solve leaves that the next one could be led astray by.
struct Outcome {
    int failed = 1;
    std::vector<testing::Placement> placed;
    std::vector<std::string> links;
    FeasibilityStats stats;
    long propagationDeaths = 0;
};

Outcome solveStep(const Step& step, SolverState& solver) {
    PuzzleState state = testing::puzzleFromLine(stepLine(step));
    Outcome out;
    testing::recordPlacements(solver, out.placed);
    solver.knobs.trialLimit = step.trialLimit;
    testing::CountingHooks hooks(state, step.cancelAt);
    int limit = 0;
    SolvePuzzle(state, solver, limit, out.failed, hooks);
    solver.knobs.trace = nullptr;
    for (const LinkEntry& entry : state.SolLinks) out.links.push_back(entry.text());
    out.stats = solver.stats.feasibility;
    out.propagationDeaths = solver.stats.propagationDeaths;
    return out;
}

void expectSame(const Outcome& fresh, const Outcome& kept) {
    EXPECT_EQ(kept.failed, fresh.failed);
    EXPECT_EQ(kept.placed, fresh.placed);
    EXPECT_EQ(kept.links, fresh.links);
    EXPECT_EQ(kept.propagationDeaths, fresh.propagationDeaths);
    const FeasibilityStats& a = fresh.stats;
    const FeasibilityStats& b = kept.stats;
    EXPECT_EQ(b.calls, a.calls);
    EXPECT_EQ(b.witnessHits, a.witnessHits);
    EXPECT_EQ(b.witnessRepairs, a.witnessRepairs);
    EXPECT_EQ(b.emptyBounds, a.emptyBounds);
    EXPECT_EQ(b.solvable, a.solvable);
    EXPECT_EQ(b.unsolvable, a.unsolvable);
    EXPECT_EQ(b.unsure, a.unsure);
    EXPECT_EQ(b.linkSatCalls, a.linkSatCalls);
    EXPECT_EQ(b.budgetedPositions, a.budgetedPositions);
    EXPECT_EQ(b.conflicts, a.conflicts);
    EXPECT_EQ(b.decisions, a.decisions);
    EXPECT_EQ(b.walks, a.walks);
    EXPECT_EQ(b.flowRefuted, a.flowRefuted);
}

struct SequenceCase {
    const char* name;
    std::vector<Step> steps;
};

class KeptStateTest : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(KeptStateTest, EachSolveEqualsOneOnAFreshState) {
    SolverState kept;
    for (size_t i = 0; i < GetParam().steps.size(); ++i) {
        const Step& step = GetParam().steps[i];
        SCOPED_TRACE(std::string("step ") + std::to_string(i + 1) + ": " + step.file + " " +
                     std::to_string(step.line));
        SolverState fresh;
        const Outcome expected = solveStep(step, fresh);
        expectSame(expected, solveStep(step, kept));
    }
}

// The 24 x 24 line 339 needs LinkSat for much of its search; the packed
// grids need DegreeFlow.
INSTANTIATE_TEST_SUITE_P(Sequences, KeptStateTest,
                         ::testing::Values(SequenceCase{"HardSearchThenSmallOnes",
                                                        {{"coelho-24x24-200.txt", 339},
                                                         {"ordinary-07x07.txt", 21},
                                                         {"coelho-16x16-100.txt", 159},
                                                         {"ordinary-07x07.txt", 1},
                                                         {"coelho-24x24-200.txt", 25}}},
                                           SequenceCase{"LargerGridsFirst",
                                                        {{"ordinary-25x25.txt", 1},
                                                         {"ordinary-15x15.txt", 2},
                                                         {"ordinary-07x07.txt", 3},
                                                         {"first-collection.txt", 4},
                                                         {"ordinary-25x25.txt", 5}}},
                                           SequenceCase{"DegreeFlowThenLinkSat",
                                                        {{"packed", 11, 10},
                                                         {"coelho-16x16-100.txt", 354},
                                                         {"packed", 12, 7},
                                                         {"packed", 13, 12}}},
                                           SequenceCase{"AfterACancelledSearch",
                                                        {{"coelho-24x24-200.txt", 339, 0, 40},
                                                         {"coelho-24x24-200.txt", 165},
                                                         {"coelho-24x24-200.txt", 339, 0, 3},
                                                         {"ordinary-07x07.txt", 21}}},
                                           SequenceCase{"AfterAStoppedSearch",
                                                        {{"coelho-24x24-200.txt", 82, 0, 0, 5},
                                                         {"coelho-16x16-100.txt", 162},
                                                         {"ordinary-07x07.txt", 21, 0, 0, 1},
                                                         {"ordinary-15x15.txt", 7}}}),
                         testing::RowName());

}  // namespace
}  // namespace ketta
