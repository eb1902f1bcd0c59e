#include "solver/link_placement.h"

#include <algorithm>
#include <cstdint>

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

// Rebuilds candidate lists one node at a time, with the working values at hand.
class ListBuilder {
  public:
    ListBuilder(PuzzleState& state, SolverState& solver)
        : lists_(state.CandGrid.data()),
          numbers_(state.NumGrid.data()),
          marks_(state.MarkGrid.data()),
          links_(state.SolLinks.data()),
          nodes_(solver.index.nodes.data()),
          cells_(solver.index.nodeCells.data()),
          twoOptions_(solver.recompute.twoOptions.data()),
          flags_(solver.recompute.dirtyFlag.data()),
          trail_(solver.trail.active ? &solver.trail : nullptr) {}

    // Builds the list; with kAdjusted, as if the pair entry `entry` had
    // `capacity`. In line at each caller: a call per list cost a tenth of
    // the building.
    template <bool kAdjusted = false>
    [[gnu::always_inline]] void build(int index, int entry = -1, int capacity = 0) const {
        const SolverNode& node = nodes_[index];
        CandList& list = lists_[node.flat];
        if (trail_ && trail_->listStamp[index] != trail_->stretch) {
            trail_->listStamp[index] = trail_->stretch;
            trail_->lists.push_back({index, twoOptions_[index], list});
        }
        list.clear();
        std::uint8_t twos = 0;
        const int remaining = numbers_[node.flat];
        if (remaining < 1) {
            twoOptions_[index] = 0;
            flags_[index] = 2;
            return;
        }
        flags_[index] = 0;
        // The cheap tests first: the walk over the cells between comes last.
        // A direction without a stopper has no pair entry either.
        for (int d = 0; d < 4; ++d) {
            const int at = node.pairEntry[d];
            if (at < 0) continue;
            const int room = kAdjusted && at == entry ? capacity : links_[at].kind;
            if (room == 0) continue;
            const int far = node.nbrFlat[d];
            if (numbers_[far] <= 0) continue;
            if (crossed(marks_, node.flat, far, d)) continue;
            if (remaining >= 2 && room == 2) twos |= static_cast<std::uint8_t>(1 << list.count);
            list.push(cells_[node.nbr[d]]);
        }
        twoOptions_[index] = twos;
    }

  private:
    CandList* const lists_;
    const int* const numbers_;
    const char* const marks_;
    const LinkEntry* const links_;
    const SolverNode* const nodes_;
    const int* const cells_;
    std::uint8_t* const twoOptions_;
    std::uint8_t* const flags_;
    ChangeTrail* const trail_;  // while a search runs
};

// Rebuilds the waiting lists. Entries of nodes a turn has rebuilt since
// they were listed, or that finished, wait no more.
void refreshWaiting(PuzzleState& state, SolverState& solver) {
    const ListBuilder builder(state, solver);
    solver.recompute.turnBuilds = false;
    if (solver.recompute.allDirty) {
        UnsettleAll(solver);
        solver.recompute.dirtyNodes.clear();
        const int count = static_cast<int>(solver.index.nodes.size());
        for (int i = 0; i < count; ++i) builder.build(i);
        solver.recompute.allDirty = false;
        return;
    }
    const std::uint8_t* const flags = solver.recompute.dirtyFlag.data();
    for (const int node : solver.recompute.dirtyNodes)
        if (flags[node] == 1) builder.build(node);
    solver.recompute.dirtyNodes.clear();
}

void markCells(PuzzleState& state, SolverState& solver, int a, int b) {
    const int ra = state.rowOf(a), ca = state.colOf(a);
    const int rb = state.rowOf(b), cb = state.colOf(b);
    if (ra == 0 || rb == 0) return;
    // Only the cells strictly between the ends are marked.
    auto mark = [&](int r, int c, char letter) {
        char& m = state.MarkGrid(r, c);
        if (m == letter) return;
        if (solver.trail.active)
            solver.trail.marks.push_back({MarginGrid<char>::flatIndex(r, c), m});
        m = letter;
        MarkAroundDirty(solver, state.CellNum(r, c));
    };
    if (ra == rb)
        for (int c = std::min(ca, cb) + 1; c < std::max(ca, cb); ++c) mark(ra, c, 'h');
    else if (ca == cb)
        for (int r = std::min(ra, rb) + 1; r < std::max(ra, rb); ++r) mark(r, ca, 'v');
}

// One end of a placement at a cell that is no indexed node.
void strayEnd(PuzzleState& state, SolverState& solver, int cell, int other, int n) {
    const int r = state.rowOf(cell), c = state.colOf(cell);
    if (r == 0) {
        solver.position.dead = true;
        return;
    }
    solver.trail.keepEnd(IntGrid::flatIndex(r, c), state.NumGrid(r, c), cell,
                         state.LinkedNbrs[cell]);
    state.NumGrid(r, c) -= n;
    if (state.NumGrid(r, c) < 0) solver.position.dead = true;
    state.LinkedNbrs[cell].add(other);
    solver.position.strayPlacement = true;
    if (state.NumGrid(r, c) <= 0) MarkAroundDirty(solver, cell);
}

// One end of a placement: its count drops, its linked neighbours grow. In
// line in the placement, which has two.
[[gnu::always_inline]] inline void linkEnd(PuzzleState& state, SolverState& solver, int cell,
                                           int other, int n) {
    const int index = cell >= 0 && cell <= MaxCells ? solver.index.nodeOfCell[cell] : -1;
    if (index < 0) {
        strayEnd(state, solver, cell, other, n);
        return;
    }
    const SolverNode& node = solver.index.nodes[index];
    int& count = state.NumGrid.data()[node.flat];
    solver.trail.keepEnd(node.flat, count, cell, state.LinkedNbrs[cell]);
    count -= n;
    if (count < 0) solver.position.dead = true;
    // Only a placement of fewer than no links could give a finished node
    // link ends to find again.
    if (n < 0 && count > 0 && solver.recompute.dirtyFlag[index] == 2)
        solver.recompute.dirtyFlag[index] = 0;
    state.LinkedNbrs[cell].add(other);
    MarkNodeDirty(solver, index);
    // Its neighbours list it for as long as it needs link ends, and their
    // rules read its count.
    if (count <= 0) {
        for (const int stopper : node.nbr) MarkNodeDirty(solver, stopper);
    } else {
        for (const int stopper : node.nbr)
            if (stopper >= 0) solver.recompute.settled[stopper] = 0;
    }
}

// Fills entry in place, so its options keep the room of earlier entries.
void fillEntry(const PuzzleState& state, const SolverState& solver, int index,
               OpenNodeEntry& entry) {
    const SolverNode& node = solver.index.nodes[index];
    const CandList& list = state.CandGrid(node.row, node.col);
    entry.options.clear();
    entry.remaining = state.NumGrid(node.row, node.col);
    entry.candidates = list.count;
    entry.row = node.row;
    entry.col = node.col;
    entry.cell = node.cell;
    for (int i = 0; i < list.count; ++i) {
        entry.options.push_back({list[i], 1});
        if (solver.recompute.twoOptions[index] & (1 << i)) entry.options.push_back({list[i], 2});
    }
}

}  // namespace

void RecomputeCandidates(PuzzleState& state, SolverState& solver) {
    solver.recompute.allDirty = true;
    RefreshCandidates(state, solver);
}

void RefreshCandidates(PuzzleState& state, SolverState& solver) {
    refreshWaiting(state, solver);
}

namespace {

// recompute false: the lists wait (see PlaceLinksInPass). The capacity is
// lowered after the lists are taken, so the placement's own pair still shows
// its old capacity in them until the next recomputation; turn builds before
// that see it too.
void place(PuzzleState& state, SolverState& solver, const std::string& label, int a, int b, int n,
           bool recompute) {
    if (solver.knobs.trace) solver.knobs.trace(label, a, b, n);
    linkEnd(state, solver, a, b, n);
    linkEnd(state, solver, b, a, n);
    markCells(state, solver, a, b);
    if (recompute || solver.recompute.allDirty) refreshWaiting(state, solver);
    ++solver.SolveProgress;
    const int entry = solver.index.pairs.find(state.SolLinks, a, b);
    solver.recompute.lastEntry = entry;
    solver.recompute.lastEnds = {a >= 0 && a <= MaxCells ? solver.index.nodeOfCell[a] : -1,
                                 b >= 0 && b <= MaxCells ? solver.index.nodeOfCell[b] : -1};
    solver.recompute.turnBuilds = true;
    if (entry < 0) {
        solver.position.dead = true;
        return;
    }
    solver.recompute.lastCapacity = state.SolLinks[entry].kind;
    if (!LowerPairCapacity(state, solver, entry, a, b, n)) solver.position.dead = true;
}

}  // namespace

void PlaceLinks(PuzzleState& state, SolverState& solver, const std::string& label, int a, int b,
                int n) {
    place(state, solver, label, a, b, n, true);
}

void PlaceLinksInPass(PuzzleState& state, SolverState& solver, const std::string& label, int a,
                      int b, int n) {
    place(state, solver, label, a, b, n, false);
}

void BuildListForTurn(PuzzleState& state, SolverState& solver, int node) {
    const ListBuilder builder(state, solver);
    const bool end = node == solver.recompute.lastEnds[0] || node == solver.recompute.lastEnds[1];
    if (!end) {
        builder.build(node);
        return;
    }
    // An end of the last placement: the list its recomputation would have
    // made, and the node still waits for the capacity it lowered.
    builder.build<true>(node, solver.recompute.lastEntry, solver.recompute.lastCapacity);
    solver.recompute.dirtyFlag[node] = 1;
}

void CatchUpLists(PuzzleState& state, SolverState& solver) {
    if (!solver.recompute.turnBuilds || solver.recompute.allDirty) return;
    // The ends keep waiting, so no entry leaves the list.
    for (size_t i = 0; i < solver.recompute.dirtyNodes.size(); ++i)
        ListForTurn(state, solver, solver.recompute.dirtyNodes[i]);
}

std::vector<OpenNodeEntry> OpenNodeList(const PuzzleState& state, const SolverState& solver) {
    std::vector<OpenNodeEntry> list;
    for (int i = 0; i < static_cast<int>(solver.index.nodes.size()); ++i) {
        const SolverNode& node = solver.index.nodes[i];
        if (state.NumGrid(node.row, node.col) <= 0) continue;
        fillEntry(state, solver, i, list.emplace_back());
    }
    std::sort(list.begin(), list.end());
    return list;
}

bool OpenNodeHead(const PuzzleState& state, const SolverState& solver, OpenNodeEntry& head) {
    const int* numbers = state.NumGrid.data();
    const CandList* lists = state.CandGrid.data();
    const SolverNode* nodes = solver.index.nodes.data();
    const int count = static_cast<int>(solver.index.nodes.size());
    // Remaining counts run to 8 and a list holds at most four candidates, so
    // one number orders the keys; nodes are visited row by row, so the first
    // of equal keys is the topmost, leftmost.
    int best = -1;
    int bestKey = 0;
    for (int i = 0; i < count; ++i) {
        const int flat = nodes[i].flat;
        const int remaining = numbers[flat];
        if (remaining <= 0) continue;
        const int key = remaining * 8 + lists[flat].count;
        if (best < 0 || key < bestKey) {
            best = i;
            bestKey = key;
        }
    }
    if (best < 0) return false;
    fillEntry(state, solver, best, head);
    return true;
}

}  // namespace ketta
