#include "solver/pair_list.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace ketta {

namespace {

constexpr int kOpposite[4] = {DirRight, DirLeft, DirDown, DirUp};

// Every cell that stops a scan (value 0 or more) becomes an indexed node; each
// cell learns its nearest stopper in every direction. One sweep per row finds
// the nodes and the stoppers left and right, one per column those above and
// below; the candidate lists of the puzzle's cells are emptied on the way.
void buildIndex(PuzzleState& state, SolverState& solver) {
    // Only the cells of the last index hold a node index.
    for (const SolverNode& node : solver.nodes) solver.nodeOfCell[node.cell] = -1;
    solver.nodes.clear();
    solver.nodeCells.clear();
    solver.cellStopper.resize(state.CellCount + 1);
    solver.cellStopper[0] = {{-1, -1, -1, -1}};
    std::vector<std::array<int, 4>>& around = solver.cellStopper;
    const int* numbers = state.NumGrid.data();
    CandList* lists = state.CandGrid.data();
    for (int r = 1; r <= state.PuzRows; ++r) {
        const int rowStart = state.CellNum(r, 1), rowFlat = IntGrid::flatIndex(r, 1);
        int last = -1, lastCell = -1, runStart = rowStart;
        for (int c = 1; c <= state.PuzCols; ++c) {
            const int cell = rowStart + c - 1, flat = rowFlat + c - 1;
            lists[flat].clear();
            if (numbers[flat] < 0) continue;
            const int stopper = static_cast<int>(solver.nodes.size());
            SolverNode& node = solver.nodes.emplace_back();
            node.cell = cell;
            node.row = r;
            node.col = c;
            node.flat = flat;
            solver.nodeOfCell[cell] = stopper;
            solver.nodeCells.push_back(cell);
            for (int k = runStart; k != cell; ++k) {
                around[k][DirLeft] = last;
                around[k][DirRight] = stopper;
            }
            around[cell][DirLeft] = last;
            if (lastCell >= 0) around[lastCell][DirRight] = stopper;
            last = stopper;
            lastCell = cell;
            runStart = cell + 1;
        }
        for (int k = runStart, end = rowStart + state.PuzCols; k != end; ++k) {
            around[k][DirLeft] = last;
            around[k][DirRight] = -1;
        }
        if (lastCell >= 0) around[lastCell][DirRight] = -1;
    }
    const int step = state.PuzCols, end = state.CellCount + 1;
    for (int c = 1; c <= state.PuzCols; ++c) {
        int last = -1, lastCell = -1, runStart = c;
        for (int cell = c; cell < end; cell += step) {
            const int stopper = solver.nodeOfCell[cell];
            if (stopper < 0) continue;
            for (int k = runStart; k != cell; k += step) {
                around[k][DirUp] = last;
                around[k][DirDown] = stopper;
            }
            around[cell][DirUp] = last;
            if (lastCell >= 0) around[lastCell][DirDown] = stopper;
            last = stopper;
            lastCell = cell;
            runStart = cell + step;
        }
        for (int k = runStart; k < end; k += step) {
            around[k][DirUp] = last;
            around[k][DirDown] = -1;
        }
        if (lastCell >= 0) around[lastCell][DirDown] = -1;
    }
}

}  // namespace

void BuildPairList(PuzzleState& state, SolverState& solver, int draw,
                   const GuideLineFn& drawGuideLine) {
    buildIndex(state, solver);
    // A node's candidates are its nearest stoppers that hold more than 0, and
    // its entries follow them. A pair's first entry is the one of its node
    // visited first: a node's left and upper neighbours came before it.
    state.SolLinks.clear();
    solver.pairs.clear();
    const size_t count = solver.nodes.size();
    solver.twoOptions.assign(count, 0);
    const int* numbers = state.NumGrid.data();
    CandList* lists = state.CandGrid.data();
    for (int i = 0; i < static_cast<int>(count); ++i) {
        SolverNode& node = solver.nodes[i];
        const int value = numbers[node.flat];
        CandList& list = lists[node.flat];
        const std::array<int, 4>& stoppers = solver.cellStopper[node.cell];
        for (int d = 0; d < 4; ++d) {
            const int other = stoppers[d];
            node.nbr[d] = other;
            node.pairEntry[d] = -1;
            node.nbrFlat[d] = other < 0 ? 0 : solver.nodes[other].flat;
            if (other < 0 || value < 1) continue;
            const SolverNode& far = solver.nodes[other];
            if (numbers[far.flat] < 1) continue;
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
    UnsettleAll(solver);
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
