/*
 * Formats and orders the search's open-node entries, and fills the pair index, whose lookups fall
 * back to walking the link list once a pair did not fit.
 */
#include "solver/solver_state.h"

#include <cstdio>
#include <tuple>

#include "solver/feasibility/feasibility.h"

namespace ketta {

SolverState::SolverState() {
    // Zero is a valid node index, so cells without a node need -1.
    index.nodeOfCell.fill(-1);
}

// Defined here because destroying the unique_ptr needs FeasibilityCheck complete; the header only
// declares it.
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

void PairIndex::clear() {
    // Old partners and entries can stay, since find reads only below count.
    for (const int cell : used_) slots_[cell].count = 0;
    used_.clear();
    complete_ = true;
}

void PairIndex::rebuild(const std::vector<LinkEntry>& links) {
    clear();
    for (int i = 0; i < static_cast<int>(links.size()); ++i) {
        const LinkEntry& e = links[i];
        // Keeps the first entry of a repeated pair. Once complete_ is false, find meets entry i
        // itself at the latest, so nothing more is added.
        if (find(links, e.a, e.b) >= 0) continue;
        add(e.a, e.b, i);
    }
}

int PairIndex::findInList(const std::vector<LinkEntry>& links, int a, int b) {
    for (int i = 0; i < static_cast<int>(links.size()); ++i) {
        const LinkEntry& e = links[i];
        if ((e.a == a && e.b == b) || (e.a == b && e.b == a)) return i;
    }
    return -1;
}

}  // namespace ketta
