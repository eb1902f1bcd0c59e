#include "solver/check/player_check.h"

#include <algorithm>
#include <vector>

namespace ketta {

namespace {

struct UserLink {
    int a, b;
};

bool isNode(const PuzzleState& state, int cell) {
    return state.validCell(cell) && state.NumGrid(state.RowOf[cell], state.ColOf[cell]) >= 1;
}

// Each pair once, smaller cell number first.
std::vector<UserLink> userLinks(const PuzzleState& state) {
    std::vector<UserLink> links;
    for (int a = 1; a <= state.CellCount; ++a)
        for (int b = a + 1; b <= state.CellCount; ++b)
            if (state.UserLinks(a, b) != 0) links.push_back({a, b});
    return links;
}

}  // namespace

int FirstOffendingNode(const PuzzleState& state) {
    const int cells = state.CellCount;
    std::vector<int> ends(cells + 1, 0);
    std::vector<bool> offends(cells + 1, false);
    // Which link passes through a cell along a row (h) and along a column (v).
    std::vector<int> across(cells + 1, -1), down(cells + 1, -1);
    const std::vector<UserLink> links = userLinks(state);
    for (size_t i = 0; i < links.size(); ++i) {
        const UserLink& link = links[i];
        const int count = state.UserLinks(link.a, link.b);
        ends[link.a] += count;
        ends[link.b] += count;
        const int ra = state.RowOf[link.a], ca = state.ColOf[link.a];
        const int rb = state.RowOf[link.b], cb = state.ColOf[link.b];
        if (ra != rb && ca != cb) {
            offends[link.a] = offends[link.b] = true;
            continue;
        }
        const bool alongRow = ra == rb;
        const int from = alongRow ? std::min(ca, cb) : std::min(ra, rb);
        const int to = alongRow ? std::max(ca, cb) : std::max(ra, rb);
        for (int p = from + 1; p < to; ++p) {
            const int cell = alongRow ? state.CellNum(ra, p) : state.CellNum(p, ca);
            if (isNode(state, cell)) {
                offends[cell] = offends[link.a] = offends[link.b] = true;
            }
            std::vector<int>& mine = alongRow ? across : down;
            const std::vector<int>& theirs = alongRow ? down : across;
            mine[cell] = static_cast<int>(i);
            if (theirs[cell] >= 0) {
                const UserLink& other = links[theirs[cell]];
                offends[link.a] = offends[link.b] = offends[other.a] = offends[other.b] = true;
            }
        }
    }
    int firstNode = 0;
    for (int k = 1; k <= cells; ++k) {
        if (!isNode(state, k)) continue;
        if (firstNode == 0) firstNode = k;
        const int need = state.NumGrid(state.RowOf[k], state.ColOf[k]);
        if (offends[k] || ends[k] != need) return k;
    }
    if (firstNode == 0) return 0;

    // One group: everything reachable from the first node over the links.
    std::vector<bool> reached(cells + 1, false);
    std::vector<int> todo = {firstNode};
    reached[firstNode] = true;
    while (!todo.empty()) {
        const int v = todo.back();
        todo.pop_back();
        for (const UserLink& link : links) {
            const int other = link.a == v ? link.b : link.b == v ? link.a : 0;
            if (other != 0 && !reached[other]) {
                reached[other] = true;
                todo.push_back(other);
            }
        }
    }
    for (int k = 1; k <= cells; ++k)
        if (isNode(state, k) && !reached[k]) return k;
    return 0;
}

}  // namespace ketta
