// The question every stage of the feasibility check answers, and its answer:
// bounds on the link count of every pair of the pair graph, least[p] to
// most[p] links on pair p. SmallJudge, BoundsCheck and LinkSat all answer
// whether the puzzle has a valid solution within them; WitnessRepair and
// DegreeFlow answer only yes or only no, from the same bounds. So the check
// hands a question from one stage to the next unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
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

// The top bit of byte i set where a[i] > b[i], for the eight link counts
// (0 to 2) from a and from b: with the top bit of each byte of b set, b - a
// takes no borrow from the next byte, and the top bit stays set where a <= b.
// Bounds and solutions are compared eight pairs at a time with it.
inline std::uint64_t AboveInEight(const std::int8_t* a, const std::int8_t* b) {
    constexpr std::uint64_t tops = 0x8080808080808080ull;
    std::uint64_t x, y;
    std::memcpy(&x, a, 8);
    std::memcpy(&y, b, 8);
    return ~((y | tops) - x) & tops;
}

// Whether a[i] > b[i] for some i below n.
inline bool SomeAbove(const std::int8_t* a, const std::int8_t* b, int n) {
    std::uint64_t above = 0;
    int i = 0;
    for (; i + 8 <= n; i += 8) above |= AboveInEight(a + i, b + i);
    bool tail = false;
    for (; i < n; ++i) tail = tail || a[i] > b[i];
    return above != 0 || tail;
}

// Unknown: the judge gave up (out of budget, or asked to stop).
enum class JudgeAnswer { Solvable, Unsolvable, Unknown };

}  // namespace ketta
