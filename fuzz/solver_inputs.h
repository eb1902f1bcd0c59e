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

    // Two bits at a time, from the low end of each byte.
    int twoBits() {
        if (bitsLeft_ == 0) {
            bits_ = byte();
            bitsLeft_ = 8;
        }
        const int value = bits_ & 3;
        bits_ >>= 2;
        bitsLeft_ -= 2;
        return value;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
    int bits_ = 0;
    int bitsLeft_ = 0;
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

// Links a pair of facing nodes gets from four bits: none only once in
// sixteen, so that the group spreads far; two a quarter of the time.
inline int linksOfBits(ByteReader& in) {
    const int first = in.twoBits(), second = in.twoBits();
    if (first == 0 && second == 0) return 0;
    return first == 2 ? 2 : 1;
}

// Links between nodes facing each other, spreading from the first node: each
// node reached, in turn, decides a count (0 to 2) for each pair of its own not
// yet decided, dropping a link that would cross one placed before. The links
// so form one group, rings and all; nodes never reached are left out, which
// only leaves more empty cells.
inline void decodeLinks(ByteReader& in, FuzzPuzzle& out) {
    const int rows = out.parsed.rows, cols = out.parsed.cols;
    // Two bits a cell, so that a whole layout takes few bytes: a node where
    // the higher one is set, half the cells, so that links are short and
    // seldom cross.
    MarginGrid<char> isNode(0);
    std::vector<int> queue;
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c) {
            isNode(r, c) = in.twoBits() >= 2;
            if (isNode(r, c) && queue.empty()) queue.push_back(cellIndex(cols, r, c));
        }
    MarginGrid<char> passed(0);  // 'h' or 'v' where a link passes
    MarginGrid<char> reached(0);
    std::vector<std::vector<bool>> decided(static_cast<std::size_t>(rows * cols + 1),
                                           std::vector<bool>(4, false));
    std::vector<int> ends(static_cast<std::size_t>(rows * cols + 1), 0);
    const int rowStep[4] = {0, 0, -1, 1}, colStep[4] = {-1, 1, 0, 0};
    if (!queue.empty()) reached((queue[0] - 1) / cols + 1, (queue[0] - 1) % cols + 1) = 1;
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const int a = queue[next], r = (a - 1) / cols + 1, c = (a - 1) % cols + 1;
        for (int d = 0; d < 4; ++d) {
            if (decided[a][d]) continue;
            int r2 = r + rowStep[d], c2 = c + colStep[d];
            bool crosses = false;
            while (r2 >= 1 && r2 <= rows && c2 >= 1 && c2 <= cols && !isNode(r2, c2)) {
                crosses = crosses || passed(r2, c2) != 0;
                r2 += rowStep[d];
                c2 += colStep[d];
            }
            if (r2 < 1 || r2 > rows || c2 < 1 || c2 > cols) continue;
            const int b = cellIndex(cols, r2, c2);
            decided[a][d] = decided[b][d ^ 1] = true;  // d ^ 1: the opposite direction
            const int count = linksOfBits(in);
            if (count == 0 || crosses) continue;
            for (int rr = r + rowStep[d], cc = c + colStep[d]; rr != r2 || cc != c2;
                 rr += rowStep[d], cc += colStep[d])
                passed(rr, cc) = d < 2 ? 'h' : 'v';
            out.made.push_back({std::min(a, b), std::max(a, b), count});
            ends[a] += count;
            ends[b] += count;
            if (!reached(r2, c2)) {
                reached(r2, c2) = 1;
                queue.push_back(b);
            }
        }
    }
    for (int k = 1; k <= rows * cols; ++k)
        if (ends[k] > 0) out.parsed.numbers((k - 1) / cols + 1, (k - 1) % cols + 1) = ends[k];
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
