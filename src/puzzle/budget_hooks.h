// A time budget for one solve, count or hint done without a window to
// cancel it (the batch tool, the window's grade label). The solver lets
// events run between its steps; these hooks use those moments to look at the
// clock and at a cancel flag another thread may raise, and once the budget is
// spent or the flag raised they ask the solver to stop as the cancel button
// would, remembering whether it was the clock.
#pragma once

#include <atomic>
#include <chrono>

#include "puzzle/job_hooks.h"
#include "puzzle/puzzle_state.h"

namespace ketta {

// The budget a puzzle gets unless --max-ms says otherwise.
constexpr long long DefaultMaxMs = 5000;

class BudgetHooks : public JobHooks {
  public:
    // The budget runs from start, when the puzzle's clock started; maxMs 0: no budget.
    // cancelled, when given, stops the work once it is set.
    BudgetHooks(PuzzleState& state, std::chrono::steady_clock::time_point start, long long maxMs,
                const std::atomic<bool>* cancelled = nullptr)
        : state_(state),
          cancelled_(cancelled),
          unlimited_(maxMs <= 0),
          deadline_(start + std::chrono::milliseconds(maxMs)) {}

    void letEventsRun() override {
        if (cancelled_ != nullptr && cancelled_->load(std::memory_order_relaxed))
            state_.CancelRequested = FlagOn;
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
    const std::atomic<bool>* cancelled_;
    bool unlimited_;
    bool expired_ = false;
    int asks_ = 0;
    std::chrono::steady_clock::time_point deadline_;
};

}  // namespace ketta
