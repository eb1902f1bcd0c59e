#include "solver/link_placement.h"

#include <algorithm>

#include "solver/pair_list.h"

namespace ketta {

namespace {

// Flat grid steps and the mark that stops a scan, per direction: a row scan
// stops at "v", a column scan at "h".
constexpr int kStep[4] = {-1, 1, -MarginGrid<char>::RowStride, MarginGrid<char>::RowStride};
constexpr char kCrossing[4] = {'v', 'v', 'h', 'h'};

// A link along the scan would cross a placed link somewhere between the node
// at `from` and the one at `to` (flat grid places).
bool crossed(const char* marks, int from, int to, int d) {
    const int step = kStep[d];
    const char letter = kCrossing[d];
    for (int k = from + step; k != to; k += step)
        if (marks[k] == letter) return true;
    return false;
}

// Rebuilds the candidate lists of the nodes nodeAt(0) .. nodeAt(count - 1);
// one loop for all of them keeps its working values at hand.
template <class NodeAt>
void refreshNodes(PuzzleState& state, SolverState& solver, int count, NodeAt nodeAt) {
    CandList* lists = state.CandGrid.data();
    const int* numbers = state.NumGrid.data();
    const char* marks = state.MarkGrid.data();
    const LinkEntry* links = state.SolLinks.data();
    const SolverNode* nodes = solver.nodes.data();
    const int* cells = solver.nodeCells.data();
    std::uint8_t* twoOptions = solver.twoOptions.data();
    for (int i = 0; i < count; ++i) {
        const int index = nodeAt(i);
        const SolverNode& node = nodes[index];
        CandList& list = lists[node.flat];
        list.clear();
        std::uint8_t twos = 0;
        const int remaining = numbers[node.flat];
        if (remaining < 1) {
            twoOptions[index] = 0;
            continue;
        }
        // The cheap tests first: the walk over the cells between comes last.
        // A direction without a stopper has no pair entry either.
        for (int d = 0; d < 4; ++d) {
            const int entry = node.pairEntry[d];
            if (entry < 0) continue;
            const int capacity = links[entry].kind;
            if (capacity == 0) continue;
            const int far = node.nbrFlat[d];
            if (numbers[far] <= 0) continue;
            if (crossed(marks, node.flat, far, d)) continue;
            if (remaining >= 2 && capacity == 2) twos |= static_cast<std::uint8_t>(1 << list.count);
            list.push(cells[node.nbr[d]]);
        }
        twoOptions[index] = twos;
    }
}

void markCells(PuzzleState& state, SolverState& solver, int a, int b) {
    const int ra = state.rowOf(a), ca = state.colOf(a);
    const int rb = state.rowOf(b), cb = state.colOf(b);
    if (ra == 0 || rb == 0) return;
    // Only the cells strictly between the ends are marked.
    auto mark = [&](int r, int c, char letter) {
        char& m = state.MarkGrid(r, c);
        if (m == letter) return;
        m = letter;
        MarkAroundDirty(solver, state.CellNum(r, c));
    };
    if (ra == rb)
        for (int c = std::min(ca, cb) + 1; c < std::max(ca, cb); ++c) mark(ra, c, 'h');
    else if (ca == cb)
        for (int r = std::min(ra, rb) + 1; r < std::max(ra, rb); ++r) mark(r, ca, 'v');
}

// One end of a placement: its count drops, its linked neighbours grow.
void linkEnd(PuzzleState& state, SolverState& solver, int cell, int other, int n) {
    const int index = cell >= 0 && cell <= MaxCells ? solver.nodeOfCell[cell] : -1;
    if (index >= 0) {
        const SolverNode& node = solver.nodes[index];
        int& count = state.NumGrid.data()[node.flat];
        count -= n;
        if (count < 0) solver.deadPosition = true;
        state.LinkedNbrs[cell].add(other);
        MarkNodeDirty(solver, index);
        // Its neighbours list it for as long as it needs link ends, and their
        // rules read its count.
        if (count <= 0) {
            for (const int stopper : node.nbr) MarkNodeDirty(solver, stopper);
        } else {
            for (const int stopper : node.nbr)
                if (stopper >= 0) solver.settled[stopper] = 0;
        }
        return;
    }
    const int r = state.rowOf(cell), c = state.colOf(cell);
    if (r == 0) {
        solver.deadPosition = true;
        return;
    }
    state.NumGrid(r, c) -= n;
    if (state.NumGrid(r, c) < 0) solver.deadPosition = true;
    state.LinkedNbrs[cell].add(other);
    solver.strayPlacement = true;
    if (state.NumGrid(r, c) <= 0) MarkAroundDirty(solver, cell);
}

// Fills entry in place, so its options keep the room of earlier entries.
void fillEntry(const PuzzleState& state, const SolverState& solver, int index,
               OpenNodeEntry& entry) {
    const SolverNode& node = solver.nodes[index];
    const CandList& list = state.CandGrid(node.row, node.col);
    entry.options.clear();
    entry.remaining = state.NumGrid(node.row, node.col);
    entry.candidates = list.count;
    entry.row = node.row;
    entry.col = node.col;
    entry.cell = node.cell;
    for (int i = 0; i < list.count; ++i) {
        entry.options.push_back({list[i], 1});
        if (solver.twoOptions[index] & (1 << i)) entry.options.push_back({list[i], 2});
    }
}

}  // namespace

void RecomputeCandidates(PuzzleState& state, SolverState& solver) {
    solver.allDirty = true;
    RefreshCandidates(state, solver);
}

void RefreshCandidates(PuzzleState& state, SolverState& solver) {
    if (solver.allDirty) {
        UnsettleAll(solver);
        refreshNodes(state, solver, static_cast<int>(solver.nodes.size()), [](int i) { return i; });
        solver.allDirty = false;
    } else {
        const int* dirty = solver.dirtyNodes.data();
        refreshNodes(state, solver, static_cast<int>(solver.dirtyNodes.size()),
                     [dirty](int i) { return dirty[i]; });
    }
    for (int node : solver.dirtyNodes) solver.dirtyFlag[node] = 0;
    solver.dirtyNodes.clear();
}

void PlaceLinks(PuzzleState& state, SolverState& solver, const std::string& label, int a, int b,
                int n) {
    if (solver.trace) solver.trace(label, a, b, n);
    linkEnd(state, solver, a, b, n);
    linkEnd(state, solver, b, a, n);
    markCells(state, solver, a, b);
    RefreshCandidates(state, solver);
    ++solver.SolveProgress;
    if (!UsePairCapacity(state, solver, a, b, n)) solver.deadPosition = true;
}

std::vector<OpenNodeEntry> OpenNodeList(const PuzzleState& state, const SolverState& solver) {
    std::vector<OpenNodeEntry> list;
    for (int i = 0; i < static_cast<int>(solver.nodes.size()); ++i) {
        const SolverNode& node = solver.nodes[i];
        if (state.NumGrid(node.row, node.col) <= 0) continue;
        fillEntry(state, solver, i, list.emplace_back());
    }
    std::sort(list.begin(), list.end());
    return list;
}

bool OpenNodeHead(const PuzzleState& state, const SolverState& solver, OpenNodeEntry& head) {
    int best = -1;
    int bestRemaining = 0, bestCandidates = 0;
    // Nodes are visited row by row, so the first of equal keys is the topmost, leftmost.
    for (int i = 0; i < static_cast<int>(solver.nodes.size()); ++i) {
        const SolverNode& node = solver.nodes[i];
        const int remaining = state.NumGrid(node.row, node.col);
        if (remaining <= 0) continue;
        const int candidates = state.CandGrid(node.row, node.col).count;
        if (best < 0 || remaining < bestRemaining ||
            (remaining == bestRemaining && candidates < bestCandidates)) {
            best = i;
            bestRemaining = remaining;
            bestCandidates = candidates;
        }
    }
    if (best < 0) return false;
    fillEntry(state, solver, best, head);
    return true;
}

}  // namespace ketta
