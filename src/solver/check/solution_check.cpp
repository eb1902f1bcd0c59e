/*
 * Judges a finished set of links against the puzzle and puts the first fault into words.
 * CheckSolution works in stages that rely on each other: checkGeometry first establishes that the
 * links with a count join two nodes in line, then the links are merged into one total per pair,
 * and those totals go through the crossing, count and connection tests. DescribeFault reads the
 * fields that the failing stage filled in. CheckSolutionCounts stands apart: it takes the links
 * and numbers straight from the state and compares counts alone.
 */
#include "solver/check/solution_check.h"

#include <algorithm>
#include <array>

#include "puzzle/num_text.h"

namespace ketta {

namespace {

SolutionCheck fault(SolutionFault kind, int cell, int other = 0) {
    SolutionCheck check;
    check.fault = kind;
    check.cell = cell;
    check.other = other;
    return check;
}

SolutionCheck checkGeometry(const PuzzleState& state, const IntGrid& numbers,
                            const std::vector<CheckLink>& links) {
    for (const CheckLink& link : links) {
        // A link with count 0 is passed over before its ends are looked at, so such an entry may
        // name any cells. Counts of -1 or 3 are faults.
        if (link.count == 0) continue;
        if (link.count < 0 || link.count > 2)
            return fault(SolutionFault::BadLinkCount, link.a, link.b);
        if (!IsNodeCell(state, numbers, link.a)) return fault(SolutionFault::EndNotNode, link.a);
        if (!IsNodeCell(state, numbers, link.b)) return fault(SolutionFault::EndNotNode, link.b);
        const bool sameRow = state.RowOf[link.a] == state.RowOf[link.b];
        const bool sameCol = state.ColOf[link.a] == state.ColOf[link.b];
        if (link.a == link.b || (!sameRow && !sameCol))
            return fault(SolutionFault::NotInLine, link.a, link.b);
        // 0 can stand for "no node met", since cell numbers start at 1. The callback turns false
        // at the first node.
        int passed = 0;
        ForCellsBetween(state, link.a, link.b, [&](int cell) {
            if (IsNodeCell(state, numbers, cell)) passed = cell;
            return passed == 0;
        });
        if (passed != 0) return fault(SolutionFault::OverNode, passed, link.a);
    }
    return {};
}

}  // namespace

SolutionCheck CheckSolution(const PuzzleState& state, const IntGrid& numbers,
                            const std::vector<CheckLink>& links) {
    SolutionCheck check = checkGeometry(state, numbers, links);
    if (!check.valid()) return check;

    // One total per pair of ends, smaller cell number first.
    std::vector<CheckLink> pairs;
    // With the smaller cell first, links 7-3 and 3-7 become the same pair. Sorting puts them side
    // by side, so comparing with merged.back() is enough: counts 1 and 1 give 2, while 2 and 1
    // give 3 and a fault.
    for (const CheckLink& link : links)
        if (link.count != 0)
            pairs.push_back({std::min(link.a, link.b), std::max(link.a, link.b), link.count});
    std::stable_sort(pairs.begin(), pairs.end(), [](const CheckLink& x, const CheckLink& y) {
        return x.a != y.a ? x.a < y.a : x.b < y.b;
    });
    std::vector<CheckLink> merged;
    for (const CheckLink& link : pairs) {
        if (!merged.empty() && merged.back().a == link.a && merged.back().b == link.b)
            merged.back().count += link.count;
        else
            merged.push_back(link);
        if (merged.back().count > 2) return fault(SolutionFault::BadLinkCount, link.a, link.b);
    }

    // Per cell the index of the merged pair passing through it, -1 for none. Without the merging,
    // two entries for one pair would count as crossing each other. Two different pairs in one row
    // cannot share a cell here, because one would pass over an end of the other and fail the
    // geometry stage, so a shared cell means a row link meets a column link.
    std::vector<int> owner(state.CellCount + 1, -1);
    for (int i = 0; i < static_cast<int>(merged.size()); ++i) {
        int shared = 0;
        ForCellsBetween(state, merged[i].a, merged[i].b, [&](int cell) {
            if (owner[cell] >= 0) shared = cell;
            owner[cell] = i;
            return shared == 0;
        });
        if (shared != 0) return fault(SolutionFault::Crossing, shared);
    }

    const std::vector<int> ends = LinkEndsPerCell(state, merged);
    // A node without links has 0 ends and fails here, as its number is above 0. Link ends on other
    // cells need no test: the geometry stage has refused them.
    for (int k = 1; k <= state.CellCount; ++k) {
        if (!IsNodeCell(state, numbers, k)) continue;
        const int need = numbers(state.RowOf[k], state.ColOf[k]);
        if (ends[k] != need) {
            check = fault(SolutionFault::WrongCount, k);
            check.have = ends[k];
            check.need = need;
            return check;
        }
    }
    // Right counts do not prove a single group: four nodes of number 1 joined as two separate
    // pairs pass all the tests above and fail only this one.
    const int apart = FirstNodeApart(state, numbers, merged);
    if (apart != 0) return fault(SolutionFault::NotConnected, apart, FirstNodeCell(state, numbers));
    return {};
}

std::string DescribeFault(const PuzzleState& state, const SolutionCheck& check) {
    auto at = [&state](int cell) {
        // BadLinkCount is raised before the ends are tested as nodes, so a cell number may lie
        // outside the puzzle and must not index RowOf or ColOf.
        if (!state.validCell(cell)) return "cell " + NumText(cell) + " outside the puzzle";
        return "row " + NumText(state.RowOf[cell]) + ", column " + NumText(state.ColOf[cell]);
    };
    switch (check.fault) {
        case SolutionFault::None:
            return "valid";
        case SolutionFault::BadLinkCount:
            return "more than two links between " + at(check.cell) + " and " + at(check.other);
        case SolutionFault::EndNotNode:
            return "a link ends at " + at(check.cell) + ", which is not a node";
        case SolutionFault::NotInLine:
            return "the link between " + at(check.cell) + " and " + at(check.other) +
                   " is not along a row or column";
        case SolutionFault::OverNode:
            return "the link from " + at(check.other) + " passes over the node at " +
                   at(check.cell);
        case SolutionFault::Crossing:
            return "links cross at " + at(check.cell);
        case SolutionFault::WrongCount:
            return "node at " + at(check.cell) + " has " + NumText(check.have) +
                   " link ends, needs " + NumText(check.need);
        case SolutionFault::NotConnected:
            return "not connected: node at " + at(check.cell) + " is not joined to node at " +
                   at(check.other);
    }
    return "unknown fault";
}

std::vector<CheckLink> LinksOf(const std::vector<LinkEntry>& entries) {
    std::vector<CheckLink> links;
    for (const LinkEntry& entry : entries) {
        if (entry.kind == KindSingle) links.push_back({entry.a, entry.b, 1});
        if (entry.kind == KindDouble) links.push_back({entry.a, entry.b, 2});
    }
    return links;
}

// Adds up the link ends per cell, then compares them with the numbers up to the first difference;
// bad becomes 0 only after a full walk without one. Link ends at a cell without a number go
// unnoticed.
void CheckSolutionCounts(const PuzzleState& state, int& bad) {
    // Only the puzzle's cells are read, so only they are counted.
    const int cells = std::clamp(state.CellCount, 0, MaxCells);
    // Not initialised as a whole: entries 0 to cells are cleared below, and add drops cell numbers
    // outside that range.
    std::array<int, MaxCells + 1> count;
    std::fill_n(count.begin(), cells + 1, 0);
    auto add = [&count, cells](int cell, int n) {
        if (cell >= 0 && cell <= cells) count[cell] += n;
    };
    for (const LinkEntry& entry : state.SolLinks) {
        const int n = LinksOfKind(entry.kind);
        add(entry.a, n);
        add(entry.b, n);
    }
    // Row by row where the cells are numbered so: no look-up of each cell's
    // place.
    const int rows = state.PuzRows, cols = state.PuzCols;
    // Here k must equal the cell's place in reading order: with 5 columns, row 2, column 1 has k =
    // 6. Requiring cells == rows * cols also keeps k within the cleared entries when the cell
    // count was clamped.
    if (state.NumberedRows == rows && state.NumberedCols == cols && rows <= MaxRows &&
        cols <= MaxCols && cells == rows * cols) {
        for (int r = 1, k = 0; r <= rows; ++r) {
            // The row is read as consecutive ints from column 1, so numbers[c] belongs to column c
            // + 1.
            const int* numbers = &state.NumGrid(r, 1);
            for (int c = 0; c < cols; ++c) {
                const int number = numbers[c];
                ++k;
                if (number > 0 && number != count[k]) {
                    bad = 1;
                    return;
                }
            }
        }
        bad = 0;
        return;
    }
    for (int k = 1; k <= cells; ++k) {
        const int number = state.NumGrid(state.RowOf[k], state.ColOf[k]);
        if (number > 0 && number != count[k]) {
            bad = 1;
            return;
        }
    }
    bad = 0;
}

}  // namespace ketta
