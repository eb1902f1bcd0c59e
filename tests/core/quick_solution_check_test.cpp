// The search's own yes/no check of a found solution must agree with the full
// solution check on every list of link entries: the solver's pair lists with
// their links changed at random, and entries no pair list would hold.
#include "solver/check/quick_solution_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/row_print.h"
#include "puzzle/random.h"
#include "puzzle/text_file.h"
#include "row_name.h"
#include "solver/check/solution_check.h"
#include "solver/solve_driver.h"
#include "solver_fixtures.h"

namespace ketta {
namespace {

using ketta::testing::operator<<;

bool fullCheck(const PuzzleState& state, const std::vector<LinkEntry>& entries) {
    return CheckSolution(state, state.OrigGrid, LinksOf(entries)).valid();
}

struct EntriesCase {
    const char* name;
    const char* line;
    std::vector<LinkEntry> entries;
    bool solves;
};

class QuickSolutionCheckTableTest : public ::testing::TestWithParam<EntriesCase> {};

TEST_P(QuickSolutionCheckTableTest, AgreesWithTheFullCheck) {
    const EntriesCase& tc = GetParam();
    const PuzzleState state = testing::puzzleFromLine(tc.line);
    QuickSolutionCheck check;
    EXPECT_EQ(fullCheck(state, tc.entries), tc.solves);
    EXPECT_EQ(check.solves(state, state.OrigGrid, tc.entries), tc.solves);
}

// Each failing row but the first few has one fault only, so that no other
// part of the check can stand in for the one it is about.
const char* const kRing = " 3, 3;D;2.2,...,2.2,";   // nodes at cells 1, 3, 7, 9
const char* const kTwoPairs = " 2, 3;D;1.1,1.1,";   // two rows of two 1s
const char* const kCross = " 3, 3;D;22.,2.1,.1.,";  // 2-8 and 4-6 may cross at 5
const char* const kPassed = " 2, 3;D;211,22.,";     // 1-3 passes the node at 2
const char* const kTwins = " 1, 2;D;33,";           // three links on one pair
const char* const kDiagonal = " 2, 2;D;1.,.1,";     // nodes at cells 1 and 4
const char* const kAlone = " 1, 1;D;2,";

INSTANTIATE_TEST_SUITE_P(
    Table, QuickSolutionCheckTableTest,
    ::testing::Values(
        EntriesCase{"Ring", kRing, {{1, 3, 1}, {1, 7, 1}, {3, 9, 1}, {7, 9, 1}}, true},
        // Kind 2 is no link; the twin of a pair may name it in either order.
        EntriesCase{"TwinsAndEmptyEntries",
                    kRing,
                    {{1, 3, 1}, {3, 1, 2}, {7, 1, 1}, {3, 9, 1}, {9, 7, 1}, {9, 3, 2}},
                    true},
        EntriesCase{"UnknownKindIsNoLink",
                    kRing,
                    {{1, 3, 1}, {1, 7, 1}, {3, 9, 1}, {7, 9, 1}, {1, 9, 5}, {1, 2, -1}},
                    true},
        EntriesCase{"EndOnEmptyCell", kRing, {{1, 2, 1}, {1, 7, 1}, {3, 9, 1}}, false},
        EntriesCase{"EndOutsideThePuzzle", kRing, {{1, 40, 1}}, false},
        EntriesCase{"WrongCount", kRing, {{1, 3, 0}, {7, 9, 0}}, false},
        EntriesCase{"NotJoined", kTwoPairs, {{1, 3, 1}, {4, 6, 1}}, false},
        EntriesCase{"Crossing", kCross, {{2, 8, 1}, {4, 6, 1}, {1, 2, 1}, {1, 4, 1}}, false},
        EntriesCase{"OverANode", kPassed, {{1, 3, 1}, {1, 4, 1}, {4, 5, 1}, {2, 5, 1}}, false},
        EntriesCase{"TwinsAddUp", kTwins, {{1, 2, 0}, {2, 1, 1}}, false},
        EntriesCase{"NotInLine", kDiagonal, {{1, 4, 1}}, false},
        EntriesCase{"LinkToItself", kAlone, {{1, 1, 1}}, false}),
    testing::RowName());

// Solved pair lists of whole collections, then changed entry by entry: kinds
// anywhere from -1 to 3, ends swapped or moved to any cell of the puzzle or
// just past it. One check serves them all, as in a search, with and without
// the search's list of node cells.
TEST(QuickSolutionCheckTest, AgreesWithTheFullCheckOnChangedSolutions) {
    Random random(2024);
    QuickSolutionCheck check;
    int solving = 0, failing = 0;
    for (const char* file : {"ordinary-07x07.txt", "ordinary-15x15.txt", "first-collection.txt"}) {
        std::vector<std::string> lines;
        ASSERT_TRUE(ReadLines(std::string(KETTA_TESTDATA) + "/" + file, lines));
        for (size_t n = 0; n < lines.size() && n < 40; ++n) {
            SCOPED_TRACE(std::string(file) + " " + std::to_string(n + 1));
            PuzzleState state = testing::puzzleFromLine(lines[n]);
            SolverState solver;
            JobHooks hooks;
            int limit = 0, failed = 1;
            SolvePuzzle(state, solver, limit, failed, hooks);
            ASSERT_EQ(failed, 0);
            const std::vector<LinkEntry> solved = state.SolLinks;
            ASSERT_TRUE(check.solves(state, state.OrigGrid, solved));
            for (int trial = 0; trial < 60; ++trial) {
                std::vector<LinkEntry> entries = solved;
                const int changes = 1 + random.below(3);
                for (int i = 0; i < changes; ++i) {
                    LinkEntry& e = entries[random.below(static_cast<int>(entries.size()))];
                    switch (random.below(4)) {
                        case 0:
                        case 1:
                            e.kind = random.below(5) - 1;
                            break;
                        case 2:
                            std::swap(e.a, e.b);
                            break;
                        default:
                            e.b = random.below(state.CellCount + 2);
                            e.kind = random.below(2);
                    }
                }
                const bool expected = fullCheck(state, entries);
                (expected ? solving : failing)++;
                ASSERT_EQ(check.solves(state, state.OrigGrid, entries), expected) << trial;
                // Told where the nodes are, as the search tells it.
                ASSERT_EQ(check.solves(state, state.OrigGrid, entries, solver.index.nodeCells),
                          expected)
                    << trial;
            }
        }
    }
    // Both verdicts were met often.
    EXPECT_GT(solving, 100);
    EXPECT_GT(failing, 1000);
}

}  // namespace
}  // namespace ketta
