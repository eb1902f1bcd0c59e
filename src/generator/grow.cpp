/*
 * Builds a random tree of nodes directly in the puzzle grids, together with the solution it stands
 * for. GrowTree clears the state, plants the start node and repeats GrowStep until count turns -1.
 * A step asks FindGrowTarget for a cell, lets GenPlaceLink draw the link, then fences the new node
 * in with BlockNeighbours. GrowNode and liveNodes carry the growth from one step to the next,
 * while the grids decide which cells are still open.
 */
#include "generator/grow.h"

#include <algorithm>

namespace ketta {

namespace {

struct Step {
    int dr;
    int dc;
};

// Growth looks up, down, left, right, in this order.
constexpr Step kGrowDirections[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

// Of several cells with random keys, the one whose (key, cell) is smallest:
// the head of an ascending list of such keys, without keeping the list.
struct RandomPick {
    long best = -1;
    int cell = 0;

    void offer(long key, int candidate) {
        if (best < 0 || key < best) {
            best = key;
            cell = candidate;
        }
    }
};

// Keeps the list sorted, which the binary search in removeNode relies on. Duplicates are not
// looked for; GrowStep passes in a cell that was free until then.
void addNode(std::vector<int>& nodes, int cell) {
    nodes.insert(std::lower_bound(nodes.begin(), nodes.end(), cell), cell);
}

void removeNode(std::vector<int>& nodes, int cell) {
    const auto at = std::lower_bound(nodes.begin(), nodes.end(), cell);
    if (at != nodes.end() && *at == cell) nodes.erase(at);
}

// A whole number from 1 to 50, the random part of a sort key.
int keyDraw(Random& random) {
    return random.below(50) + 1;
}

}  // namespace

int DiagonalNodeCount(const PuzzleState& state, int cell) {
    const int r = state.rowOf(cell), c = state.colOf(cell);
    int count = 0;
    for (int dr : {-1, 1})
        for (int dc : {-1, 1})
            if (state.inPuzzle(r + dr, c + dc) && state.NumGrid(r + dr, c + dc) > 0) ++count;
    return count;
}

// Overwrites without looking. No node is lost around a cell that was free, because placing a node
// forbids its neighbours, so a free cell has no node beside it.
void BlockNeighbours(PuzzleState& state, int cell) {
    const int r = state.rowOf(cell), c = state.colOf(cell);
    for (const Step& step : kGrowDirections)
        if (state.inPuzzle(r + step.dr, c + step.dc))
            state.NumGrid(r + step.dr, c + step.dc) = ForbiddenCell;
}

int GenPlaceLink(PuzzleState& state, int a, int b, int links) {
    const int ra = state.rowOf(a), ca = state.colOf(a);
    const int rb = state.rowOf(b), cb = state.colOf(b);
    if (ca == cb) {
        for (int r = std::min(ra, rb); r <= std::max(ra, rb); ++r) {
            const int k = state.CellNum(r, ca);
            // Both ends are skipped so that their marks stay 0; a mark on a node would keep
            // GrowStep from restarting there.
            if (k == a || k == b) continue;
            if (state.MarkGrid(r, ca) != 0) return 1;
            state.MarkGrid(r, ca) = 'v';
        }
    } else if (ra == rb) {
        for (int c = std::min(ca, cb); c <= std::max(ca, cb); ++c) {
            const int k = state.CellNum(ra, c);
            if (k == a || k == b) continue;
            if (state.MarkGrid(ra, c) != 0) return 1;
            state.MarkGrid(ra, c) = 'h';
        }
    }
    state.LinkedNbrs[a].add(b);
    state.LinkedNbrs[b].add(a);
    state.NumGrid(ra, ca) += links;
    state.NumGrid(rb, cb) += links;
    return 0;
}

int FindGrowTarget(PuzzleState& state, Random& random, int g) {
    const int r = state.rowOf(g), c = state.colOf(g);
    RandomPick pick;
    for (const Step& step : kGrowDirections) {
        // A link already leaves g this way, or crosses just beside it.
        if (state.MarkGrid(r + step.dr, c + step.dc) != 0) continue;
        for (int row = r + 2 * step.dr, col = c + 2 * step.dc; state.inPuzzle(row, col);
             row += step.dr, col += step.dc) {
            if (state.NumGrid(row, col) >= 1 || state.NumGrid(row, col) == ForbiddenCell ||
                state.MarkGrid(row, col) != 0)
                break;
            const int x = state.CellNum(row, col);
            // Diagonal nodes weigh most, then the draw, then the cell: 1 diagonal node, draw 7 and
            // cell 45 give 107045, which loses to 50012 from 0, 50 and 12. The ranking holds while
            // cell numbers stay below 1000.
            const long key = DiagonalNodeCount(state, x) * 100000L + keyDraw(random) * 1000L + x;
            pick.offer(key, x);
        }
    }
    return pick.cell;
}

void GrowStep(PuzzleState& state, GrowState& grow, Random& random, int& count, float target) {
    int g = grow.GrowNode;
    int fresh = 0;
    for (;;) {
        if (g == 0) {
            count = -1;
            return;
        }
        fresh = FindGrowTarget(state, random, g);
        if (fresh != 0) break;
        // g is exhausted: carry on from a random node that may still grow.
        state.MarkGrid(state.rowOf(g), state.colOf(g)) = 'X';
        removeNode(grow.liveNodes, g);
        RandomPick restart;
        // Each pass has taken one node off the list, so the search ends. One draw is made per node
        // in list order, so that order affects what a seed produces.
        for (int m : grow.liveNodes)
            if (state.NumGrid(state.RowOf[m], state.ColOf[m]) >= 1 &&
                state.MarkGrid(state.RowOf[m], state.ColOf[m]) == 0)
                restart.offer(keyDraw(random) * 1000L + m, m);
        g = restart.cell;
        grow.GrowNode = g;
    }
    // Draws 0 to 4 give a single link, 5 to 9 a double.
    const int links = random.below(10) > 4 ? 2 : 1;
    GenPlaceLink(state, g, fresh, links);  // the scan has seen the way free
    grow.GenNumbers(state.rowOf(g), state.colOf(g)) += links;
    grow.GenNumbers(state.rowOf(fresh), state.colOf(fresh)) += links;
    // GenPlaceLink has added the links to this cell's -1, so the 8 must come after it. It only
    // marks the cell as a node; the real number is in GenNumbers.
    state.NumGrid(state.rowOf(fresh), state.colOf(fresh)) = 8;
    BlockNeighbours(state, fresh);
    addNode(grow.liveNodes, fresh);
    ++count;
    if (count * 100.0 / state.CellCount >= target)
        count = -1;
    else
        grow.GrowNode = fresh;
}

void GrowTree(PuzzleState& state, GrowState& grow, Random& random, JobHooks& hooks) {
    for (int r = 1; r <= state.PuzRows; ++r) {
        for (int c = 1; c <= state.PuzCols; ++c) {
            state.NumGrid(r, c) = -1;
            state.OrigGrid(r, c) = -1;
            state.MarkGrid(r, c) = 0;
        }
    }
    grow.GenNumbers.fill(0);
    // A failed solve of an earlier attempt leaves its links here.
    for (auto& list : state.LinkedNbrs) list.clear();

    const int start = random.below(state.PuzRows) + 1;
    grow.GrowNode = start;
    grow.liveNodes.assign(1, start);
    state.NumGrid(state.rowOf(start), state.colOf(start)) = 8;
    BlockNeighbours(state, start);

    int count = 0;
    while (count != -1) {
        // The start node is not counted and no two nodes touch, so 100 percent is out of reach and
        // growth runs until no node can grow.
        GrowStep(state, grow, random, count, 100);
        hooks.letEventsRun();
    }
}

}  // namespace ketta
