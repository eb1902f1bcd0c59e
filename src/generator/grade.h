// How hard a puzzle is to solve by hand, from the kinds of reasoning a solver
// needs to finish it. The grader works on the pairs of facing nodes, keeping
// for each pair the fewest and the most links it may still carry, and always
// uses the simplest kind of reasoning that still finds something; the grade
// is the hardest kind it had to reach for. The rungs, simplest first:
//
//   full-nodes   a node whose number is all its pairs can still carry takes
//                all of it (a 4 with two neighbours, a 1 beside a lone
//                neighbour), no pair carries more than what is left of either
//                number, and a used pair closes the pairs that cross it;
//   counting     also spare links: each pair carries at least what the number
//                leaves after every other pair has its most (a 3 with two
//                neighbours takes a link to each);
//   joining      also joining: a pair whose links would close a group off
//                from the other nodes is not used that way, and a pair that
//                alone holds two parts together must be used;
//   trials       also one-pair trials: a pair's fewest or most links,
//                followed through with counting, runs into a contradiction;
//   deep-trials  a trial whose contradiction needs joining as well, or
//                nothing of the above finishes it and it needs a search.
//
// The old names easy, medium, hard and expert still read as counting,
// joining, trials and deep-trials. Every step is a sound deduction, so a
// puzzle the reasoning finishes has one solution; a puzzle it does not finish
// gets the top rung from the grader of a pair graph, and the grader of a
// puzzle's numbers counts its solutions then and gives one with two or more
// no grade. The grade depends on the numbers only: the same puzzle, turned or
// mirrored, gets the same grade on every run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "puzzle/job_hooks.h"
#include "puzzle/puzzle_state.h"
#include "solver/count/solution_count.h"
#include "solver/feasibility/judge.h"
#include "solver/feasibility/pair_graph.h"

namespace ketta {

enum class GradeLevel {
    None = 0,
    FullNodes = 1,
    Counting = 2,
    Joining = 3,
    Trials = 4,
    DeepTrials = 5,
    // The rungs the earlier four-level ladder had, by what they asked for.
    Easy = Counting,
    Medium = Joining,
    Hard = Trials,
    Expert = DeepTrials,
};

constexpr int GradeLevelCount = 5;

// "full-nodes", "counting", "joining", "trials", "deep-trials"; "none" for a
// puzzle without a grade.
const char* GradeName(GradeLevel level);

// The level of a name, or of an old name (easy, medium, hard, expert); case
// does not matter. False for any other text.
bool ParseGrade(const std::string& text, GradeLevel& level);

struct GradeResult {
    GradeLevel level = GradeLevel::None;
    // Two or more solutions (only the grader of a puzzle's numbers counts).
    bool several = false;
    // The solution (links per pair) when the reasoning finished the puzzle.
    std::vector<std::int8_t> links;
    // What the reasoning left open: every solution lies within these bounds.
    PairBounds left;
};

// The grade of the puzzle given as its pair graph. With a highest level below
// the top only the reasoning up to it is tried, and a puzzle it does not
// finish gets the level above it (at least that hard). A puzzle that the whole
// ladder does not finish gets the top level with no links, whether or not it
// has one solution.
GradeResult GradePuzzle(const PairGraph& graph, GradeLevel highest = GradeLevel::DeepTrials);

// The grade of the numbers in state.NumGrid (above 0 a node). When the
// reasoning does not finish the puzzle, its solutions are counted: with two or
// more it has no grade (level None, several set).
GradeResult GradePuzzle(const PuzzleState& state);

// What a puzzle's numbers are worth to a player: how many solutions they
// have, and for one its grade.
struct GradeAnswer {
    bool decided = false;                 // false: the count was cancelled or ran out of time
    int solutions = 0;                    // 0, 1, or 2 for two or more
    GradeLevel level = GradeLevel::None;  // only for one solution
};

// Counts the solutions of the numbers in state.NumGrid up to two and grades
// a puzzle with one; CancelRequested, set through the hooks, ends the count
// undecided. The counter is the caller's, so that one kept over many
// puzzles keeps its storage.
GradeAnswer GradeNumbers(const PuzzleState& state, JobHooks& hooks, SolutionCounter& counter);
GradeAnswer GradeNumbers(const PuzzleState& state, JobHooks& hooks);

}  // namespace ketta
