/*
 * Decides whether a list of link entries solves a grid, stopping at the first broken rule. take()
 * replays the entries, adding up ends and joining groups; nodeHolds() then compares each node with
 * those results. The working cells are reused between calls and cleared by take(), so one object
 * cannot serve two calls at once.
 */
#include "solver/check/quick_solution_check.h"

#include <algorithm>
#include <cstring>

#include "solver/check/link_facts.h"

namespace ketta {

// up holds the parent's number plus one, so 0 marks a root. Each step also skips a cell to its
// grandparent where there is one, shortening later walks.
int QuickSolutionCheck::root(int cell) {
    while (cells_[cell].up != 0) {
        const int next = cells_[cell].up - 1;
        if (cells_[next].up != 0) cells_[cell].up = cells_[next].up;
        cell = next;
    }
    return cell;
}

bool QuickSolutionCheck::take(const PuzzleState& state, const IntGrid& numbers,
                              const std::vector<LinkEntry>& entries) {
    cells_.resize(state.CellCount + 1);
    // All zero is the starting state: no links, nothing passing, each cell its own root. Cell must
    // stay plain data for this.
    std::memset(cells_.data(), 0, cells_.size() * sizeof(Cell));
    // Cells numbered row by row over the puzzle: a walk steps through the
    // grid and the numbering alike, without looking up each cell's place.
    const bool numbered = state.NumberedRows == state.PuzRows &&
                          state.NumberedCols == state.PuzCols && state.PuzRows <= MaxRows &&
                          state.PuzCols <= MaxCols &&
                          state.CellCount == state.PuzRows * state.PuzCols;
    const int* const rowOf = state.RowOf.data();
    const int* const colOf = state.ColOf.data();
    const int cellCount = state.CellCount;
    auto isNode = [&](int cell) {
        return cell >= 1 && cell <= cellCount && numbers(rowOf[cell], colOf[cell]) > 0;
    };
    for (const LinkEntry& entry : entries) {
        const int count = LinksOfKind(entry.kind);
        if (count == 0) continue;
        if (!isNode(entry.a) || !isNode(entry.b)) return false;
        const int a = std::min(entry.a, entry.b), b = std::max(entry.a, entry.b);
        const bool sameRow = rowOf[a] == rowOf[b];
        if (a == b || (!sameRow && colOf[a] != colOf[b])) return false;
        // With no node between them, b is the nearest node to the right of a
        // or below it, so that side of a names the pair.
        int& total = sameRow ? cells_[a].right : cells_[a].down;
        // Entries for one pair add up, 1 + 1 being allowed and 1 + 2 not. A repeated pair would
        // meet its own through marks, so only its first entry is tested for crossings and joined.
        const bool firstLinks = total == 0;
        // One walk between the ends: no node there, and on the pair's first
        // links no other pair passing a cell of it (that would cross it).
        bool clear = true;
        if (numbered) {
            const int cellStep = sameRow ? 1 : state.PuzCols;
            const int gridStep = sameRow ? 1 : IntGrid::RowStride;
            const int* at = &numbers(rowOf[a], colOf[a]) + gridStep;
            // The cell number and the grid pointer must advance together. With 7 columns, a = 3
            // and b = 17 in one column, only cell 10 is visited.
            for (int cell = a + cellStep; cell < b && clear; cell += cellStep, at += gridStep) {
                Cell& passed = cells_[cell];
                clear = *at <= 0 && (!firstLinks || passed.through == 0);
                if (firstLinks) passed.through = a + 1;
            }
        } else {
            clear = ForCellsBetween(state, a, b, [&](int cell) {
                if (IsNodeCell(state, numbers, cell)) return false;
                if (!firstLinks) return true;
                if (cells_[cell].through != 0) return false;
                cells_[cell].through = a + 1;
                return true;
            });
        }
        if (!clear) return false;
        total += count;
        if (total > 2) return false;
        cells_[a].ends += count;
        cells_[b].ends += count;
        if (!firstLinks) continue;
        const int ra = root(a), rb = root(b);
        // Two ends already in one group are left alone: a root made its own parent would keep
        // root() looping forever.
        if (ra != rb) cells_[ra].up = rb + 1;
    }
    return true;
}

// Cells without a number pass. The first node checked sets first, and each later one must have the
// same root.
bool QuickSolutionCheck::nodeHolds(const PuzzleState& state, const IntGrid& numbers, int k,
                                   int& first) {
    if (!state.validCell(k)) return true;
    const int number = numbers(state.RowOf[k], state.ColOf[k]);
    if (number <= 0) return true;
    if (cells_[k].ends != number) return false;
    const int group = root(k);
    if (first == 0) first = group;
    return group == first;
}

bool QuickSolutionCheck::solves(const PuzzleState& state, const IntGrid& numbers,
                                const std::vector<LinkEntry>& entries) {
    if (!take(state, numbers, entries)) return false;
    int first = 0;
    for (int k = 1; k <= state.CellCount; ++k)
        if (!nodeHolds(state, numbers, k, first)) return false;
    return true;
}

// Gives the same answer as the full scan only if nodeCells lists every node, since a node left out
// is not checked. Their order does not matter.
bool QuickSolutionCheck::solves(const PuzzleState& state, const IntGrid& numbers,
                                const std::vector<LinkEntry>& entries,
                                const std::vector<int>& nodeCells) {
    if (!take(state, numbers, entries)) return false;
    int first = 0;
    for (const int k : nodeCells)
        if (!nodeHolds(state, numbers, k, first)) return false;
    return true;
}

}  // namespace ketta
