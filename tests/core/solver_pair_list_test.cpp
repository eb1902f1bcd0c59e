// The pair list, the candidate lists and the open-node list the solver works on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/row_print.h"
#include "puzzle/random.h"
#include "solver/feasibility/pair_graph.h"
#include "solver/link_placement.h"
#include "solver/pair_list.h"
#include "solver_fixtures.h"

namespace ketta {
namespace {

using ketta::testing::operator<<;

using testing::puzzleFromLine;
using testing::startSolve;

// An entry's text is its two cells, three digits each, then the links the pair can still take:
// cells 4 and 6 with room for two give "0040062".
std::vector<std::string> entryTexts(const PuzzleState& state) {
    std::vector<std::string> texts;
    for (const LinkEntry& entry : state.SolLinks) texts.push_back(entry.text());
    return texts;
}

// An open node's text is its remaining number, its count of candidates, its row, column and cell,
// then its options as cell*links. "1 01 003 003 043 045*1" is cell 43 at row 3, column 3, needing
// one link and having one candidate, 45, to which it can give one.
std::vector<std::string> openTexts(const PuzzleState& state, const SolverState& solver) {
    std::vector<std::string> texts;
    for (const OpenNodeEntry& entry : OpenNodeList(state, solver)) texts.push_back(entry.text());
    return texts;
}

// After two links only the 4-6 entry drops to 0, while its twin 6-4 keeps the 2 it started with.
// The room left must therefore be read through PairCapacity, which finds the first entry whichever
// end is named first.
TEST(PairListTest, EveryPairTwiceInVisitOrderAndOnlyTheFirstChanges) {
    PuzzleState state = puzzleFromLine(" 1, 7, 0;D;...2.2.,");
    SolverState solver;
    startSolve(state, solver);
    EXPECT_EQ(entryTexts(state), (std::vector<std::string>{"0040062", "0060042"}));

    PlaceLinks(state, solver, "test", 4, 6, 2);
    EXPECT_EQ(entryTexts(state), (std::vector<std::string>{"0040060", "0060042"}));
    EXPECT_EQ(PairCapacity(state, solver, 6, 4), 0);
}

// A fresh entry ends in 2 even beside a node that asks for 1. The pairs 2-5 and 4-5 are met first
// from the outer node, 5-6 and 5-8 first from the centre, because the nodes are visited in cell
// order.
TEST(PairListTest, ListFollowsNodesRowByRowAndTheirCandidatesInDirectionOrder) {
    // The centre's neighbours: left 4, right 6, up 2, down 8.
    PuzzleState state = puzzleFromLine(" 3, 3, 0;D;.1.,141,.1.,");
    SolverState solver;
    startSolve(state, solver);
    EXPECT_EQ(state.CandGrid(2, 2).text(), "004 006 002 008 ");
    EXPECT_EQ(entryTexts(state),
              (std::vector<std::string>{"0020052", "0040052", "0050042", "0050062", "0050022",
                                        "0050082", "0060052", "0080052"}));
}

struct ScanCase {
    const char* name;
    const char* line;
    int zeroCell;  // set to 0 before the list is built; 0 for none
    int cell;
    // The text of a candidate list: three digits and a space for each cell, and an empty string
    // when there is none.
    const char* candidates;
};

class CandidateScanTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(CandidateScanTest, CandidatesOfTheNode) {
    const ScanCase& tc = GetParam();
    PuzzleState state = puzzleFromLine(tc.line);
    // The 0 must be in NumGrid before startSolve, because the scans under test read the grid as it
    // stands when the lists are built.
    if (tc.zeroCell) state.NumGrid(state.rowOf(tc.zeroCell), state.colOf(tc.zeroCell)) = 0;
    SolverState solver;
    startSolve(state, solver);
    EXPECT_EQ(state.CandGrid(state.rowOf(tc.cell), state.colOf(tc.cell)).text(), tc.candidates);
}

// With cell 4 of "1..2..1" set to 0, the scan from 1 stops there and does not list it, so 7 stays
// out of sight too. In LeftBeforeUp cell 4 lists 3 before 2, which shows that direction sets the
// order and not the cell number.
INSTANTIATE_TEST_SUITE_P(
    Scans, CandidateScanTest,
    ::testing::Values(ScanCase{"OverEmptyCells", " 1, 7, 0;D;1.....1,", 0, 1, "007 "},
                      ScanCase{"NearestNodeOnly", " 1, 7, 0;D;1..2..1,", 0, 1, "004 "},
                      ScanCase{"SatisfiedNodeEndsTheScan", " 1, 7, 0;D;1..2..1,", 4, 1, ""},
                      ScanCase{"SatisfiedNodeIsNoCandidate", " 1, 7, 0;D;1..2..1,", 4, 7, ""},
                      ScanCase{"UpBeforeDownWhateverTheNumbers", " 3, 1, 0;D;1,2,1,", 0, 2,
                               "001 003 "},
                      ScanCase{"LeftBeforeUp", " 2, 2, 0;D;.2,22,", 0, 4, "003 002 "}),
    testing::RowName());

// The index the pair list builds, against plain scans of the grid, on random
// grids of nodes, cells holding 0 and empty cells, one solver state for all
// of them (larger and smaller grids in turn): the candidate lists, the
// entries, every cell's nearest stoppers, the nodes' neighbours and first
// entries, the crossings of the pair graph, and the lists a recomputation
// gives while no link is placed.
TEST(PairListTest, IndexMatchesPlainScansOfRandomGrids) {
    Random random(77);
    SolverState solver;
    for (int trial = 0; trial < 300; ++trial) {
        SCOPED_TRACE(trial);
        PuzzleState state;
        // Every third trial may reach 25 on a side, the others 9, so entries left over from a
        // larger grid would show up in a smaller one.
        state.PuzRows = 1 + random.below(trial % 3 == 0 ? 25 : 9);
        state.PuzCols = 1 + random.below(trial % 3 == 0 ? 25 : 9);
        NumberCells(state);
        const int emptyShare = 20 + random.below(70);
        for (int r = 1; r <= state.PuzRows; ++r)
            for (int c = 1; c <= state.PuzCols; ++c) {
                // Out of 100 picks, emptyShare give an empty cell (-1), the next 5 a cell holding
                // 0 and the rest a node of 1 to 8. The share is at most 89, so at least 6 picks in
                // 100 still make a node.
                const int pick = random.below(100);
                state.NumGrid(r, c) = pick < emptyShare       ? -1
                                      : pick < emptyShare + 5 ? 0
                                                              : 1 + random.below(8);
            }
        // Left, right, up, down: the same order as in cellStopper, nbr and pairEntry, which are
        // compared below by the same d.
        const int kRow[4] = {0, 0, -1, 1}, kCol[4] = {-1, 1, 0, 0};
        // The nearest cell holding 0 or more from (r, c) in direction d, or 0.
        auto stopperCell = [&](int r, int c, int d) {
            // The step comes before the first test, so a cell is never its own stopper. Cells are
            // numbered from 1, which leaves 0 free to mean that the scan ran off the grid.
            for (r += kRow[d], c += kCol[d]; state.inPuzzle(r, c); r += kRow[d], c += kCol[d])
                if (state.NumGrid(r, c) >= 0) return state.CellNum(r, c);
            return 0;
        };
        auto value = [&](int cell) { return state.NumGrid(state.rowOf(cell), state.colOf(cell)); };
        std::vector<LinkEntry> entries;
        std::vector<std::string> lists;
        for (int r = 1; r <= state.PuzRows; ++r)
            for (int c = 1; c <= state.PuzCols; ++c) {
                CandList list;
                // The test on the number sits in the loop condition so that empty cells and cells
                // holding 0 still push an empty list, which keeps lists in step with built.
                for (int d = 0; d < 4 && state.NumGrid(r, c) >= 1; ++d) {
                    const int other = stopperCell(r, c, d);
                    // A cell holding 0 ends the scan but gives neither a candidate nor an entry.
                    if (other == 0 || value(other) < 1) continue;
                    list.push(other);
                    entries.push_back({state.CellNum(r, c), other, KindNone});
                }
                lists.push_back(list.text());
            }
        // The lowest entry that joins a and b either way round, since that is the one whose
        // capacity changes; -1 when the two are no pair.
        auto firstEntry = [&](int a, int b) {
            for (size_t i = 0; i < entries.size(); ++i)
                if ((entries[i].a == a && entries[i].b == b) ||
                    (entries[i].a == b && entries[i].b == a))
                    return static_cast<int>(i);
            return -1;
        };

        // The entries are asserted, not just expected, because the checks below use positions in
        // the expected list as positions in SolLinks.
        BuildPairList(state, solver, FlagOff);
        ASSERT_EQ(state.SolLinks, entries);
        std::vector<std::string> built;
        for (int r = 1; r <= state.PuzRows; ++r)
            for (int c = 1; c <= state.PuzCols; ++c) built.push_back(state.CandGrid(r, c).text());
        ASSERT_EQ(built, lists);
        // Turns a node index into its cell, and -1 into 0, so that "nothing there" compares equal
        // to what stopperCell returns.
        auto cellOfNode = [&](int node) { return node < 0 ? 0 : solver.index.nodes[node].cell; };
        for (int cell = 1; cell <= state.CellCount; ++cell)
            for (int d = 0; d < 4; ++d)
                ASSERT_EQ(cellOfNode(solver.index.cellStopper[cell][d]),
                          stopperCell(state.rowOf(cell), state.colOf(cell), d))
                    << cell << " " << d;
        int nodes = 0;
        for (int cell = 1; cell <= state.CellCount; ++cell) {
            if (value(cell) < 0) {
                ASSERT_EQ(solver.index.nodeOfCell[cell], -1) << cell;
                continue;
            }
            // Nodes are numbered in cell order without gaps, and a cell holding 0 is numbered as
            // well; only empty cells have no node.
            ASSERT_EQ(solver.index.nodeOfCell[cell], nodes) << cell;
            const SolverNode& node = solver.index.nodes[nodes++];
            ASSERT_EQ(node.cell, cell);
            for (int d = 0; d < 4; ++d) {
                ASSERT_EQ(cellOfNode(node.nbr[d]), stopperCell(node.row, node.col, d));
                // A neighbour alone does not make an entry: if either end holds 0, firstEntry
                // finds nothing and -1 is expected. Both ends of a real pair must name the same
                // entry.
                const int expected =
                    node.nbr[d] < 0 ? -1 : firstEntry(cell, cellOfNode(node.nbr[d]));
                ASSERT_EQ(node.pairEntry[d], expected) << cell << " " << d;
            }
        }
        ASSERT_EQ(static_cast<int>(solver.index.nodes.size()), nodes);
        // The ends are passed in swapped order on purpose, as the lookup must not depend on it.
        for (const LinkEntry& e : entries)
            ASSERT_EQ(solver.index.pairs.find(state.SolLinks, e.b, e.a), firstEntry(e.a, e.b));

        // Crossings: a row pair and a column pair through the same empty
        // cell, cell by cell.
        solver.start.numbers = state.NumGrid;
        const PairGraph graph = BuildPairGraph(state, solver);
        // A missing stopper comes in as cell 0, which is in no entry, so it ends as -1 just like
        // two cells that are no pair.
        auto pairOf = [&](int a, int b) {
            const int entry = firstEntry(a, b);
            return entry < 0 ? -1 : graph.pairOfEntry[entry];
        };
        std::vector<std::pair<int, int>> crossings;
        for (int cell = 1; cell <= state.CellCount; ++cell) {
            if (value(cell) >= 0) continue;
            const int r = state.rowOf(cell), c = state.colOf(cell);
            const int across = pairOf(stopperCell(r, c, DirLeft), stopperCell(r, c, DirRight));
            const int down = pairOf(stopperCell(r, c, DirUp), stopperCell(r, c, DirDown));
            // A row and a column share one cell, so each crossing turns up once, and the list
            // follows the order of the empty cells.
            if (across >= 0 && down >= 0) crossings.push_back({across, down});
        }
        ASSERT_EQ(graph.crossings, crossings);

        // Copied before the recomputation, which works on the same solver state; a reference would
        // compare the result with itself.
        const std::vector<std::uint8_t> twos = solver.recompute.twoOptions;
        for (int r = 1; r <= state.PuzRows; ++r)
            for (int c = 1; c <= state.PuzCols; ++c) state.MarkGrid(r, c) = 0;
        RecomputeCandidates(state, solver);
        EXPECT_EQ(solver.recompute.twoOptions, twos);
        built.clear();
        for (int r = 1; r <= state.PuzRows; ++r)
            for (int c = 1; c <= state.PuzCols; ++c) built.push_back(state.CandGrid(r, c).text());
        EXPECT_EQ(built, lists);
    }
}

// PlaceLinks alone already empties both lists here, without a call to RecomputeCandidates, unlike
// a pair that has merely been filled.
TEST(PairListTest, VerticalLinkBlocksHorizontalPairAfterRecomputation) {
    // 4 and 6 see each other across cell 5, which the link 2-8 passes.
    PuzzleState state = puzzleFromLine(" 3, 3, 0;D;.2.,1.1,.2.,");
    SolverState solver;
    startSolve(state, solver);
    EXPECT_EQ(state.CandGrid(2, 1).text(), "006 ");

    PlaceLinks(state, solver, "test", 2, 8, 1);
    EXPECT_EQ(state.MarkGrid(2, 2), 'v');
    EXPECT_EQ(state.CandGrid(2, 1).text(), "");
    EXPECT_EQ(state.CandGrid(2, 3).text(), "");
    // The pair itself is still in the list with its full capacity.
    EXPECT_EQ(PairCapacity(state, solver, 4, 6), 2);

    state.MarkGrid(2, 2) = 'h';  // a mark along the row does not block it
    RecomputeCandidates(state, solver);
    EXPECT_EQ(state.CandGrid(2, 1).text(), "006 ");
}

// A lookup without an entry gives 0, and using such a pair returns false and changes nothing.
// Asking for 2 where 1 is left also returns false, but does use up what was left.
TEST(PairListTest, CapacityLookupAndUse) {
    PuzzleState state = puzzleFromLine(" 1, 5, 0;D;2.2.2,");
    SolverState solver;
    startSolve(state, solver);
    EXPECT_EQ(PairCapacity(state, solver, 3, 1), 2);
    EXPECT_EQ(PairCapacity(state, solver, 1, 5), 0);  // not neighbours: no entry
    EXPECT_EQ(PairCapacity(state, solver, 1, 2), 0);

    EXPECT_TRUE(UsePairCapacity(state, solver, 3, 1, 1));
    EXPECT_EQ(PairCapacity(state, solver, 1, 3), 1);
    EXPECT_FALSE(UsePairCapacity(state, solver, 1, 3, 2));  // one link more than fits
    EXPECT_EQ(PairCapacity(state, solver, 1, 3), 0);        // but never below 0
    EXPECT_FALSE(UsePairCapacity(state, solver, 1, 5, 1));
    EXPECT_EQ(PairCapacity(state, solver, 1, 5), 0);
    EXPECT_EQ(entryTexts(state),
              (std::vector<std::string>{"0010030", "0030012", "0030052", "0050032"}));
}

// Two of the three links fill the pair, so each node still needs 1 but has nowhere to go. After
// the recomputation both remain in the open list with 0 candidates, which is how a dead end shows
// there.
TEST(PlaceLinksTest, FilledPairStaysCandidateUntilNextRecomputation) {
    PuzzleState state = puzzleFromLine(" 1, 3, 0;D;3.3,");
    SolverState solver;
    startSolve(state, solver);
    PlaceLinks(state, solver, "test", 1, 3, 2);
    EXPECT_EQ(PairCapacity(state, solver, 1, 3), 0);
    EXPECT_EQ(state.NumGrid(1, 1), 1);
    EXPECT_EQ(state.CandGrid(1, 1).text(), "003 ");
    EXPECT_EQ(state.CandGrid(1, 3).text(), "001 ");

    RecomputeCandidates(state, solver);
    EXPECT_EQ(state.CandGrid(1, 1).text(), "");
    EXPECT_EQ(openTexts(state, solver),
              (std::vector<std::string>{"1 00 001 001 001 ", "1 00 001 003 003 "}));
}

// One link leaves room for one more, yet the options still offer 003*2 until the lists are
// rebuilt. Code that picks an option straight after a placement must allow for this.
TEST(PlaceLinksTest, FirstLinkStillOffersTwoUntilNextRecomputation) {
    PuzzleState state = puzzleFromLine(" 1, 3, 0;D;4.4,");
    SolverState solver;
    startSolve(state, solver);
    PlaceLinks(state, solver, "test", 1, 3, 1);
    EXPECT_EQ(openTexts(state, solver), (std::vector<std::string>{"3 01 001 001 001 003*1 003*2",
                                                                  "3 01 001 003 003 001*1 001*2"}));
    RecomputeCandidates(state, solver);
    EXPECT_EQ(openTexts(state, solver),
              (std::vector<std::string>{"3 01 001 001 001 003*1", "3 01 001 003 003 001*1"}));
}

TEST(PlaceLinksTest, UpdatesCountsMarksAndLinkedNeighbours) {
    PuzzleState state = puzzleFromLine(" 3, 4, 0;D;3..2,....,1...,");
    SolverState solver;
    startSolve(state, solver);
    solver.SolveProgress = 0;
    PlaceLinks(state, solver, "test", 1, 4, 2);
    PlaceLinks(state, solver, "test", 9, 1, 1);
    // Progress counts placements, not links: two calls that place three links give 2.
    EXPECT_EQ(solver.SolveProgress, 2);
    EXPECT_EQ(state.NumGrid(1, 1), 0);
    EXPECT_EQ(state.NumGrid(1, 4), 0);
    EXPECT_EQ(state.NumGrid(3, 1), 0);
    EXPECT_EQ(state.MarkGrid(1, 2), 'h');
    EXPECT_EQ(state.MarkGrid(1, 3), 'h');
    EXPECT_EQ(state.MarkGrid(1, 1), 0);  // ends stay unmarked
    EXPECT_EQ(state.MarkGrid(2, 1), 'v');
    // Cell 4 is named once although two links join it to 1.
    EXPECT_EQ(state.LinkedNbrs[1].text(), " 4, 9,");
    EXPECT_EQ(state.LinkedNbrs[4].text(), " 1,");
    EXPECT_EQ(state.LinkedNbrs[9].text(), " 1,");
    // The counts reach 0 exactly. Going below 0 is what makes a position dead.
    EXPECT_FALSE(solver.position.dead);
}

// 45 still offers 043*2 although 43 needs only 1: options are held to the node's own number and
// the pair's room, not to the neighbour's number.
TEST(OpenNodeListTest, EntryTextWithOptions) {
    // Row 3: 43 = 1, 45 = 3, 47 = 2; one link 45-47 leaves 45 needing 2.
    PuzzleState state = puzzleFromLine(
        " 3, 20, 0;D;....................,....................,..1.3.2.............,");
    SolverState solver;
    startSolve(state, solver);
    PlaceLinks(state, solver, "test", 45, 47, 1);
    RecomputeCandidates(state, solver);
    EXPECT_EQ(openTexts(state, solver),
              (std::vector<std::string>{"1 01 003 003 043 045*1", "1 01 003 007 047 045*1",
                                        "2 02 003 005 045 043*1 043*2 047*1"}));
    OpenNodeEntry head;
    ASSERT_TRUE(OpenNodeHead(state, solver, head));
    EXPECT_EQ(head.text(), "1 01 003 003 043 045*1");
}

// The 3 without candidates comes after the 2s with two each, because the remaining number is
// compared first. The three 2s tie on both counts and fall into order by row, then column: 13, 15,
// 25.
TEST(OpenNodeListTest, OrderIsRemainingThenCandidatesThenRowThenColumn) {
    // The 3 in the corner sees nothing; the others see two or three nodes.
    PuzzleState state = puzzleFromLine(" 5, 5, 0;D;3....,.....,..2.2,.....,..4.2,");
    SolverState solver;
    startSolve(state, solver);
    EXPECT_EQ(
        openTexts(state, solver),
        (std::vector<std::string>{"2 02 003 003 013 015*1 015*2 023*1 023*2",
                                  "2 02 003 005 015 013*1 013*2 025*1 025*2",
                                  "2 02 005 005 025 023*1 023*2 015*1 015*2", "3 00 001 001 001 ",
                                  "4 02 005 003 023 025*1 025*2 013*1 013*2"}));
}

// Both nodes are at 0 after the link, and a node at 0 is not open, whereas one that still needs
// links stays listed even without candidates.
TEST(OpenNodeListTest, EmptyWhenNoNodeIsOpen) {
    PuzzleState state = puzzleFromLine(" 1, 3, 0;D;1.1,");
    SolverState solver;
    startSolve(state, solver);
    PlaceLinks(state, solver, "test", 1, 3, 1);
    RecomputeCandidates(state, solver);
    OpenNodeEntry head;
    EXPECT_FALSE(OpenNodeHead(state, solver, head));
    EXPECT_TRUE(OpenNodeList(state, solver).empty());
}

}  // namespace
}  // namespace ketta
