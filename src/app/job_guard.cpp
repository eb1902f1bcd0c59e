/*
 * Holds the busy flag and busy pointer for a job's lifetime; release() may end both early, and the
 * destructor then finds nothing left to undo.
 */
#include "app/job_guard.h"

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

JobGuard::JobGuard(PuzzleState& state, JobHooks& hooks) : state_(state), pointer_(hooks) {
    state_.JobBusy = FlagOn;
}

JobGuard::~JobGuard() {
    release();
}

// Clears the busy flag alone; the pointer stays until release().
void JobGuard::jobDone() {
    if (!running_) return;
    running_ = false;
    state_.JobBusy = FlagOff;
}

void JobGuard::release() {
    jobDone();
    pointer_.release();
}

}  // namespace ketta
