// A judge of the feasibility check that is set up only when a search first
// needs it: most searches never reach LinkSat, WitnessRepair or DegreeFlow,
// and their setup would cost more than the whole search. The judge's
// storage outlives the search, so that setting it up again for the next one
// reuses it; whether it is set up for this search is the holder's to say.
#pragma once

#include <utility>

namespace ketta {

template <class Judge>
class OnDemand {
  public:
    // Whether the judge is set up for this search.
    bool built() const { return built_; }
    // The next get() sets it up again (for a new search, or a new start).
    void forget() { built_ = false; }

    // The judge, set up by setUp(judge) first when it is not yet.
    template <class SetUp>
    Judge& get(SetUp&& setUp) {
        if (!built_) {
            std::forward<SetUp>(setUp)(judge_);
            built_ = true;
        }
        return judge_;
    }
    // The judge once built (also its counts, kept until it is set up again).
    Judge& judge() { return judge_; }
    const Judge& judge() const { return judge_; }

  private:
    Judge judge_;
    bool built_ = false;
};

}  // namespace ketta
