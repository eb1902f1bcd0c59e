#include "generator/grade.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <utility>
#include <vector>

#include "solver/count/solution_count.h"

namespace ketta {

namespace {

// Per pair: the fewest and the most links it may still carry.
struct Bounds {
    std::vector<std::int8_t> lo, hi;
};

class Grader {
  public:
    explicit Grader(const PairGraph& graph) : graph_(graph) {
        nodes_ = static_cast<int>(graph.need.size());
        pairsOf_.assign(nodes_, {});
        for (size_t p = 0; p < graph.pairs.size(); ++p) {
            pairsOf_[graph.pairs[p].u].push_back(static_cast<int>(p));
            pairsOf_[graph.pairs[p].v].push_back(static_cast<int>(p));
        }
        crossing_.assign(graph.pairs.size(), {});
        for (const auto& [p, q] : graph.crossings) {
            crossing_[p].push_back(q);
            crossing_[q].push_back(p);
        }
    }

    GradeResult run(GradeLevel highest) const;

  private:
    int other(int pair, int node) const {
        const PairGraph::Pair& p = graph_.pairs[pair];
        return p.u == node ? p.v : p.u;
    }
    bool count(Bounds& b, bool spare, bool* changed = nullptr) const;
    bool join(Bounds& b, bool& found) const;
    bool settle(Bounds& b, bool joining) const;
    bool trial(Bounds& b, bool joining, bool& found) const;
    bool possibleJoined(const Bounds& b) const;
    void markBridges(Bounds& b, bool& found) const;

    const PairGraph& graph_;
    int nodes_ = 0;
    std::vector<std::vector<int>> pairsOf_;
    std::vector<std::vector<int>> crossing_;
    // Scratch space of count and join.
    mutable std::vector<int> queue_, stack_;
    mutable std::vector<std::uint8_t> queued_;
};

// Counting to a fixed point. No pair carries more than what is left of its
// nodes' numbers after every other pair has its fewest; a node whose number
// is all its pairs can carry takes all of it; with spare, each pair carries
// at least what the number leaves after every other pair has its most. A
// used pair closes the pairs that cross it. False when a node cannot be
// satisfied; changed says whether any bound moved.
bool Grader::count(Bounds& b, bool spare, bool* changed) const {
    // Nodes to look at again, because a pair of theirs changed.
    std::vector<int>& queue = queue_;
    std::vector<std::uint8_t>& queued = queued_;
    queue.resize(nodes_);
    queued.assign(nodes_, 1);
    for (int n = 0; n < nodes_; ++n) queue[n] = n;
    auto requeue = [&](int p) {
        if (changed) *changed = true;
        for (int n : {graph_.pairs[p].u, graph_.pairs[p].v})
            if (!queued[n]) {
                queued[n] = 1;
                queue.push_back(n);
            }
    };
    for (size_t next = 0; next < queue.size(); ++next) {
        const int n = queue[next];
        queued[n] = 0;
        int sumLo = 0, sumHi = 0;
        for (int p : pairsOf_[n]) {
            sumLo += b.lo[p];
            sumHi += b.hi[p];
        }
        const int need = graph_.need[n];
        if (need < sumLo || need > sumHi) return false;
        const bool full = need == sumHi;
        for (int p : pairsOf_[n]) {
            const int least = need - (sumHi - b.hi[p]);
            const int lo = std::max<int>(b.lo[p], spare || full ? least : 0);
            const int hi = std::min<int>(b.hi[p], need - (sumLo - b.lo[p]));
            if (lo > hi) return false;
            if (lo == b.lo[p] && hi == b.hi[p]) continue;
            sumLo += lo - b.lo[p];
            sumHi += hi - b.hi[p];
            b.lo[p] = static_cast<std::int8_t>(lo);
            b.hi[p] = static_cast<std::int8_t>(hi);
            requeue(p);
            if (lo < 1) continue;
            for (int q : crossing_[p]) {
                if (b.lo[q] >= 1) return false;
                if (b.hi[q] == 0) continue;
                b.hi[q] = 0;
                requeue(q);
            }
        }
    }
    return true;
}

// Whether the pairs that may still be used join every node.
bool Grader::possibleJoined(const Bounds& b) const {
    if (nodes_ == 0) return true;
    std::vector<std::uint8_t> seen(nodes_, 0);
    std::vector<int> stack{0};
    seen[0] = 1;
    int reached = 1;
    while (!stack.empty()) {
        const int n = stack.back();
        stack.pop_back();
        for (int p : pairsOf_[n]) {
            const int m = other(p, n);
            if (b.hi[p] < 1 || seen[m]) continue;
            seen[m] = 1;
            ++reached;
            stack.push_back(m);
        }
    }
    return reached == nodes_;
}

// A pair that alone holds two parts of the possible pairs together (a
// bridge) carries a link in every solution.
void Grader::markBridges(Bounds& b, bool& found) const {
    std::vector<int> order(nodes_, -1), low(nodes_, 0);
    int clock = 0;
    // Each frame: node, the pair it was reached by, the next pair to look at.
    struct Frame {
        int node, via;
        size_t next;
    };
    std::vector<Frame> stack;
    order[0] = low[0] = clock++;
    stack.push_back({0, -1, 0});
    while (!stack.empty()) {
        Frame& f = stack.back();
        if (f.next < pairsOf_[f.node].size()) {
            const int p = pairsOf_[f.node][f.next++];
            if (b.hi[p] < 1 || p == f.via) continue;
            const int m = other(p, f.node);
            if (order[m] >= 0) {
                low[f.node] = std::min(low[f.node], order[m]);
            } else {
                order[m] = low[m] = clock++;
                stack.push_back({m, p, 0});
            }
            continue;
        }
        const Frame done = f;
        stack.pop_back();
        if (stack.empty()) break;
        const int parent = stack.back().node;
        low[parent] = std::min(low[parent], low[done.node]);
        if (low[done.node] > order[parent] && b.lo[done.via] < 1) {
            b.lo[done.via] = 1;
            found = true;
        }
    }
}

// One round of joining. A pair whose links would leave a group of full
// nodes (every node of it at its number with the fewest links of its pairs)
// that the other nodes cannot reach does not carry that many. False when
// the possible pairs no longer join every node.
bool Grader::join(Bounds& b, bool& found) const {
    if (!possibleJoined(b)) return false;
    markBridges(b, found);
    // The groups the used pairs hold together, with their sizes and how many
    // of their nodes are not full yet.
    std::vector<int> sumLo(nodes_, 0), group(nodes_, -1), size, notFull;
    for (size_t p = 0; p < graph_.pairs.size(); ++p) {
        sumLo[graph_.pairs[p].u] += b.lo[p];
        sumLo[graph_.pairs[p].v] += b.lo[p];
    }
    auto isFull = [&](int n) { return sumLo[n] == graph_.need[n] ? 1 : 0; };
    for (int start = 0; start < nodes_; ++start) {
        if (group[start] >= 0) continue;
        const int g = static_cast<int>(size.size());
        size.push_back(0);
        notFull.push_back(0);
        stack_.assign(1, start);
        group[start] = g;
        while (!stack_.empty()) {
            const int n = stack_.back();
            stack_.pop_back();
            ++size[g];
            notFull[g] += 1 - isFull(n);
            for (int p : pairsOf_[n]) {
                const int m = other(p, n);
                if (b.lo[p] < 1 || group[m] >= 0) continue;
                group[m] = g;
                stack_.push_back(m);
            }
        }
    }
    auto closes = [&](int p, int links) {
        const int u = graph_.pairs[p].u, v = graph_.pairs[p].v;
        const int extra = links - b.lo[p];
        if (sumLo[u] + extra != graph_.need[u] || sumLo[v] + extra != graph_.need[v]) return false;
        const int gu = group[u], gv = group[v];
        const int together = size[gu] + (gu != gv ? size[gv] : 0);
        const int open =
            notFull[gu] + (gu != gv ? notFull[gv] : 0) - (1 - isFull(u)) - (1 - isFull(v));
        return open == 0 && together < nodes_;
    };
    for (size_t i = 0; i < graph_.pairs.size(); ++i) {
        const int p = static_cast<int>(i);
        if (b.hi[p] >= 1 && closes(p, b.hi[p])) {
            if (b.hi[p] == b.lo[p]) return false;
            --b.hi[p];
            found = true;
        }
        if (b.lo[p] >= 1 && b.lo[p] < b.hi[p] && closes(p, b.lo[p])) {
            // A second link on a used pair: the groups stay as they are, but
            // its two nodes come nearer to full.
            const int g = group[graph_.pairs[p].u];
            for (int n : {graph_.pairs[p].u, graph_.pairs[p].v}) {
                notFull[g] -= 1 - isFull(n);
                ++sumLo[n];
                notFull[g] += 1 - isFull(n);
            }
            ++b.lo[p];
            found = true;
        }
    }
    return true;
}

// Counting, and joining when asked, until nothing finds anything more.
bool Grader::settle(Bounds& b, bool joining) const {
    for (;;) {
        if (!count(b, true)) return false;
        if (!joining) return true;
        bool found = false;
        if (!join(b, found)) return false;
        if (!found) return true;
    }
}

// One round of trials, all from the same position: each open pair at its
// fewest and at its most links, followed through with counting (and joining,
// when asked). A trial that runs into a contradiction takes that count away.
bool Grader::trial(Bounds& b, bool joining, bool& found) const {
    std::vector<std::pair<int, int>> ruledOut;
    Bounds t;
    for (size_t i = 0; i < graph_.pairs.size(); ++i) {
        const int p = static_cast<int>(i);
        if (b.lo[p] == b.hi[p]) continue;
        for (int links : {static_cast<int>(b.lo[p]), static_cast<int>(b.hi[p])}) {
            t = b;
            t.lo[p] = t.hi[p] = static_cast<std::int8_t>(links);
            if (!settle(t, joining)) ruledOut.push_back({p, links});
        }
    }
    for (const auto& [p, links] : ruledOut) {
        if (b.lo[p] == b.hi[p]) return false;  // both ends ruled out
        if (links == b.lo[p])
            ++b.lo[p];
        else
            --b.hi[p];
    }
    found = !ruledOut.empty();
    return true;
}

// Each round starts again from the simplest counting, so a harder kind of
// reasoning counts only where everything simpler has stalled.
GradeResult Grader::run(GradeLevel highest) const {
    GradeResult result;
    if (nodes_ == 0) return result;
    Bounds b;
    b.lo.assign(graph_.pairs.size(), 0);
    b.hi.assign(graph_.pairs.size(), 2);
    GradeLevel level = GradeLevel::FullNodes;
    // Stops at a rung above the highest asked for: at least that hard.
    auto beyond = [&](GradeLevel rung) {
        if (highest >= rung) return false;
        result.level = rung;
        result.left = {b.lo, b.hi};
        return true;
    };
    // Counting with spare links ends where plain counting has nothing left
    // to find, so a round it ended goes straight on to the open pairs.
    bool counted = false;
    for (;;) {
        if (!counted && !count(b, false)) return result;
        counted = false;
        bool open = false;
        for (size_t p = 0; p < b.lo.size(); ++p) open = open || b.lo[p] != b.hi[p];
        if (!open) {
            if (!possibleJoined(b)) return result;
            result.level = level;
            result.links = b.lo;
            return result;
        }
        if (beyond(GradeLevel::Counting)) return result;
        bool found = false;
        if (!count(b, true, &found)) return result;
        if (found) {
            level = std::max(level, GradeLevel::Counting);
            counted = true;
            continue;
        }
        if (beyond(GradeLevel::Joining)) return result;
        if (!join(b, found)) return result;
        if (found) {
            level = std::max(level, GradeLevel::Joining);
            continue;
        }
        if (beyond(GradeLevel::Trials)) return result;
        if (!trial(b, false, found)) return result;
        if (found) {
            level = std::max(level, GradeLevel::Trials);
            continue;
        }
        if (beyond(GradeLevel::DeepTrials)) return result;
        if (!trial(b, true, found)) return result;
        if (found) {
            level = GradeLevel::DeepTrials;
            continue;
        }
        // Only a search goes further.
        result.level = GradeLevel::DeepTrials;
        result.left = {b.lo, b.hi};
        return result;
    }
}

}  // namespace

const char* GradeName(GradeLevel level) {
    switch (level) {
        case GradeLevel::FullNodes:
            return "full-nodes";
        case GradeLevel::Counting:
            return "counting";
        case GradeLevel::Joining:
            return "joining";
        case GradeLevel::Trials:
            return "trials";
        case GradeLevel::DeepTrials:
            return "deep-trials";
        case GradeLevel::None:
            break;
    }
    return "none";
}

bool ParseGrade(const std::string& text, GradeLevel& level) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    for (int i = 1; i <= GradeLevelCount; ++i) {
        const auto candidate = static_cast<GradeLevel>(i);
        if (lower == GradeName(candidate)) {
            level = candidate;
            return true;
        }
    }
    // Scripts and configuration files written for the four-level ladder.
    static const std::pair<const char*, GradeLevel> oldNames[] = {{"easy", GradeLevel::Easy},
                                                                  {"medium", GradeLevel::Medium},
                                                                  {"hard", GradeLevel::Hard},
                                                                  {"expert", GradeLevel::Expert}};
    for (const auto& [name, old] : oldNames)
        if (lower == name) {
            level = old;
            return true;
        }
    return false;
}

GradeResult GradePuzzle(const PairGraph& graph, GradeLevel highest) {
    return Grader(graph).run(highest);
}

GradeResult GradePuzzle(const PuzzleState& state) {
    PuzzleState scratch;
    SolverState solver;
    GradeResult result = GradePuzzle(GraphOfNumbers(state, scratch, solver));
    if (result.level != GradeLevel::DeepTrials || !result.links.empty()) return result;
    JobHooks hooks;
    const CountResult count = CountSolutions(state, 2, hooks);
    if (count.solutions != 1) {
        result.level = GradeLevel::None;
        result.several = count.solutions >= 2;
    }
    return result;
}

GradeAnswer GradeNumbers(const PuzzleState& state, JobHooks& hooks, SolutionCounter& counter) {
    const CountResult count = counter.count(state, 2, hooks);
    GradeAnswer answer;
    answer.decided = count.decided;
    answer.solutions = count.solutions;
    // The reasoning never finishes a puzzle with several solutions: only one
    // with a single solution has a grade.
    if (count.unique()) answer.level = GradePuzzle(counter.graph()).level;
    return answer;
}

GradeAnswer GradeNumbers(const PuzzleState& state, JobHooks& hooks) {
    SolutionCounter counter;
    return GradeNumbers(state, hooks, counter);
}

}  // namespace ketta
