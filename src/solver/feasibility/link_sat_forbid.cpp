// Ruling out one solution, for counting: the clause "some pair differs".
#include <algorithm>

#include "solver/feasibility/link_sat.h"

namespace ketta {

void LinkSat::forbid(const std::vector<std::int8_t>& links) {
    if (rootContradiction_) return;
    // Clauses are only added where nothing but root answers hold.
    cancelUntil(0);
    assumptions_.clear();
    std::vector<Lit> differs;
    for (int p = 0; p < pairCount_; ++p) {
        const int count = p < static_cast<int>(links.size()) ? links[p] : 0;
        if (count == 0) differs.push_back(atLeastOne(p));
        if (count == 1) {
            differs.push_back(~atLeastOne(p));
            differs.push_back(two(p));
        }
        if (count == 2) differs.push_back(~two(p));
    }
    // Literals a root answer already settles false cannot be watched.
    std::stable_partition(differs.begin(), differs.end(), [this](Lit l) { return value(l) != -1; });
    for (Lit l : differs)
        if (value(l) == 1) return;  // the root already differs from it
    const size_t open =
        std::count_if(differs.begin(), differs.end(), [this](Lit l) { return value(l) == 0; });
    if (open == 0) {
        rootContradiction_ = true;
        return;
    }
    if (open == 1) {
        enqueue(differs[0], NoReason);
    } else {
        addClause(differs, false);
    }
    if (!propagate()) rootContradiction_ = true;
}

}  // namespace ketta
