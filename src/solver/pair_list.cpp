#include "solver/pair_list.h"

#include <algorithm>

namespace ketta {

namespace {

constexpr int kRowStep[4] = {0, 0, -1, 1};
constexpr int kColStep[4] = {-1, 1, 0, 0};

// The neighbour of (r, c) in direction d as the pair list sees it: the first
// cell beyond empty cells, when it holds more than 0. Crossing marks are not
// consulted. Returns its cell number, or 0.
int firstNeighbour(const PuzzleState& state, int r, int c, int d) {
    for (int rr = r + kRowStep[d], cc = c + kColStep[d]; state.inPuzzle(rr, cc);
         rr += kRowStep[d], cc += kColStep[d]) {
        const int value = state.NumGrid(rr, cc);
        if (value == 0) return 0;
        if (value > 0) return state.CellNum(rr, cc);
    }
    return 0;
}

// Every cell that stops a scan (value 0 or more) becomes an indexed node; each
// cell learns its nearest stopper in every direction.
void buildIndex(const PuzzleState& state, SolverState& solver) {
    // Only the cells of the last index hold a node index.
    for (const SolverNode& node : solver.nodes) solver.nodeOfCell[node.cell] = -1;
    solver.nodes.clear();
    for (int r = 1; r <= state.PuzRows; ++r) {
        for (int c = 1; c <= state.PuzCols; ++c) {
            if (state.NumGrid(r, c) < 0) continue;
            SolverNode node;
            node.cell = state.CellNum(r, c);
            node.row = r;
            node.col = c;
            solver.nodeOfCell[node.cell] = static_cast<int>(solver.nodes.size());
            solver.nodes.push_back(node);
        }
    }
    solver.cellStopper.assign(state.CellCount + 1, {{-1, -1, -1, -1}});
    auto sweep = [&](int d, int outerCount, int innerCount, bool forward, bool alongRow) {
        for (int i = 1; i <= outerCount; ++i) {
            int last = -1;
            for (int step = 0; step < innerCount; ++step) {
                const int j = forward ? step + 1 : innerCount - step;
                const int cell = alongRow ? state.CellNum(i, j) : state.CellNum(j, i);
                solver.cellStopper[cell][d] = last;
                if (solver.nodeOfCell[cell] >= 0) last = solver.nodeOfCell[cell];
            }
        }
    };
    sweep(DirLeft, state.PuzRows, state.PuzCols, true, true);
    sweep(DirRight, state.PuzRows, state.PuzCols, false, true);
    sweep(DirUp, state.PuzCols, state.PuzRows, true, false);
    sweep(DirDown, state.PuzCols, state.PuzRows, false, false);

    solver.pairs.rebuild(state.SolLinks);
    for (SolverNode& node : solver.nodes) {
        for (int d = 0; d < 4; ++d) {
            node.nbr[d] = solver.cellStopper[node.cell][d];
            node.pairEntry[d] = node.nbr[d] < 0 ? -1
                                                : solver.pairs.find(state.SolLinks, node.cell,
                                                                    solver.nodes[node.nbr[d]].cell);
        }
    }
    const size_t count = solver.nodes.size();
    solver.twoOptions.assign(count, 0);
    solver.dirtyFlag.assign(count, 0);
    solver.dirtyNodes.clear();
    solver.allDirty = true;
    solver.strayPlacement = false;
}

}  // namespace

void BuildPairList(PuzzleState& state, SolverState& solver, int draw,
                   const GuideLineFn& drawGuideLine) {
    for (int r = 1; r <= state.PuzRows; ++r)
        for (int c = 1; c <= state.PuzCols; ++c) state.CandGrid(r, c).clear();
    for (int r = 1; r <= state.PuzRows; ++r) {
        for (int c = 1; c <= state.PuzCols; ++c) {
            if (state.NumGrid(r, c) < 1) continue;
            CandList& list = state.CandGrid(r, c);
            for (int d = 0; d < 4; ++d) {
                const int neighbour = firstNeighbour(state, r, c, d);
                if (neighbour != 0) list.push(neighbour);
            }
        }
    }
    state.SolLinks.clear();
    for (int r = 1; r <= state.PuzRows; ++r) {
        for (int c = 1; c <= state.PuzCols; ++c) {
            if (state.NumGrid(r, c) <= 0) continue;
            const CandList& list = state.CandGrid(r, c);
            for (int i = 0; i < list.count; ++i)
                state.SolLinks.push_back({state.CellNum(r, c), list[i], KindNone});
        }
    }
    if (draw != FlagOff && drawGuideLine)
        for (const LinkEntry& entry : state.SolLinks) drawGuideLine(entry.a, entry.b);
    buildIndex(state, solver);
}

void BuildPairList(PuzzleState& state, int draw, const GuideLineFn& drawGuideLine) {
    SolverState solver;
    BuildPairList(state, solver, draw, drawGuideLine);
}

int PairCapacity(const PuzzleState& state, const SolverState& solver, int a, int b) {
    const int entry = solver.pairs.find(state.SolLinks, a, b);
    return entry < 0 ? 0 : state.SolLinks[entry].kind;
}

bool UsePairCapacity(PuzzleState& state, SolverState& solver, int a, int b, int n) {
    const int entry = solver.pairs.find(state.SolLinks, a, b);
    if (entry < 0) return false;
    const int old = state.SolLinks[entry].kind;
    state.SolLinks[entry].kind = std::max(0, old - n);
    MarkCellDirty(solver, a);
    MarkCellDirty(solver, b);
    return old >= n;
}

}  // namespace ketta
