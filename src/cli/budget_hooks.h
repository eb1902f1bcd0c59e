// A time budget for one solve of the batch tool. The solver lets events run
// between its steps; these hooks use those moments to look at the clock, and
// once the budget is spent they ask the solver to stop as the cancel button
// would, remembering that it was the clock and not the puzzle.
#pragma once

#include <chrono>

#include "puzzle/job_hooks.h"
#include "puzzle/puzzle_state.h"

namespace ketta::cli {

// The budget a puzzle gets unless --max-ms says otherwise.
constexpr long long DefaultMaxMs = 5000;

class BudgetHooks : public JobHooks {
  public:
    // The budget runs from start, when the puzzle's clock started; maxMs 0: no budget.
    BudgetHooks(PuzzleState& state, std::chrono::steady_clock::time_point start, long long maxMs)
        : state_(state),
          unlimited_(maxMs <= 0),
          deadline_(start + std::chrono::milliseconds(maxMs)) {}

    void letEventsRun() override {
        if (unlimited_ || expired_) return;
        // The first few asks of a solve go untimed: they come soon after its
        // start, a small puzzle is solved within them, and a clock read at each
        // cost such a puzzle about a hundredth of its time. A budget so runs
        // out at most that many asks late.
        if (asks_ < kFreeAsks) {
            ++asks_;
            return;
        }
        if (std::chrono::steady_clock::now() < deadline_) return;
        expired_ = true;
        state_.CancelRequested = FlagOn;
    }

    bool expired() const { return expired_; }

  private:
    static constexpr int kFreeAsks = 8;

    PuzzleState& state_;
    bool unlimited_;
    bool expired_ = false;
    int asks_ = 0;
    std::chrono::steady_clock::time_point deadline_;
};

}  // namespace ketta::cli
