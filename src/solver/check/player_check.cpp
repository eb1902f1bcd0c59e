/*
 * Judges the player's links by first marking the cells involved in a slanted link, a passed node
 * or a crossing, then returning the lowest-numbered node that is marked or miscounted. Grouping is
 * tested last, once each node has passed by itself.
 */
#include "solver/check/player_check.h"

#include <vector>

#include "solver/check/link_facts.h"

namespace ketta {

namespace {

// Each pair once, smaller cell number first.
std::vector<CheckLink> userLinks(const PuzzleState& state) {
    std::vector<CheckLink> links;
    for (int a = 1; a <= state.CellCount; ++a)
        for (int b = a + 1; b <= state.CellCount; ++b)
            if (state.UserLinks(a, b) != 0) links.push_back({a, b, state.UserLinks(a, b)});
    return links;
}

}  // namespace

int FirstOffendingNode(const PuzzleState& state) {
    const IntGrid& numbers = state.NumGrid;
    std::vector<bool> offends(state.CellCount + 1, false);
    // Which link passes through a cell along a row and along a column.
    std::vector<int> across(state.CellCount + 1, -1), down(state.CellCount + 1, -1);
    const std::vector<CheckLink> links = userLinks(state);
    for (size_t i = 0; i < links.size(); ++i) {
        const CheckLink& link = links[i];
        const bool alongRow = state.RowOf[link.a] == state.RowOf[link.b];
        // The ends share neither row nor column, so there is no straight run of cells to walk.
        if (!alongRow && state.ColOf[link.a] != state.ColOf[link.b]) {
            offends[link.a] = offends[link.b] = true;
            continue;
        }
        ForCellsBetween(state, link.a, link.b, [&](int cell) {
            if (IsNodeCell(state, numbers, cell))
                offends[cell] = offends[link.a] = offends[link.b] = true;
            std::vector<int>& mine = alongRow ? across : down;
            const std::vector<int>& theirs = alongRow ? down : across;
            mine[cell] = static_cast<int>(i);
            // Only cells strictly between the ends are visited, so links meeting at a node do not
            // cross. In a grid five wide, link 3-23 leaves its index in down[13]; when link 11-15
            // reaches cell 13, it finds that index and all four ends are marked.
            if (theirs[cell] >= 0) {
                const CheckLink& other = links[theirs[cell]];
                offends[link.a] = offends[link.b] = offends[other.a] = offends[other.b] = true;
            }
            return true;
        });
    }
    const std::vector<int> ends = LinkEndsPerCell(state, links);
    for (int k = 1; k <= state.CellCount; ++k) {
        if (!IsNodeCell(state, numbers, k)) continue;
        if (offends[k] || ends[k] != numbers(state.RowOf[k], state.ColOf[k])) return k;
    }
    return FirstNodeApart(state, numbers, links);
}

}  // namespace ketta
