// The marks of a long job (solving, creating, printing from a file): while it
// works on the puzzle state, JobBusy is on, so other commands refuse, and the
// pointer shows the hourglass. Both must be cleared on every way out of the
// job, early returns and exceptions included, or the window would refuse
// every command from then on; the guards below clear what is still set when
// they go out of scope. The guard also names the job, so that a command
// refused meanwhile can say which job to cancel.
#pragma once

namespace ketta {

// Names of the window's jobs, as the refusal "Cancel " + name + " first" uses
// them.
inline constexpr const char* AutoSolveJob = "Autosolve";
inline constexpr const char* CreateJob = "the puzzle creation";
inline constexpr const char* HintJob = "the hint";
inline constexpr const char* PrintJob = "the printing";
inline constexpr const char* RunningJob = "the running job";

class JobHooks;
struct PuzzleState;

// The busy pointer alone, for work that is short but not instant.
class BusyPointer {
  public:
    explicit BusyPointer(JobHooks& hooks);
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

    // The default pointer now, e.g. before a message box.
    void release();

  private:
    JobHooks& hooks_;
    bool busy_ = true;
};

class JobGuard {
  public:
    JobGuard(PuzzleState& state, JobHooks& hooks, const char* name = RunningJob);
    ~JobGuard();
    JobGuard(const JobGuard&) = delete;
    JobGuard& operator=(const JobGuard&) = delete;

    // The job has stopped working on the state, so other commands may run,
    // while the pointer stays busy until its result is shown. A cancel
    // request still pending is spent with the job. (The job starts with none.)
    void jobDone();
    // Both cleared now.
    void release();

  private:
    PuzzleState& state_;
    BusyPointer pointer_;
    bool running_ = true;
};

}  // namespace ketta
