// Counting solutions the slow, independent way for the counter's tests: every
// count 0..2 on every pair of facing nodes, a branch cut as soon as a node
// has too many link ends or its last pair leaves it short, each complete
// choice judged by the stored-solution check (crossings, joining, counts).
#pragma once

#include <functional>
#include <vector>

#include "puzzle/puzzle_state.h"
#include "solver/check/solution_check.h"
#include "solver/pair_list.h"

namespace ketta::testing {

// The solutions of the numbers in NumGrid, counted up to cap.
inline int enumerateSolutions(const PuzzleState& puzzle, int cap) {
    PuzzleState listed = puzzle;
    BuildPairList(listed, FlagOff);
    std::vector<CheckLink> pairs;
    for (const LinkEntry& e : listed.SolLinks)
        if (e.a < e.b) pairs.push_back({e.a, e.b, 0});
    auto number = [&](int cell) { return puzzle.NumGrid(puzzle.RowOf[cell], puzzle.ColOf[cell]); };
    std::vector<int> ends(puzzle.CellCount + 1, 0), last(puzzle.CellCount + 1, -1);
    for (size_t i = 0; i < pairs.size(); ++i) last[pairs[i].a] = last[pairs[i].b] = int(i);
    int found = 0;
    std::function<void(size_t)> from = [&](size_t i) {
        if (found >= cap) return;
        if (i == pairs.size()) {
            std::vector<CheckLink> used;
            for (const CheckLink& l : pairs)
                if (l.count > 0) used.push_back(l);
            if (CheckSolution(puzzle, puzzle.NumGrid, used).valid()) ++found;
            return;
        }
        CheckLink& link = pairs[i];
        for (int count = 0; count <= 2; ++count) {
            ends[link.a] += count;
            ends[link.b] += count;
            link.count = count;
            const bool over = ends[link.a] > number(link.a) || ends[link.b] > number(link.b);
            const bool shortAt = (last[link.a] == int(i) && ends[link.a] != number(link.a)) ||
                                 (last[link.b] == int(i) && ends[link.b] != number(link.b));
            if (!over && !shortAt) from(i + 1);
            ends[link.a] -= count;
            ends[link.b] -= count;
            link.count = 0;
            if (over) break;
        }
    };
    from(0);
    return found;
}

}  // namespace ketta::testing
