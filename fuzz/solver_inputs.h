// Puzzles made from fuzz bytes for the solver target, in three ways chosen by
// the first byte: links decoded between decoded nodes (only those that cross
// nothing, in the group of the first linked node), a tree grown by the
// generator's own growth step from a decoded seed, and arbitrary numbers on
// an arbitrary layout. The first two come with the links they were made from,
// so they are known to be solvable; the third is often impossible. Grids stay
// at most 10 x 10, so that one input takes milliseconds.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "generator/grow.h"
#include "puzzle/puzzle_reader.h"
#include "puzzle/puzzle_state.h"
#include "puzzle/random.h"
#include "solver/check/link_facts.h"

namespace ketta::fuzzing {

constexpr int MaxFuzzSide = 10;

// The fuzz bytes read from the front; past the end every read gives 0.
class ByteReader {
  public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    int byte() { return at_ < size_ ? data_[at_++] : 0; }
    // A whole number in 0..n-1 for n >= 1.
    int below(int n) { return byte() % n; }
    bool empty() const { return at_ >= size_; }
    std::uint64_t word() {
        std::uint64_t w = 0;
        for (int i = 0; i < 8; ++i) w = w << 8 | static_cast<std::uint64_t>(byte());
        return w;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

enum class InputKind { DecodedLinks, GrownTree, ArbitraryNumbers };

struct FuzzPuzzle {
    InputKind kind = InputKind::ArbitraryNumbers;
    ParsedPuzzle parsed;          // size and numbers (-1 for an empty cell)
    std::vector<CheckLink> made;  // the links it was made from; empty for arbitrary numbers
    bool knownSolvable() const { return kind != InputKind::ArbitraryNumbers; }
};

namespace detail {

inline int cellIndex(int cols, int r, int c) {
    return (r - 1) * cols + c;
}

// Links between nodes facing each other, one decoded count (0 to 2) a pair,
// dropping every link that would cross one placed before.
inline void decodeLinks(ByteReader& in, FuzzPuzzle& out) {
    const int rows = out.parsed.rows, cols = out.parsed.cols;
    MarginGrid<char> isNode(0);
    const int wanted = 2 + in.below(rows * cols - 1);
    for (int i = 0; i < wanted && !in.empty(); ++i) {
        const int k = in.below(rows * cols);
        isNode(k / cols + 1, k % cols + 1) = 1;
    }
    MarginGrid<char> passed(0);  // 'h' or 'v' where a link passes
    std::vector<int> ends(static_cast<std::size_t>(rows * cols + 1), 0);
    std::vector<int> group(ends.size());
    for (std::size_t i = 0; i < group.size(); ++i) group[i] = static_cast<int>(i);
    auto root = [&group](int x) {
        while (group[x] != x) x = group[x] = group[group[x]];
        return x;
    };
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c) {
            if (!isNode(r, c)) continue;
            for (const bool across : {true, false}) {
                int r2 = r, c2 = c;
                do {
                    across ? ++c2 : ++r2;
                } while (r2 <= rows && c2 <= cols && !isNode(r2, c2));
                if (r2 > rows || c2 > cols) continue;
                const int count = in.below(4) % 3;
                if (count == 0) continue;
                bool crosses = false;
                for (int rr = r, cc = c; !crosses;) {
                    across ? ++cc : ++rr;
                    if (rr == r2 && cc == c2) break;
                    crosses = passed(rr, cc) != 0;
                }
                if (crosses) continue;
                for (int rr = r, cc = c;;) {
                    across ? ++cc : ++rr;
                    if (rr == r2 && cc == c2) break;
                    passed(rr, cc) = across ? 'h' : 'v';
                }
                const int a = cellIndex(cols, r, c), b = cellIndex(cols, r2, c2);
                out.made.push_back({a, b, count});
                ends[a] += count;
                ends[b] += count;
                group[root(a)] = root(b);
            }
        }
    if (out.made.empty()) return;
    // Only the group of the first link stays; nodes dropped with the rest
    // only leave more empty cells, which no kept link minds.
    const int kept = root(out.made.front().a);
    out.made.erase(std::remove_if(out.made.begin(), out.made.end(),
                                  [&](const CheckLink& l) { return root(l.a) != kept; }),
                   out.made.end());
    for (int k = 1; k <= rows * cols; ++k)
        if (ends[k] > 0 && root(k) == kept)
            out.parsed.numbers((k - 1) / cols + 1, (k - 1) % cols + 1) = ends[k];
}

// A tree grown the way the generator grows one, up to a decoded share of the
// cells, recording each new node's link to the node it grew from.
inline void growTree(ByteReader& in, FuzzPuzzle& out) {
    PuzzleState state;
    state.PuzRows = out.parsed.rows;
    state.PuzCols = out.parsed.cols;
    NumberCells(state);
    Random random(in.word());
    const float target = static_cast<float>(5 + in.below(96));
    GrowState grow;
    for (int r = 1; r <= state.PuzRows; ++r)
        for (int c = 1; c <= state.PuzCols; ++c) state.NumGrid(r, c) = -1;
    const int start = random.below(state.PuzRows) + 1;
    grow.GrowNode = start;
    grow.liveNodes.assign(1, start);
    state.NumGrid(state.rowOf(start), state.colOf(start)) = 8;
    BlockNeighbours(state, start);
    for (int count = 0; count != -1;) {
        const std::vector<int> before = grow.liveNodes;
        GrowStep(state, grow, random, count, target);
        for (int node : grow.liveNodes) {
            if (std::binary_search(before.begin(), before.end(), node)) continue;
            // A new node has exactly one neighbour: the node it grew from.
            const int from = state.LinkedNbrs[node].items[0];
            out.made.push_back({std::min(from, node), std::max(from, node),
                                grow.GenNumbers(state.rowOf(node), state.colOf(node))});
        }
    }
    if (out.made.empty()) return;
    for (int r = 1; r <= state.PuzRows; ++r)
        for (int c = 1; c <= state.PuzCols; ++c)
            if (grow.GenNumbers(r, c) > 0) out.parsed.numbers(r, c) = grow.GenNumbers(r, c);
}

inline void arbitraryNumbers(ByteReader& in, FuzzPuzzle& out) {
    for (int r = 1; r <= out.parsed.rows; ++r)
        for (int c = 1; c <= out.parsed.cols; ++c) {
            const int n = in.byte() & 15;
            if (n >= 1 && n <= 8) out.parsed.numbers(r, c) = n;
        }
}

}  // namespace detail

// False when the bytes give no puzzle with a node.
inline bool DecodePuzzle(ByteReader& in, FuzzPuzzle& out) {
    out.kind = static_cast<InputKind>(in.below(3));
    out.parsed.rows = 2 + in.below(MaxFuzzSide - 1);
    out.parsed.cols = 2 + in.below(MaxFuzzSide - 1);
    out.parsed.numbers.fill(-1);
    out.made.clear();
    switch (out.kind) {
        case InputKind::DecodedLinks:
            detail::decodeLinks(in, out);
            break;
        case InputKind::GrownTree:
            detail::growTree(in, out);
            break;
        case InputKind::ArbitraryNumbers:
            detail::arbitraryNumbers(in, out);
            break;
    }
    for (int r = 1; r <= out.parsed.rows; ++r)
        for (int c = 1; c <= out.parsed.cols; ++c)
            if (out.parsed.numbers(r, c) > 0) return true;
    return false;
}

}  // namespace ketta::fuzzing
