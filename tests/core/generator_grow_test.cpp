/*
 * Tests how the generator grows a tree of nodes, first whole trees from GrowTree and then the
 * parts that block cells, place links and choose the next cell. Grids start with -1 in every
 * puzzle cell, and while growing a node holds 8 plus its links in NumGrid, with its final number
 * kept apart in GenNumbers. MarkGrid carries 'h' and 'v' for link cells and 'X' for exhausted
 * nodes. treeFault rebuilds the tree from these grids and the neighbour lists, and returns the
 * first contradiction as text or an empty string.
 */
#include <gtest/gtest.h>

#include <queue>
#include <set>
#include <string>
#include <vector>

#include "generator/generator.h"
#include "generator/grow.h"
#include "generator_fixtures.h"
#include "puzzle/job_hooks.h"
#include "row_name.h"

namespace ketta {
namespace {

PuzzleState emptyGrid(int rows, int cols) {
    PuzzleState state = testing::sizedPuzzle(rows, cols);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c) state.NumGrid(r, c) = -1;
    return state;
}

// Places a growing node (8 plus links) with its forbidden neighbours.
void putNode(PuzzleState& state, int row, int col) {
    // The 8 marks a node that has no links yet. Blocking the cells around it keeps later nodes
    // from touching it, though links may still pass through those cells.
    state.NumGrid(row, col) = 8;
    BlockNeighbours(state, state.CellNum(row, col));
}

std::string at(int row, int col) {
    return "(" + std::to_string(row) + "," + std::to_string(col) + ")";
}

// Everything a grown tree must be, checked from the grids alone: nodes with 1
// to 8 ends and none side by side, links along free straight lines that cross
// nothing, at most one link per direction, one connected tree, and every node
// exhausted with no free cell left in line with it.
std::string treeFault(const PuzzleState& s, const GrowState& grow) {
    std::vector<int> nodes;
    // Counts each link cell once however many links use it; compared with interior further down,
    // this exposes shared cells.
    int markedCells = 0;
    for (int r = 1; r <= s.PuzRows; ++r) {
        for (int c = 1; c <= s.PuzCols; ++c) {
            const int number = grow.GenNumbers(r, c);
            const char mark = s.MarkGrid(r, c);
            if (mark == 'h' || mark == 'v') ++markedCells;
            // A zero in GenNumbers means no node, so NumGrid may then hold only values below 1,
            // such as -1 or a forbidden cell.
            if (number == 0) {
                if (s.NumGrid(r, c) >= 1) return "node without links at " + at(r, c);
                continue;
            }
            nodes.push_back(s.CellNum(r, c));
            if (number > 8) return "number above 8 at " + at(r, c);
            // A new node's NumGrid is set to 8 after the link from its parent.
            if (s.NumGrid(r, c) < 8 || s.NumGrid(r, c) > 8 + number)
                return "NumGrid disagrees at " + at(r, c);
            if (mark != 'X') return "node not exhausted at " + at(r, c);
            if (grow.GenNumbers(r + 1, c) > 0 || grow.GenNumbers(r, c + 1) > 0)
                return "nodes side by side at " + at(r, c);
        }
    }
    // edges counts each link once, while interior sums the cells between the two ends of each
    // link.
    int edges = 0, interior = 0;
    for (int a : nodes) {
        const int ra = s.RowOf[a], ca = s.ColOf[a];
        const NeighbourList& list = s.LinkedNbrs[a];
        std::set<std::pair<int, int>> directions;
        for (int i = 0; i < list.count; ++i) {
            const int b = list.items[i];
            const int rb = s.RowOf[b], cb = s.ColOf[b];
            if (!s.LinkedNbrs[b].contains(a)) return "one-sided link at " + at(ra, ca);
            // Must come before the walk below: with both row and column different, dr and dc would
            // step diagonally and might miss the other end.
            if (ra != rb && ca != cb) return "link not in line at " + at(ra, ca);
            // Each difference of comparisons gives a sign: from row 5 to row 2 it is 0 - 1 = -1,
            // and equal rows give 0.
            const int dr = (rb > ra) - (rb < ra), dc = (cb > ca) - (cb < ca);
            if (!directions.insert({dr, dc}).second) return "two links one way at " + at(ra, ca);
            int steps = 0;
            for (int r = ra + dr, c = ca + dc; r != rb || c != cb; r += dr, c += dc, ++steps)
                if (s.MarkGrid(r, c) != (dr != 0 ? 'v' : 'h'))
                    return "link cell not marked at " + at(r, c);
            if (steps < 1) return "link between neighbours at " + at(ra, ca);
            // Every link appears in the lists of both its nodes, so only the end with the lower
            // cell number counts it.
            if (a < b) {
                ++edges;
                interior += steps;
            }
        }
        // A link is single or double, so a node with three links must have a number from 3 to 6.
        const int number = grow.GenNumbers(ra, ca);
        if (number < list.count || number > 2 * list.count)
            return "number does not match links at " + at(ra, ca);
        // Exhausted: no direction still offers a free cell for a new node.
        for (auto [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            // A new node can stand no nearer than two cells away, because the link needs a cell
            // between. A mark in that cell, or a puzzle edge before the second one, closes the
            // direction.
            if (s.MarkGrid(ra + dr, ca + dc) != 0 || !s.inPuzzle(ra + 2 * dr, ca + 2 * dc))
                continue;
            const int x = s.NumGrid(ra + 2 * dr, ca + 2 * dc);
            if (x == -1 && s.MarkGrid(ra + 2 * dr, ca + 2 * dc) == 0)
                return "free cell left in line with " + at(ra, ca);
        }
    }
    // Links (2,2)-(2,6) and (1,4)-(5,4) would have 3 + 3 interior cells but only five marked ones,
    // as they share (2,4). A mark that belongs to no link upsets the equality the other way.
    if (interior != markedCells) return "links cross";
    // The cast makes an empty grid compare 0 with -1 and return here, so nodes.front() below is
    // not reached without nodes.
    if (edges != static_cast<int>(nodes.size()) - 1) return "links do not form a tree";
    // The edge count alone would accept a loop beside a separate piece. Reaching every node from
    // the first one as well proves a single tree.
    std::set<int> seen{nodes.front()};
    std::queue<int> todo;
    todo.push(nodes.front());
    while (!todo.empty()) {
        const NeighbourList& list = s.LinkedNbrs[todo.front()];
        todo.pop();
        for (int i = 0; i < list.count; ++i)
            if (seen.insert(list.items[i]).second) todo.push(list.items[i]);
    }
    if (seen.size() != nodes.size()) return "tree not connected";
    return "";
}

struct Size {
    int rows;
    int cols;
};

void PrintTo(const Size& s, std::ostream* out) {
    *out << s.rows << "x" << s.cols;
}

class GrowTreeTest : public ::testing::TestWithParam<Size> {};

TEST_P(GrowTreeTest, GrowsAValidExhaustedTree) {
    const Size size = GetParam();
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        PuzzleState state = emptyGrid(size.rows, size.cols);
        GrowState grow;
        Random random(seed);
        JobHooks hooks;
        GrowTree(state, grow, random, hooks);
        ASSERT_EQ(treeFault(state, grow), "") << "seed " << seed;
        EXPECT_EQ(grow.GrowNode, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, GrowTreeTest,
                         ::testing::Values(Size{7, 7}, Size{7, 12}, Size{12, 7}, Size{15, 15},
                                           Size{25, 8}, Size{25, 25}),
                         testing::SizeName());

TEST(GrowTreeTest, StartsInTheFirstCellNumbersAndRepeatsWithTheSeed) {
    JobHooks hooks;
    std::set<std::string> shapes;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        // Each run needs its own grid and its own Random, because growing changes both; only the
        // seed is shared.
        PuzzleState first = emptyGrid(10, 8), second = emptyGrid(10, 8);
        GrowState growFirst, growSecond;
        Random a(seed), b(seed);
        GrowTree(first, growFirst, a, hooks);
        GrowTree(second, growSecond, b, hooks);
        EXPECT_TRUE(growFirst.GenNumbers == growSecond.GenNumbers);
        EXPECT_TRUE(first.MarkGrid == second.MarkGrid);
        // Writes the numbers in cell order as one text, so that a set can count how many different
        // trees the six seeds give.
        std::string shape;
        for (int k = 1; k <= first.CellCount; ++k)
            shape += std::to_string(growFirst.GenNumbers(first.RowOf[k], first.ColOf[k]));
        shapes.insert(shape);
        // The start node is one of cells 1..PuzRows, which for 10 x 8 reach
        // into row 2; at least one of them is a node.
        bool startFound = false;
        for (int k = 1; k <= 10; ++k)
            if (growFirst.GenNumbers(first.RowOf[k], first.ColOf[k]) > 0) startFound = true;
        EXPECT_TRUE(startFound);
    }
    EXPECT_EQ(shapes.size(), 6u);
}

TEST(GrowTreeTest, LetsEventsRunAfterEveryStep) {
    PuzzleState state = emptyGrid(9, 9);
    testing::RecordingHooks hooks(state);
    GrowState grow;
    Random random(3);
    GrowTree(state, grow, random, hooks);
    int nodes = 0;
    for (int k = 1; k <= state.CellCount; ++k)
        if (grow.GenNumbers(state.RowOf[k], state.ColOf[k]) > 0) ++nodes;
    // One step per node after the start node, and the last step that ends growth.
    EXPECT_EQ(hooks.events, nodes);
}

TEST(GrowPartsTest, DiagonalNodeCountSeesOnlyNodesInsideThePuzzle) {
    PuzzleState state = emptyGrid(7, 7);
    // Of the four cells diagonal to (2,3), the 9 and the 3 are nodes, while the -1 at (1,4) and
    // the forbidden cell are not. For (1,1), the 5 at (0,0) must be ignored.
    state.NumGrid(1, 2) = 9;
    state.NumGrid(3, 2) = 3;
    state.NumGrid(3, 4) = ForbiddenCell;
    state.NumGrid(2, 1) = 5;  // beside, not diagonal
    state.NumGrid(0, 0) = 5;  // outside
    EXPECT_EQ(DiagonalNodeCount(state, state.CellNum(2, 3)), 2);
    EXPECT_EQ(DiagonalNodeCount(state, state.CellNum(1, 1)), 0);
}

TEST(GrowPartsTest, BlockNeighboursStaysInsideThePuzzle) {
    PuzzleState state = emptyGrid(7, 7);
    // The top right corner has only two neighbours inside, to the left and below. The diagonal
    // cell (2,6) must stay free.
    BlockNeighbours(state, state.CellNum(1, 7));
    EXPECT_EQ(state.NumGrid(1, 6), ForbiddenCell);
    EXPECT_EQ(state.NumGrid(2, 7), ForbiddenCell);
    EXPECT_NE(state.NumGrid(0, 7), ForbiddenCell);
    EXPECT_EQ(state.NumGrid(1, 8), 0);  // the unused board part
    EXPECT_EQ(state.NumGrid(2, 6), -1);
}

TEST(GrowPartsTest, GenPlaceLinkMarksJoinsAndCounts) {
    PuzzleState state = emptyGrid(7, 7);
    putNode(state, 2, 2);
    putNode(state, 2, 6);
    putNode(state, 5, 4);
    const int a = state.CellNum(2, 2), b = state.CellNum(2, 6);
    // The ends are given right to left, yet the cells between them are marked all the same. The
    // double link raises both ends from 8 to 10 and leaves their own marks alone.
    EXPECT_EQ(GenPlaceLink(state, b, a, 2), 0);
    for (int c = 3; c <= 5; ++c) EXPECT_EQ(state.MarkGrid(2, c), 'h') << c;
    EXPECT_EQ(state.MarkGrid(2, 2), 0);
    EXPECT_EQ(state.MarkGrid(2, 6), 0);
    EXPECT_EQ(state.NumGrid(2, 2), 10);
    EXPECT_EQ(state.NumGrid(2, 6), 10);
    EXPECT_TRUE(state.LinkedNbrs[a].contains(b));
    EXPECT_TRUE(state.LinkedNbrs[b].contains(a));
    // A column link through the row link's cells is refused.
    putNode(state, 1, 4);
    // The return value 1 means refused, and the 8 still at (5,4) shows that a refused link adds
    // nothing to that end.
    EXPECT_EQ(GenPlaceLink(state, state.CellNum(1, 4), state.CellNum(5, 4), 1), 1);
    EXPECT_EQ(state.NumGrid(5, 4), 8);
}

TEST(GrowPartsTest, FindGrowTargetScansFreeCellsInLine) {
    PuzzleState state = emptyGrid(7, 7);
    putNode(state, 4, 4);
    const int g = state.CellNum(4, 4);
    state.MarkGrid(3, 4) = 'h';           // up: a crossing right beside g
    state.NumGrid(6, 4) = ForbiddenCell;  // down: stops at once
    putNode(state, 4, 1);                 // left: (4,2) is forbidden now
    state.MarkGrid(4, 7) = 'v';           // right: only (4,6) is free
    Random random(11);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(FindGrowTarget(state, random, g), state.CellNum(4, 6));
    // Now the cell right beside g is crossed as well, so the free (4,6) cannot be reached and the
    // result is 0 for no target.
    state.MarkGrid(4, 5) = 'v';
    EXPECT_EQ(FindGrowTarget(state, random, g), 0);
}

TEST(GrowPartsTest, FindGrowTargetPrefersFewestDiagonalNodes) {
    PuzzleState state = emptyGrid(7, 7);
    putNode(state, 1, 1);
    // Set without blocking its neighbours, since a forbidden (1,4) would no longer be a candidate.
    state.NumGrid(2, 4) = 3;  // diagonal to (1,3) and (1,5)
    Random random(5);
    std::set<int> chosen;
    // Repeated draws are needed because ties are broken at random. The set must end up with all
    // eight tied cells and neither of the two that have a diagonal node.
    for (int i = 0; i < 200; ++i) chosen.insert(FindGrowTarget(state, random, state.CellNum(1, 1)));
    // Right: (1,3) and (1,5) have a diagonal node, (1,4), (1,6) and (1,7) none;
    // down: rows 3..7, none.
    std::set<int> expected{state.CellNum(1, 4), state.CellNum(1, 6), state.CellNum(1, 7)};
    for (int r = 3; r <= 7; ++r) expected.insert(state.CellNum(r, 1));
    EXPECT_EQ(chosen, expected);
}

}  // namespace
}  // namespace ketta
