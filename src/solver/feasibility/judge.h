// What the two judges of the feasibility check share: the question, bounds on
// the link count of every pair of the pair graph, and the answer. The quick
// judge (BoundsCheck) and the thorough one (LinkSat) both answer whether the
// puzzle has a valid solution with least[p] to most[p] links on every pair p,
// so the check can hand a question from one to the other unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ketta {

struct PairBounds {
    std::vector<std::int8_t> least;  // per pair of the graph: links at least, 0..2
    std::vector<std::int8_t> most;   // per pair of the graph: links at most, 0..2

    // No bound but the pairs' own: 0 to 2 links on each of `pairs` pairs.
    void open(std::size_t pairs) {
        least.assign(pairs, 0);
        most.assign(pairs, 2);
    }
};

// Unknown: the judge gave up (out of budget, or asked to stop).
enum class JudgeAnswer { Solvable, Unsolvable, Unknown };

}  // namespace ketta
