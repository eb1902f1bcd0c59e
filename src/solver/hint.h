// The next step for a player who is stuck. From the player's links it finds
// one link that every solution has, names the deduction rule that finds it
// and says why in plain words. When no rule gives a step, the completeness
// check asks LinkSat for a link that every solution has, and when even that
// finds none (the position still has several solutions) a link of a solution
// is given. When the player's links already rule out every solution, it points
// at the first node or link at fault instead; numbers that the solver's quick
// proofs refute get their answer before any search. The puzzle state is only
// read: all the work happens on a copy.
#pragma once

#include <string>
#include <vector>

#include "puzzle/job_hooks.h"
#include "puzzle/puzzle_state.h"
#include "solver/check/link_facts.h"

namespace ketta {

enum class HintKind {
    Link,        // add links between a and b, up to count
    WrongNode,   // node a carries more link ends than its number
    WrongLink,   // the player's link between a and b leaves no solution
    Solved,      // the player's links solve the puzzle
    NoSolution,  // the puzzle has no solution at all (or no nodes)
    Cancelled,   // CancelRequested was turned on while it worked: no step
};

// Labels of the steps that no deduction rule gives.
inline constexpr const char* CompletenessRule = "completeness check";
inline constexpr const char* SolutionRule = "puzzle's solution";

struct Hint {
    HintKind kind = HintKind::NoSolution;
    int a = 0;         // the node the link starts from, or the node at fault
    int b = 0;         // the other end of the link
    int count = 0;     // Link: the links between a and b once the hint is played
    std::string rule;  // Link: the rule's label, or one of the two above
    std::string text;  // for the status line
};

// The next step from the player's links (UserLinks) on the puzzle's numbers
// (the nodes of NumGrid); the stored solution (SolLinks) is the last resort.
// The first form has nothing to wait on. The second lets pending events run
// (hooks.letEventsRun) before each of its searches and every few hundred
// conflicts within one, and gives up with Cancelled when the state's
// CancelRequested is on after such a wait.
Hint NextHint(const PuzzleState& state);
Hint NextHint(const PuzzleState& state, JobHooks& hooks);

// The player's links with a < b, ordered by a, then b.
std::vector<CheckLink> PlayerLinks(const PuzzleState& state);

}  // namespace ketta
