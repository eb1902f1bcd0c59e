#include "generator/dense_family.h"

#include <algorithm>
#include <numeric>

#include "puzzle/num_text.h"
#include "puzzle/random.h"

namespace ketta {

namespace {

constexpr int kFewestSide = 12;
constexpr int kMostSide = 25;

struct Link {
    int a = 0;  // cells, a before b
    int b = 0;
    bool alongRow = true;
    int count = 0;
};

class Builder {
  public:
    Builder(int rows, int cols) : cols_(cols), crossed_(rows * cols, 0) {}

    // Whether a link of this pair may be placed: no cell between is crossed
    // the other way.
    bool free(const Link& link) const {
        const char across = link.alongRow ? 'v' : 'h';
        const int step = link.alongRow ? 1 : cols_;
        for (int cell = link.a + step; cell < link.b; cell += step)
            if (crossed_[cell] == across) return false;
        return true;
    }

    void mark(const Link& link) {
        const int step = link.alongRow ? 1 : cols_;
        for (int cell = link.a + step; cell < link.b; cell += step)
            crossed_[cell] = link.alongRow ? 'h' : 'v';
    }

  private:
    int cols_;
    std::vector<char> crossed_;
};

int find(std::vector<int>& parent, int x) {
    while (parent[x] != x) x = parent[x] = parent[parent[x]];
    return x;
}

}  // namespace

DensePuzzle MakeDensePuzzle(std::uint64_t seed) {
    Random random(seed);
    DensePuzzle puzzle;
    puzzle.rows = kFewestSide + random.below(kMostSide - kFewestSide + 1);
    puzzle.cols = kFewestSide + random.below(kMostSide - kFewestSide + 1);
    const int cells = puzzle.rows * puzzle.cols;
    const double share = 0.30 + 0.45 * random.fraction();
    const int nodes = std::max(2, static_cast<int>(share * cells + 0.5));

    // The node cells: the first ones of a shuffle, in cell order.
    std::vector<int> order(cells);
    std::iota(order.begin(), order.end(), 0);
    for (int i = 0; i < nodes; ++i) std::swap(order[i], order[i + random.below(cells - i)]);
    std::vector<char> isNode(cells, 0);
    for (int i = 0; i < nodes; ++i) isNode[order[i]] = 1;

    // Every pair of facing nodes: each node with the next node to its right
    // and below it.
    std::vector<Link> pairs;
    for (int cell = 0; cell < cells; ++cell) {
        if (!isNode[cell]) continue;
        const int r = cell / puzzle.cols, c = cell % puzzle.cols;
        for (int cc = c + 1; cc < puzzle.cols; ++cc)
            if (isNode[r * puzzle.cols + cc]) {
                pairs.push_back({cell, r * puzzle.cols + cc, true, 0});
                break;
            }
        for (int rr = r + 1; rr < puzzle.rows; ++rr)
            if (isNode[rr * puzzle.cols + c]) {
                pairs.push_back({cell, rr * puzzle.cols + c, false, 0});
                break;
            }
    }
    for (size_t i = 0; i + 1 < pairs.size(); ++i)
        std::swap(pairs[i], pairs[i + random.below(static_cast<int>(pairs.size() - i))]);

    // A spanning tree in the shuffled order: a pair joins two groups when it
    // crosses no link placed before it.
    Builder builder(puzzle.rows, puzzle.cols);
    std::vector<int> parent(cells);
    std::iota(parent.begin(), parent.end(), 0);
    for (Link& link : pairs) {
        const int ga = find(parent, link.a), gb = find(parent, link.b);
        if (ga == gb || !builder.free(link)) continue;
        parent[ga] = gb;
        link.count = 1 + random.below(2);
        builder.mark(link);
    }
    // Extra links on pairs picked at random, where they cross nothing.
    const int extra = random.below(static_cast<int>(pairs.size()) / 2 + 1);
    for (int i = 0; i < extra; ++i) {
        Link& link = pairs[random.below(static_cast<int>(pairs.size()))];
        if (link.count == 2 || (link.count == 0 && !builder.free(link))) continue;
        if (link.count == 0) builder.mark(link);
        ++link.count;
    }

    // Only the largest group stays: the nodes of the others become empty
    // cells, which the group's links never pass over.
    std::vector<int> size(cells, 0);
    for (int cell = 0; cell < cells; ++cell)
        if (isNode[cell]) ++size[find(parent, cell)];
    const int largest = static_cast<int>(std::max_element(size.begin(), size.end()) - size.begin());
    puzzle.numbers.assign(cells, 0);
    for (const Link& link : pairs) {
        if (link.count == 0 || find(parent, link.a) != largest) continue;
        puzzle.numbers[link.a] += link.count;
        puzzle.numbers[link.b] += link.count;
        puzzle.links += link.count;
    }
    return puzzle;
}

std::string DensePuzzleLine(const DensePuzzle& puzzle) {
    std::string line = PaddedNumText(puzzle.rows) + "," + PaddedNumText(puzzle.cols) + "," +
                       PaddedNumText(0) + ";D;";
    for (int r = 0; r < puzzle.rows; ++r) {
        for (int c = 0; c < puzzle.cols; ++c) {
            const int number = puzzle.numbers[r * puzzle.cols + c];
            line += number > 0 ? static_cast<char>('0' + number) : '.';
        }
        line += ',';
    }
    return line;
}

}  // namespace ketta
