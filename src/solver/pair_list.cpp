#include "solver/pair_list.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace ketta {

namespace {

constexpr int kOpposite[4] = {DirRight, DirLeft, DirDown, DirUp};

// Every cell that stops a scan (value 0 or more) becomes an indexed node; each
// cell learns its nearest stopper in every direction, from one sweep per row
// and one per column.
void buildIndex(const PuzzleState& state, SolverState& solver) {
    // Only the cells of the last index hold a node index.
    for (const SolverNode& node : solver.nodes) solver.nodeOfCell[node.cell] = -1;
    solver.nodes.clear();
    solver.nodeCells.clear();
    for (int r = 1; r <= state.PuzRows; ++r) {
        for (int c = 1; c <= state.PuzCols; ++c) {
            if (state.NumGrid(r, c) < 0) continue;
            SolverNode node;
            node.cell = state.CellNum(r, c);
            node.row = r;
            node.col = c;
            node.flat = IntGrid::flatIndex(r, c);
            solver.nodeOfCell[node.cell] = static_cast<int>(solver.nodes.size());
            solver.nodes.push_back(node);
            solver.nodeCells.push_back(node.cell);
        }
    }
    solver.cellStopper.resize(state.CellCount + 1);
    solver.cellStopper[0] = {{-1, -1, -1, -1}};
    // The count cells from first on, step cell numbers apart, with their
    // nearest stoppers before and after; a stopper's own point past it.
    std::vector<std::array<int, 4>>& around = solver.cellStopper;
    auto sweep = [&](int first, int count, int step, int before, int after) {
        const int end = first + count * step;
        int last = -1, lastCell = -1, runStart = first;
        for (int cell = first; cell != end; cell += step) {
            const int stopper = solver.nodeOfCell[cell];
            if (stopper < 0) continue;
            for (int k = runStart; k != cell; k += step) {
                around[k][before] = last;
                around[k][after] = stopper;
            }
            around[cell][before] = last;
            if (lastCell >= 0) around[lastCell][after] = stopper;
            last = stopper;
            lastCell = cell;
            runStart = cell + step;
        }
        for (int k = runStart; k != end; k += step) {
            around[k][before] = last;
            around[k][after] = -1;
        }
        if (lastCell >= 0) around[lastCell][after] = -1;
    };
    for (int r = 1; r <= state.PuzRows; ++r)
        sweep(state.CellNum(r, 1), state.PuzCols, 1, DirLeft, DirRight);
    for (int c = 1; c <= state.PuzCols; ++c)
        sweep(state.CellNum(1, c), state.PuzRows, state.PuzCols, DirUp, DirDown);
}

}  // namespace

void BuildPairList(PuzzleState& state, SolverState& solver, int draw,
                   const GuideLineFn& drawGuideLine) {
    for (int r = 1; r <= state.PuzRows; ++r)
        for (int c = 1; c <= state.PuzCols; ++c) state.CandGrid(r, c).clear();
    buildIndex(state, solver);
    // A node's candidates are its nearest stoppers that hold more than 0, and
    // its entries follow them. A pair's first entry is the one of its node
    // visited first: a node's left and upper neighbours came before it.
    state.SolLinks.clear();
    solver.pairs.clear();
    const size_t count = solver.nodes.size();
    solver.twoOptions.assign(count, 0);
    for (int i = 0; i < static_cast<int>(count); ++i) {
        SolverNode& node = solver.nodes[i];
        const int value = state.NumGrid(node.row, node.col);
        CandList& list = state.CandGrid(node.row, node.col);
        for (int d = 0; d < 4; ++d) {
            const int other = solver.cellStopper[node.cell][d];
            node.nbr[d] = other;
            node.pairEntry[d] = -1;
            node.nbrFlat[d] = other < 0 ? 0 : solver.nodes[other].flat;
            if (other < 0 || value < 1) continue;
            const SolverNode& far = solver.nodes[other];
            if (state.NumGrid(far.row, far.col) < 1) continue;
            list.push(far.cell);
            const int entry = static_cast<int>(state.SolLinks.size());
            state.SolLinks.push_back({node.cell, far.cell, KindNone});
            if (other < i) {
                node.pairEntry[d] = far.pairEntry[kOpposite[d]];
            } else {
                node.pairEntry[d] = entry;
                solver.pairs.add(node.cell, far.cell, entry);
            }
        }
        // As RecomputeCandidates gives them while every pair can take two.
        if (value >= 2) solver.twoOptions[i] = static_cast<std::uint8_t>((1 << list.count) - 1);
    }
    if (draw != FlagOff && drawGuideLine)
        for (const LinkEntry& entry : state.SolLinks) drawGuideLine(entry.a, entry.b);
    solver.dirtyFlag.assign(count, 0);
    solver.dirtyNodes.clear();
    solver.allDirty = true;
    solver.strayPlacement = false;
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
