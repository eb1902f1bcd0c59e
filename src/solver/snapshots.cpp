#include "solver/snapshots.h"

#include <algorithm>

namespace ketta {

void PushSnapshot(const PuzzleState& state, SolverState& solver) {
    if (solver.SnapDepth < 0) return;
    if (static_cast<int>(solver.SnapStack.size()) <= solver.SnapDepth)
        solver.SnapStack.resize(solver.SnapDepth + 1);
    Snapshot& snap = solver.SnapStack[solver.SnapDepth];
    const size_t cells = static_cast<size_t>(state.PuzRows) * state.PuzCols;
    snap.numbers.resize(cells);
    snap.marks.resize(cells);
    const int cols = state.PuzCols;
    for (int r = 1; r <= state.PuzRows; ++r) {
        const int from = IntGrid::flatIndex(r, 1), to = (r - 1) * cols;
        std::copy_n(state.NumGrid.data() + from, cols, snap.numbers.data() + to);
        std::copy_n(state.MarkGrid.data() + from, cols, snap.marks.data() + to);
    }
    // Through plain pointers: a byte store may alias anything, and the
    // compiler would read the vectors' ends back after every one.
    const size_t entries = state.SolLinks.size();
    snap.kinds.resize(entries);
    const LinkEntry* links = state.SolLinks.data();
    std::uint8_t* kinds = snap.kinds.data();
    for (size_t i = 0; i < entries; ++i) kinds[i] = static_cast<std::uint8_t>(links[i].kind);
    const size_t count = solver.index.nodes.size();
    const SolverNode* nodes = solver.index.nodes.data();
    snap.linked.resize(count);
    NeighbourList* linked = snap.linked.data();
    for (size_t i = 0; i < count; ++i) linked[i] = state.LinkedNbrs[nodes[i].cell];
    // Lists still waiting for a recomputation would come back out of date.
    snap.candidatesKept = !solver.recompute.allDirty && solver.recompute.dirtyNodes.empty();
    if (snap.candidatesKept) {
        snap.candidates.resize(count);
        CandList* candidates = snap.candidates.data();
        const CandList* lists = state.CandGrid.data();
        for (size_t i = 0; i < count; ++i) candidates[i] = lists[nodes[i].flat];
        snap.twoOptions = solver.recompute.twoOptions;
    }
}

void RestoreSnapshot(PuzzleState& state, SolverState& solver, const Snapshot& snapshot) {
    const int cols = state.PuzCols;
    if (snapshot.numbers.size() == static_cast<size_t>(state.PuzRows) * cols)
        for (int r = 1; r <= state.PuzRows; ++r) {
            const int from = (r - 1) * cols, to = IntGrid::flatIndex(r, 1);
            std::copy_n(snapshot.numbers.data() + from, cols, state.NumGrid.data() + to);
            std::copy_n(snapshot.marks.data() + from, cols, state.MarkGrid.data() + to);
        }
    const size_t kinds = std::min(state.SolLinks.size(), snapshot.kinds.size());
    LinkEntry* links = state.SolLinks.data();
    const std::uint8_t* saved = snapshot.kinds.data();
    for (size_t i = 0; i < kinds; ++i) links[i].kind = saved[i];
    // Only indexed nodes are ever linked while the position is alive; links a
    // dead position left on other cells go away.
    if (solver.position.strayPlacement) {
        for (auto& list : state.LinkedNbrs) list.clear();
        solver.position.strayPlacement = false;
    }
    const size_t count = solver.index.nodes.size();
    const bool sameNodes = snapshot.linked.size() == count;
    const SolverNode* nodes = solver.index.nodes.data();
    for (size_t i = 0; i < count && sameNodes; ++i)
        state.LinkedNbrs[nodes[i].cell] = snapshot.linked[i];
    solver.position.dead = false;
    UnsettleAll(solver);
    // Nodes finished below the snapshot may need links again.
    std::fill(solver.recompute.dirtyFlag.begin(), solver.recompute.dirtyFlag.end(), 0);
    solver.recompute.turnBuilds = false;
    solver.recompute.dirtyNodes.clear();
    if (snapshot.candidatesKept && sameNodes) {
        CandList* lists = state.CandGrid.data();
        for (size_t i = 0; i < count; ++i) lists[nodes[i].flat] = snapshot.candidates[i];
        solver.recompute.twoOptions = snapshot.twoOptions;
        solver.recompute.allDirty = false;
    } else {
        solver.recompute.allDirty = true;
    }
}

}  // namespace ketta
