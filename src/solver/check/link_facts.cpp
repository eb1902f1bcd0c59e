/*
 * Works out link ends, the first node and the first unjoined node over cells numbered from 1.
 * Index 0 of the tables stands for no cell, which leaves 0 free to mean "none".
 */
#include "solver/check/link_facts.h"

namespace ketta {

std::vector<int> LinkEndsPerCell(const PuzzleState& state, const std::vector<CheckLink>& links) {
    std::vector<int> ends(state.CellCount + 1, 0);
    for (const CheckLink& link : links) {
        ends[link.a] += link.count;
        ends[link.b] += link.count;
    }
    return ends;
}

int FirstNodeCell(const PuzzleState& state, const IntGrid& numbers) {
    for (int k = 1; k <= state.CellCount; ++k)
        if (IsNodeCell(state, numbers, k)) return k;
    return 0;
}

int FirstNodeApart(const PuzzleState& state, const IntGrid& numbers,
                   const std::vector<CheckLink>& links) {
    // Each cell points towards its group's root.
    std::vector<int> root(state.CellCount + 1);
    for (int k = 0; k <= state.CellCount; ++k) root[k] = k;
    // Each step points k at its grandparent, shortening later searches: with 1 to 2 to 3 to 4,
    // find(1) sets root[1] to 3 and returns 4.
    auto find = [&root](int k) {
        while (root[k] != k) k = root[k] = root[root[k]];
        return k;
    };
    for (const CheckLink& link : links)
        if (link.count != 0) root[find(link.a)] = find(link.b);
    const int first = FirstNodeCell(state, numbers);
    for (int k = first + 1; first != 0 && k <= state.CellCount; ++k)
        if (IsNodeCell(state, numbers, k) && find(k) != find(first)) return k;
    return 0;
}

}  // namespace ketta
