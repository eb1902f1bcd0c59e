// The job marks: JobBusy and the busy pointer are cleared on every way out of
// a job, in the order the job asks for.
#include "commands/job_guard.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "puzzle/job_hooks.h"
#include "puzzle/puzzle_state.h"

namespace ketta {
namespace {

// Logs each pointer change with the JobBusy value seen at that moment.
class PointerLog : public JobHooks {
  public:
    explicit PointerLog(const PuzzleState& state) : state_(state) {}
    void setBusyPointer(bool busy) override {
        log += std::string(busy ? "busy" : "default") + (state_.JobBusy == FlagOn ? "+job " : " ");
    }
    std::string log;

  private:
    const PuzzleState& state_;
};

class JobGuardTest : public ::testing::Test {
  protected:
    PuzzleState state;
    PointerLog hooks{state};
};

TEST_F(JobGuardTest, LeavingTheScopeClearsBoth) {
    {
        JobGuard job(state, hooks);
        EXPECT_EQ(state.JobBusy, FlagOn);
    }
    EXPECT_EQ(state.JobBusy, FlagOff);
    EXPECT_EQ(hooks.log, "busy default ");
}

TEST_F(JobGuardTest, AnExceptionClearsBoth) {
    try {
        JobGuard job(state, hooks);
        throw std::runtime_error("out of memory");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(state.JobBusy, FlagOff);
    EXPECT_EQ(hooks.log, "busy default ");
}

TEST_F(JobGuardTest, JobDoneFreesTheStateButKeepsThePointerBusy) {
    JobGuard job(state, hooks);
    job.jobDone();
    EXPECT_EQ(state.JobBusy, FlagOff);
    EXPECT_EQ(hooks.log, "busy ");
    job.release();
    job.release();
    EXPECT_EQ(hooks.log, "busy default ");
}

TEST_F(JobGuardTest, ReleaseBeforeTheEndIsNotRepeatedOnLeaving) {
    {
        JobGuard job(state, hooks);
        job.release();
        EXPECT_EQ(state.JobBusy, FlagOff);
        // Another command starts a job of its own before this scope ends.
        state.JobBusy = FlagOn;
    }
    EXPECT_EQ(state.JobBusy, FlagOn);
    EXPECT_EQ(hooks.log, "busy default ");
}

TEST_F(JobGuardTest, BusyPointerLeavesJobBusyAlone) {
    {
        BusyPointer busy(hooks);
        EXPECT_EQ(state.JobBusy, FlagOff);
    }
    EXPECT_EQ(hooks.log, "busy default ");
}

}  // namespace
}  // namespace ketta
