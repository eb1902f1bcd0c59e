/*
 * Creates puzzles from fixed seeds and checks that each one is valid, that a seed repeats its
 * puzzles, and that Cancel during a solve ends the job. The tests prepare a PuzzleState with
 * sizedPuzzle, pass it to CreatePuzzle with a Random and job hooks, and read the result from the
 * same state. createdFault returns the first broken rule as text and an empty string for none, so
 * a failing assertion prints its reason.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "generator/generator.h"
#include "generator_fixtures.h"
#include "puzzle/job_hooks.h"
#include "puzzle/puzzle_reader.h"
#include "puzzle/puzzle_writer.h"
#include "row_name.h"
#include "solver/check/solution_check.h"

namespace ketta {
namespace {

using testing::RecordingHooks;
using testing::sizedPuzzle;

// What every created puzzle must be, checked on the state and again on the
// collection line it is written as: numbers 1 to 8 and nothing else, no two
// nodes side by side, and the solution a valid one.
std::string createdFault(const PuzzleState& state) {
    for (int r = 1; r <= state.PuzRows; ++r) {
        for (int c = 1; c <= state.PuzCols; ++c) {
            const int v = state.NumGrid(r, c);
            const std::string where = " at " + std::to_string(r) + "," + std::to_string(c);
            if (v != -1 && (v < 1 || v > 8)) return "number " + std::to_string(v) + where;
            // Looking only down and right still finds each touching pair, from its upper or left
            // cell. At the last row or column this reads one cell beyond the puzzle, which must
            // therefore hold no positive number.
            if (v > 0 && (state.NumGrid(r + 1, c) > 0 || state.NumGrid(r, c + 1) > 0))
                return "nodes side by side" + where;
            if (state.OrigGrid(r, c) != -1) return "OrigGrid kept a number" + where;
        }
    }
    const SolutionCheck check = CheckSolution(state, state.NumGrid, LinksOf(state.SolLinks));
    if (!check.valid()) return "solution: " + DescribeFault(state, check);

    ParsedPuzzle parsed;
    std::string reason;
    const std::string line = FormatPuzzleLine(state);
    if (!ParsePuzzleLine(line, parsed, reason)) return "line does not read back: " + reason;
    PuzzleState reread;
    ApplyParsedPuzzle(reread, parsed);
    for (int r = 1; r <= state.PuzRows; ++r)
        for (int c = 1; c <= state.PuzCols; ++c)
            if (reread.NumGrid(r, c) != state.NumGrid(r, c)) return "numbers change in the line";
    // These links come from the text, so a link lost or changed in writing shows here even when
    // all numbers agree.
    const SolutionCheck lineCheck = CheckSolution(reread, reread.NumGrid, LinksOf(reread.SolLinks));
    if (!lineCheck.valid()) return "written solution: " + DescribeFault(reread, lineCheck);
    return "";
}

struct CreateCase {
    int rows;
    int cols;
    int seeds;
};

void PrintTo(const CreateCase& c, std::ostream* out) {
    *out << c.rows << "x" << c.cols << ", " << c.seeds << " seeds";
}

class CreatePuzzleTest : public ::testing::TestWithParam<CreateCase> {};

TEST_P(CreatePuzzleTest, EveryPuzzleIsValid) {
    const CreateCase tc = GetParam();
    // The bound at the end allows one failure per ten seeds: 40 seeds tolerate four, while 8 or 6
    // seeds tolerate none.
    int failures = 0;
    for (int seed = 1; seed <= tc.seeds; ++seed) {
        PuzzleState state = sizedPuzzle(tc.rows, tc.cols);
        // Gives every size and seed its own random sequence: 7 x 7 with seed 1 starts from 7919 +
        // 217 + 7 = 8143. The size part is at most 800 here, below the step of 7919, so no two
        // runs share a start.
        Random random(static_cast<std::uint64_t>(seed) * 7919 + tc.rows * 31 + tc.cols);
        JobHooks hooks;
        if (CreatePuzzle(state, random, hooks) != 0) {
            ++failures;
            EXPECT_EQ(state.JobBusy, FlagOff);
            continue;
        }
        EXPECT_EQ(state.JobBusy, FlagOn);
        ASSERT_EQ(createdFault(state), "") << "seed " << seed;
    }
    // Five failed attempts in a row are rare; many would mean a fault.
    EXPECT_LE(failures * 10, tc.seeds) << failures << " failures";
}

INSTANTIATE_TEST_SUITE_P(Sizes, CreatePuzzleTest,
                         ::testing::Values(CreateCase{7, 7, 40}, CreateCase{7, 16, 20},
                                           CreateCase{16, 7, 20}, CreateCase{10, 10, 30},
                                           CreateCase{12, 19, 10}, CreateCase{15, 15, 15},
                                           CreateCase{25, 9, 8}, CreateCase{25, 25, 6}),
                         testing::SizeName());

// One state and one Random serve the whole series, so each puzzle depends on the draws made before
// it. A failure takes a line too, which keeps two series comparable position by position.
std::vector<std::string> createLines(std::uint64_t seed, int rows, int cols, int count) {
    PuzzleState state = sizedPuzzle(rows, cols);
    Random random(seed);
    JobHooks hooks;
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        if (CreatePuzzle(state, random, hooks) == 0)
            lines.push_back(FormatPuzzleLine(state));
        else
            lines.push_back("failed");
    }
    return lines;
}

TEST(CreatePuzzleSeedTest, SameSeedSamePuzzles) {
    const auto first = createLines(12345, 11, 13, 4);
    EXPECT_EQ(createLines(12345, 11, 13, 4), first);
    // Four different lines also rule out two failures, since both would be the same text and count
    // once in the set.
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), 4u);
    EXPECT_NE(createLines(12346, 11, 13, 4), first);
}

TEST(CreatePuzzleCancelTest, CancelDuringTheSolveEndsCreation) {
    // Where the first solve starts: the events before it, counted with a
    // stand-in solver on the same seed.
    PuzzleState probe = sizedPuzzle(20, 20);
    Random probeRandom(77);
    RecordingHooks probeHooks(probe);
    int eventsBeforeSolve = -1;
    CreatePuzzle(probe, probeRandom, probeHooks, [&](PuzzleState&, JobHooks&, int) {
        eventsBeforeSolve = probeHooks.events;
        return 0;
    });
    ASSERT_GT(eventsBeforeSolve, 0);

    // Size and seed must match the probe, otherwise its event count would not point to the start
    // of the solve.
    PuzzleState state = sizedPuzzle(20, 20);
    Random random(77);
    RecordingHooks hooks(state);
    hooks.cancelAtEvent = eventsBeforeSolve + 1;  // the solver's first pass
    CreateStats stats;
    EXPECT_EQ(CreatePuzzle(state, random, hooks, &stats), 1);
    EXPECT_EQ(stats.attempts, 1);
    EXPECT_EQ(stats.rejected, 1);
    EXPECT_EQ(hooks.busyPointers, 2);  // the first attempt and the check that ends the loop
    EXPECT_EQ(state.JobBusy, FlagOff);
}

}  // namespace
}  // namespace ketta
