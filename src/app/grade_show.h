// The board puzzle's worth beside its size: whether its numbers have one
// solution, several or none, and for one solution its grade. The count and
// the grade run on a worker thread of their own, so moving from puzzle to
// puzzle never waits for them; until the answer comes the label shows "…",
// and a puzzle replaced meanwhile has its count cancelled and its answer
// dropped. The answer depends on the numbers only, not on the player's links,
// so a puzzle shown again with the same numbers keeps the answer it has.
#pragma once

#include <QObject>
#include <QString>
#include <QThreadPool>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "generator/grade.h"
#include "puzzle/budget_hooks.h"
#include "puzzle/job_hooks.h"
#include "puzzle/puzzle_state.h"

class QLabel;

namespace ketta {

// How long a count may take before the label says it is not known: as long
// as the command-line tool's grade gives it by default.
inline constexpr long long GradeShowBudgetMs = DefaultMaxMs;

// "one solution · hard", "2 or more solutions", "no solution", or
// "solutions not known" for a count that did not finish.
QString GradeLabelText(const GradeAnswer& answer);
// The same for a sentence: "one solution, hard".
QString GradeSentenceText(const GradeAnswer& answer);

class GradeShow : public QObject {
    Q_OBJECT
  public:
    // label shows the answer; it is read aloud as "Puzzle grade" with the
    // answer as its description.
    explicit GradeShow(QLabel& label, QObject* parent = nullptr);
    ~GradeShow() override;
    GradeShow(const GradeShow&) = delete;
    GradeShow& operator=(const GradeShow&) = delete;

    // The state holds the puzzle now on the board. Other numbers than the
    // last start a new count; the one still running is cancelled.
    void puzzleShown(const PuzzleState& state);

    // Calls back (on this thread) with the answer for the puzzle on the board
    // now: at once when it is known, else when it comes; never for another
    // puzzle, so a puzzle replaced first drops the call.
    void whenKnown(std::function<void(const GradeAnswer&)> callback);

    bool known() const { return known_; }
    const GradeAnswer& answer() const { return answer_; }

    // For tests: the count's time budget, and a step each job takes on the
    // worker thread before it counts (a test holds the worker there).
    void setBudgetMs(long long ms) { budgetMs_ = ms; }
    void setWorkerGate(std::function<void()> gate) { gate_ = std::move(gate); }

  private:
    struct Job;
    void show(const QString& text, const QString& description);
    void answered(unsigned long generation, const GradeAnswer& answer);

    QLabel& label_;
    QThreadPool pool_;
    std::shared_ptr<Job> job_;
    unsigned long generation_ = 0;
    std::vector<int> numbers_;  // rows, columns and numbers of the puzzle counted
    bool known_ = false;
    GradeAnswer answer_;
    std::vector<std::function<void(const GradeAnswer&)>> waiting_;
    long long budgetMs_ = GradeShowBudgetMs;
    std::function<void()> gate_;
};

}  // namespace ketta
