#include "solver/check/quick_solution_check.h"

#include <algorithm>

#include "solver/check/link_facts.h"

namespace ketta {

int QuickSolutionCheck::root(int cell) {
    while (root_[cell] != cell) cell = root_[cell] = root_[root_[cell]];
    return cell;
}

bool QuickSolutionCheck::solves(const PuzzleState& state, const IntGrid& numbers,
                                const std::vector<LinkEntry>& entries) {
    const int cells = state.CellCount;
    ends_.assign(cells + 1, 0);
    total_.assign(cells + 1, {0, 0});
    through_.assign(cells + 1, -1);
    root_.resize(cells + 1);
    for (int k = 0; k <= cells; ++k) root_[k] = k;
    for (const LinkEntry& entry : entries) {
        const int count = entry.kind == KindSingle ? 1 : entry.kind == KindDouble ? 2 : 0;
        if (count == 0) continue;
        if (!IsNodeCell(state, numbers, entry.a) || !IsNodeCell(state, numbers, entry.b))
            return false;
        const int a = std::min(entry.a, entry.b), b = std::max(entry.a, entry.b);
        const bool sameRow = state.RowOf[a] == state.RowOf[b];
        if (a == b || (!sameRow && state.ColOf[a] != state.ColOf[b])) return false;
        const bool overNode = !ForCellsBetween(
            state, a, b, [&](int cell) { return !IsNodeCell(state, numbers, cell); });
        if (overNode) return false;
        // With no node between them, b is the nearest node to the right of a
        // or below it, so that side of a names the pair.
        int& total = total_[a][sameRow ? 0 : 1];
        const bool firstLinks = total == 0;
        total += count;
        if (total > 2) return false;
        ends_[a] += count;
        ends_[b] += count;
        if (!firstLinks) continue;
        // Another pair passing a cell of this one crosses it.
        const bool crossed = !ForCellsBetween(state, a, b, [&](int cell) {
            if (through_[cell] >= 0) return false;
            through_[cell] = a;
            return true;
        });
        if (crossed) return false;
        root_[root(a)] = root(b);
    }
    int first = 0;
    for (int k = 1; k <= cells; ++k) {
        if (!IsNodeCell(state, numbers, k)) continue;
        if (ends_[k] != numbers(state.RowOf[k], state.ColOf[k])) return false;
        if (first == 0) first = k;
        if (root(k) != root(first)) return false;
    }
    return true;
}

}  // namespace ketta
