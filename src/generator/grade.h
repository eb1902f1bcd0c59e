// How hard a puzzle is to solve by hand, from the simplest kind of reasoning
// that finishes it. The grader works on the pairs of facing nodes, keeping for
// each pair the fewest and the most links it may still carry, and tries the
// kinds of reasoning in the order a player reaches for them, always the
// simplest first:
//
//   easy    counting alone: a node's number against what its pairs can still
//           carry (a 4 with two neighbours takes two links to each), and a
//           link closing the pairs that cross it;
//   medium  also joining: a pair whose links would close a group off from
//           the other nodes is not used that way, and a pair that alone
//           holds two parts together must be used;
//   hard    also a trial: a pair's fewest or most links, followed through
//           with counting and joining, runs into a contradiction, so the
//           pair takes another count;
//   expert  none of these finishes it: it needs a longer search.
//
// Every step is a sound deduction, so a puzzle graded easy to hard has one
// solution. The grade depends on the numbers only: the same puzzle, turned or
// mirrored, gets the same grade on every run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "puzzle/puzzle_state.h"
#include "solver/feasibility/judge.h"
#include "solver/feasibility/pair_graph.h"

namespace ketta {

enum class GradeLevel { None = 0, Easy = 1, Medium = 2, Hard = 3, Expert = 4 };

constexpr int GradeLevelCount = 4;

// "easy", "medium", "hard", "expert"; "none" for a puzzle without a solution.
const char* GradeName(GradeLevel level);

// The level of a name (case does not matter); false for any other text.
bool ParseGrade(const std::string& text, GradeLevel& level);

struct GradeResult {
    GradeLevel level = GradeLevel::None;
    int joinRounds = 0;   // rounds of joining that found something
    int trialRounds = 0;  // rounds of trials that found something
    // The solution (links per pair) when the reasoning finished the puzzle.
    std::vector<std::int8_t> links;
    // What the reasoning left open: every solution lies within these bounds.
    PairBounds left;
};

// The grade of the puzzle given as its pair graph. With a highest level below
// Hard only the reasoning up to it is tried, and a puzzle it does not finish
// gets the level above it (at least that hard).
GradeResult GradePuzzle(const PairGraph& graph, GradeLevel highest = GradeLevel::Expert);

// The grade of the numbers in state.NumGrid (above 0 a node).
GradeResult GradePuzzle(const PuzzleState& state);

}  // namespace ketta
