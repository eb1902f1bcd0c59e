// Packed puzzles for the solver's stress tests and benchmarks: every cell of
// the grid is a node. A random spanning tree of side-by-side links (one or two
// each) joins all cells, a share of the remaining neighbour pairs get links
// too, and each node's number is the count of its link ends, so the puzzle is
// solvable by construction. Links between side-by-side cells never cross, so
// only the numbers and the joining make these hard.
#pragma once

#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "puzzle/num_text.h"
#include "puzzle/random.h"

namespace ketta::testing {

// The collection line of a packed rows x cols puzzle (numbers only). extraPercent:
// the share of the pairs outside the tree that get links too.
inline std::string packedPuzzleLine(int rows, int cols, Random& random, int extraPercent = 50) {
    const int cells = rows * cols;
    std::vector<std::pair<int, int>> pairs;  // cell indices from 0, row by row
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            if (c + 1 < cols) pairs.push_back({r * cols + c, r * cols + c + 1});
            if (r + 1 < rows) pairs.push_back({r * cols + c, (r + 1) * cols + c});
        }
    for (int i = static_cast<int>(pairs.size()) - 1; i > 0; --i)
        std::swap(pairs[i], pairs[random.below(i + 1)]);
    std::vector<int> group(cells);
    std::iota(group.begin(), group.end(), 0);
    auto root = [&group](int x) {
        while (group[x] != x) x = group[x] = group[group[x]];
        return x;
    };
    std::vector<int> ends(cells, 0);
    for (const auto& [a, b] : pairs) {
        const bool joins = root(a) != root(b);
        if (!joins && random.below(100) >= extraPercent) continue;
        if (joins) group[root(a)] = root(b);
        const int links = random.below(100) < 40 ? 2 : 1;
        ends[a] += links;
        ends[b] += links;
    }
    std::string line = PaddedNumText(rows) + "," + PaddedNumText(cols) + ";D;";
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) line += NumText(ends[r * cols + c]);
        line += ",";
    }
    return line;
}

}  // namespace ketta::testing
