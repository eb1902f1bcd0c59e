#include "commands/job_guard.h"

#include "puzzle/job_hooks.h"
#include "puzzle/puzzle_state.h"

namespace ketta {

BusyPointer::BusyPointer(JobHooks& hooks) : hooks_(hooks) {
    hooks_.setBusyPointer(true);
}

BusyPointer::~BusyPointer() {
    release();
}

void BusyPointer::release() {
    if (!busy_) return;
    busy_ = false;
    hooks_.setBusyPointer(false);
}

// A cancel request belongs to the job it was made for: one left over from an
// earlier job, or made at the last event of a job that finished anyway, must
// not stop the next one at once.
JobGuard::JobGuard(PuzzleState& state, JobHooks& hooks, const char* name)
    : state_(state), pointer_(hooks) {
    state_.JobBusy = FlagOn;
    state_.CancelRequested = FlagOff;
    state_.JobName = name;
}

JobGuard::~JobGuard() {
    release();
}

void JobGuard::jobDone() {
    if (!running_) return;
    running_ = false;
    state_.JobBusy = FlagOff;
    state_.CancelRequested = FlagOff;
    state_.JobName = nullptr;
}

void JobGuard::release() {
    jobDone();
    pointer_.release();
}

}  // namespace ketta
