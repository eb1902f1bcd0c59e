#include "solver/snapshots.h"

#include <algorithm>

namespace ketta {

namespace {

// Undoes a part of the trail back to its length `keep`, newest change first,
// so that each place ends with the oldest value the trail held for it.
template <typename Change, typename Undo>
void undoTo(std::vector<Change>& changes, size_t keep, Undo undo) {
    for (size_t i = changes.size(); i > keep; --i) undo(changes[i - 1]);
    if (keep < changes.size()) changes.resize(keep);
}

}  // namespace

void PushSnapshot(const PuzzleState& /*state*/, SolverState& solver) {
    if (solver.SnapDepth < 0) return;
    if (static_cast<int>(solver.SnapStack.size()) <= solver.SnapDepth)
        solver.SnapStack.resize(solver.SnapDepth + 1);
    Snapshot& snap = solver.SnapStack[solver.SnapDepth];
    ChangeTrail& trail = solver.trail;
    snap.numbers = trail.numbers.size();
    snap.marks = trail.marks.size();
    snap.kinds = trail.kinds.size();
    snap.linked = trail.linked.size();
    snap.lists = trail.lists.size();
    // Lists still waiting for a recomputation would come back out of date.
    snap.candidatesKept = !solver.recompute.allDirty && solver.recompute.dirtyNodes.empty();
    if (snap.candidatesKept) snap.settled = solver.recompute.settled;
    trail.newStretch();
}

void RestoreSnapshot(PuzzleState& state, SolverState& solver, const Snapshot& snapshot) {
    ChangeTrail& trail = solver.trail;
    int* numbers = state.NumGrid.data();
    undoTo(trail.numbers, snapshot.numbers,
           [numbers](const ChangeTrail::Change<int>& c) { numbers[c.at] = c.old; });
    char* marks = state.MarkGrid.data();
    undoTo(trail.marks, snapshot.marks,
           [marks](const ChangeTrail::Change<char>& c) { marks[c.at] = c.old; });
    LinkEntry* links = state.SolLinks.data();
    undoTo(trail.kinds, snapshot.kinds,
           [links](const ChangeTrail::Change<int>& c) { links[c.at].kind = c.old; });
    NeighbourList* linked = state.LinkedNbrs.data();
    undoTo(trail.linked, snapshot.linked,
           [linked](const ChangeTrail::Change<NeighbourList>& c) { linked[c.at] = c.old; });
    CandList* lists = state.CandGrid.data();
    const SolverNode* nodes = solver.index.nodes.data();
    std::uint8_t* twoOptions = solver.recompute.twoOptions.data();
    undoTo(trail.lists, snapshot.lists, [&](const ChangeTrail::ListChange& c) {
        lists[nodes[c.node].flat] = c.list;
        twoOptions[c.node] = c.twoOptions;
    });
    trail.newStretch();
    // Only indexed nodes are ever linked while the position is alive; links a
    // dead position left on other cells go away.
    if (solver.position.strayPlacement) {
        const int* nodeOfCell = solver.index.nodeOfCell.data();
        for (size_t cell = 0; cell < state.LinkedNbrs.size(); ++cell)
            if (nodeOfCell[cell] < 0) state.LinkedNbrs[cell].clear();
        solver.position.strayPlacement = false;
    }
    solver.position.dead = false;
    // With the lists as they were, what the rules read at each node is as it
    // was, and so is what they would place there; lists rebuilt afresh may
    // differ from the ones they read.
    if (snapshot.candidatesKept && snapshot.settled.size() == solver.index.nodes.size())
        solver.recompute.settled = snapshot.settled;
    else
        UnsettleAll(solver);
    // Nodes finished below the snapshot may need links again.
    std::fill(solver.recompute.dirtyFlag.begin(), solver.recompute.dirtyFlag.end(), 0);
    solver.recompute.turnBuilds = false;
    solver.recompute.dirtyNodes.clear();
    solver.recompute.allDirty = !snapshot.candidatesKept;
}

}  // namespace ketta
