#include "solver/solver_state.h"

#include <cstdio>
#include <tuple>

#include "solver/feasibility/feasibility.h"

namespace ketta {

SolverState::SolverState() {
    nodeOfCell.fill(-1);
}

SolverState::~SolverState() = default;

namespace {
std::string digits(int n, int width) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%0*d", width, n);
    return buf;
}
}  // namespace

std::string OpenNodeEntry::text() const {
    std::string out = digits(remaining, 1) + " " + digits(candidates, 2) + " " + digits(row, 3) +
                      " " + digits(col, 3) + " " + digits(cell, 3) + " ";
    for (size_t i = 0; i < options.size(); ++i) {
        if (i > 0) out += " ";
        out += digits(options[i].cell, 3) + "*" + digits(options[i].count, 1);
    }
    return out;
}

bool OpenNodeEntry::operator<(const OpenNodeEntry& o) const {
    return std::tie(remaining, candidates, row, col) <
           std::tie(o.remaining, o.candidates, o.row, o.col);
}

std::string DecisionEntry::text() const {
    return digits(depth, 3) + entry.text();
}

void PairIndex::rebuild(const std::vector<LinkEntry>& links) {
    for (const int cell : used_) slots_[cell].count = 0;
    used_.clear();
    complete_ = true;
    auto add = [this](int from, int to, int entry) {
        if (from < 0 || from > MaxCells || slots_[from].count == 4) {
            complete_ = false;
            return;
        }
        Slot& slot = slots_[from];
        if (slot.count == 0) used_.push_back(from);
        slot.partner[slot.count] = to;
        slot.entry[slot.count] = entry;
        ++slot.count;
    };
    for (int i = 0; i < static_cast<int>(links.size()); ++i) {
        const LinkEntry& e = links[i];
        if (find(links, e.a, e.b) >= 0) continue;
        add(e.a, e.b, i);
        if (e.b != e.a) add(e.b, e.a, i);
    }
}

int PairIndex::find(const std::vector<LinkEntry>& links, int a, int b) const {
    if (complete_) {
        if (a < 0 || a > MaxCells) return -1;
        const Slot& slot = slots_[a];
        for (int i = 0; i < slot.count; ++i)
            if (slot.partner[i] == b) return slot.entry[i];
        return -1;
    }
    for (int i = 0; i < static_cast<int>(links.size()); ++i) {
        const LinkEntry& e = links[i];
        if ((e.a == a && e.b == b) || (e.a == b && e.b == a)) return i;
    }
    return -1;
}

void MarkNodeDirty(SolverState& solver, int node) {
    if (node < 0 || solver.allDirty) return;
    if (solver.dirtyFlag[node]) return;
    solver.dirtyFlag[node] = 1;
    solver.dirtyNodes.push_back(node);
}

void MarkCellDirty(SolverState& solver, int cell) {
    if (cell < 0 || cell > MaxCells) return;
    MarkNodeDirty(solver, solver.nodeOfCell[cell]);
}

void MarkAroundDirty(SolverState& solver, int cell) {
    if (cell < 1 || cell >= static_cast<int>(solver.cellStopper.size())) return;
    MarkCellDirty(solver, cell);
    for (int stopper : solver.cellStopper[cell]) MarkNodeDirty(solver, stopper);
}

}  // namespace ketta
