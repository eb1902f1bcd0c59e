#include "solver/pair_list.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace ketta {

namespace {

constexpr int kOpposite[4] = {DirRight, DirLeft, DirDown, DirUp};

// Every cell that stops a scan (value 0 or more) becomes an indexed node; each
// cell learns its nearest stopper in every direction. One sweep forward finds
// the nodes, their neighbours and every cell's stoppers to the left and above
// (keeping the last stopper of each column), one sweep backward the stoppers
// to the right and below; the candidate lists of the puzzle's cells are
// emptied on the way.
void buildIndex(PuzzleState& state, SolverState& solver) {
    // Only the cells of the last index hold a node index.
    for (const SolverNode& node : solver.index.nodes) solver.index.nodeOfCell[node.cell] = -1;
    solver.index.nodes.clear();
    solver.index.nodeCells.clear();
    solver.index.cellStopper.resize(state.CellCount + 1);
    std::array<int, 4>* const around = solver.index.cellStopper.data();
    around[0] = {{-1, -1, -1, -1}};
    const int* numbers = state.NumGrid.data();
    CandList* lists = state.CandGrid.data();
    const int rows = state.PuzRows, cols = state.PuzCols;
    std::array<int, MaxCols + 1> columnLast;
    std::fill_n(columnLast.begin(), std::max(0, std::min(cols, MaxCols)) + 1, -1);
    int* const nodeOfCell = solver.index.nodeOfCell.data();
    for (int r = 1, cell = 1; r <= rows; ++r) {
        const int rowFlat = IntGrid::flatIndex(r, 1);
        int last = -1;
        for (int c = 1; c <= cols; ++c, ++cell) {
            const int flat = rowFlat + c - 1;
            lists[flat].clear();
            std::array<int, 4>& stoppers = around[cell];
            int& above = columnLast[c];
            stoppers[DirLeft] = last;
            stoppers[DirUp] = above;
            if (numbers[flat] < 0) continue;
            const int index = static_cast<int>(solver.index.nodes.size());
            SolverNode& node = solver.index.nodes.emplace_back();
            node.cell = cell;
            node.row = r;
            node.col = c;
            node.flat = flat;
            node.nbr[DirLeft] = last;
            node.nbr[DirUp] = above;
            if (last >= 0) {
                SolverNode& left = solver.index.nodes[last];
                left.nbr[DirRight] = index;
                left.nbrFlat[DirRight] = flat;
                node.nbrFlat[DirLeft] = left.flat;
            }
            if (above >= 0) {
                SolverNode& up = solver.index.nodes[above];
                up.nbr[DirDown] = index;
                up.nbrFlat[DirDown] = flat;
                node.nbrFlat[DirUp] = up.flat;
            }
            nodeOfCell[cell] = index;
            solver.index.nodeCells.push_back(cell);
            last = above = index;
        }
    }
    std::fill_n(columnLast.begin(), std::max(0, std::min(cols, MaxCols)) + 1, -1);
    for (int r = rows, cell = state.CellCount; r >= 1; --r) {
        int next = -1;
        for (int c = cols; c >= 1; --c, --cell) {
            std::array<int, 4>& stoppers = around[cell];
            int& below = columnLast[c];
            stoppers[DirRight] = next;
            stoppers[DirDown] = below;
            const int index = nodeOfCell[cell];
            if (index >= 0) next = below = index;
        }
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
    solver.index.pairs.clear();
    const size_t count = solver.index.nodes.size();
    solver.recompute.twoOptions.assign(count, 0);
    const int* numbers = state.NumGrid.data();
    CandList* lists = state.CandGrid.data();
    for (int i = 0; i < static_cast<int>(count); ++i) {
        SolverNode& node = solver.index.nodes[i];
        const int value = numbers[node.flat];
        if (value < 1) continue;
        CandList& list = lists[node.flat];
        for (int d = 0; d < 4; ++d) {
            const int other = node.nbr[d];
            if (other < 0 || numbers[node.nbrFlat[d]] < 1) continue;
            const int farCell = solver.index.nodes[other].cell;
            list.push(farCell);
            const int entry = static_cast<int>(state.SolLinks.size());
            state.SolLinks.push_back({node.cell, farCell, KindNone});
            if (other < i) {
                node.pairEntry[d] = solver.index.nodes[other].pairEntry[kOpposite[d]];
            } else {
                node.pairEntry[d] = entry;
                solver.index.pairs.add(node.cell, farCell, entry);
            }
        }
        // As RecomputeCandidates gives them while every pair can take two.
        if (value >= 2)
            solver.recompute.twoOptions[i] = static_cast<std::uint8_t>((1 << list.count) - 1);
    }
    if (draw != FlagOff && drawGuideLine)
        for (const LinkEntry& entry : state.SolLinks) drawGuideLine(entry.a, entry.b);
    solver.recompute.dirtyFlag.assign(count, 0);
    UnsettleAll(solver);
    solver.recompute.dirtyNodes.clear();
    solver.recompute.allDirty = true;
    solver.recompute.turnBuilds = false;
    solver.position.strayPlacement = false;
}

void BuildPairList(PuzzleState& state, int draw, const GuideLineFn& drawGuideLine) {
    SolverState solver;
    BuildPairList(state, solver, draw, drawGuideLine);
}

bool UsePairCapacity(PuzzleState& state, SolverState& solver, int a, int b, int n) {
    const int entry = solver.index.pairs.find(state.SolLinks, a, b);
    // Not a placement: lists read before the next recomputation are the
    // ones stored.
    solver.recompute.turnBuilds = false;
    return entry >= 0 && LowerPairCapacity(state, solver, entry, a, b, n);
}

}  // namespace ketta
