/*
 * Works out on a single worker thread how many solutions the board's numbers have and shows the
 * result on a label. puzzleShown copies the numbers into a job and queues it; the answer travels
 * back as a queued call to answered, which fills the label and runs the callbacks stored by
 * whenKnown. The job is the only data both threads use, and its flag tells the worker to stop. A
 * generation number, compared on arrival, keeps out answers for a puzzle since replaced.
 */
#include "app/grade_show.h"

#include <QLabel>
#include <chrono>

namespace ketta {

// The worker's share of one count: its own copy of the numbers, and the
// window's cancel for it.
struct GradeShow::Job {
    PuzzleState numbers;
    std::atomic<bool> cancelled{false};
};

namespace {

// What tells one puzzle's numbers from another's.
std::vector<int> numbersOf(const PuzzleState& state) {
    // Rows and columns come first, so grids of different shape never compare equal. Values of 0 or
    // less all become 0: a 2x2 grid of 3, -1, 0, 2 gives {2, 2, 3, 0, 0, 2}.
    std::vector<int> numbers = {state.PuzRows, state.PuzCols};
    for (int r = 1; r <= state.PuzRows; ++r)
        for (int c = 1; c <= state.PuzCols; ++c)
            numbers.push_back(state.NumGrid(r, c) > 0 ? state.NumGrid(r, c) : 0);
    return numbers;
}

bool hasNodes(const std::vector<int>& numbers) {
    // Starts at 2 to skip the rows and columns, which would make an empty grid seem to have nodes.
    for (std::size_t i = 2; i < numbers.size(); ++i)
        if (numbers[i] > 0) return true;
    return false;
}

}  // namespace

QString GradeLabelText(const GradeAnswer& answer) {
    if (!answer.decided) return "solutions not known";
    if (answer.solutions == 0) return "no solution";
    if (answer.solutions > 1) return "2 or more solutions";
    if (answer.level == GradeLevel::None) return "one solution";
    return QString::fromUtf8("one solution · ") + GradeName(answer.level);
}

QString GradeSentenceText(const GradeAnswer& answer) {
    return GradeLabelText(answer).replace(QString::fromUtf8(" · "), ", ");
}

GradeShow::GradeShow(QLabel& label, QObject* parent) : QObject(parent), label_(label) {
    // One count at a time: a replaced puzzle's count stops at its next
    // pause, and the counts queued behind it that were replaced as well
    // end before they start.
    pool_.setMaxThreadCount(1);
    label_.setAccessibleName("Puzzle grade");
    show(QString(), QString());
}

// The worker's task holds this object's pointer, so the destructor has to wait for it; cancelling
// and clearing the queue first keep that wait short.
GradeShow::~GradeShow() {
    if (job_) job_->cancelled = true;
    pool_.clear();
    pool_.waitForDone();
}

void GradeShow::show(const QString& text, const QString& description) {
    label_.setText(text);
    label_.setAccessibleDescription(description);
}

void GradeShow::puzzleShown(const PuzzleState& state) {
    std::vector<int> numbers = numbersOf(state);
    if (numbers == numbers_) return;
    numbers_ = std::move(numbers);
    if (job_) job_->cancelled = true;
    job_.reset();
    // The flag cannot recall an answer already posted to this thread. If generation 4 has posted
    // when the puzzle changes, its answer arrives to find 5 and is dropped.
    ++generation_;
    known_ = false;
    waiting_.clear();
    if (!hasNodes(numbers_)) {
        show(QString(), QString());
        return;
    }
    show(QString::fromUtf8("…"), "being worked out");

    auto job = std::make_shared<Job>();
    job->numbers.PuzRows = state.PuzRows;
    job->numbers.PuzCols = state.PuzCols;
    for (int r = 1; r <= state.PuzRows; ++r)
        for (int c = 1; c <= state.PuzCols; ++c) job->numbers.NumGrid(r, c) = state.NumGrid(r, c);
    job_ = job;
    const unsigned long generation = generation_;
    const long long budget = budgetMs_;
    std::function<void()> gate = gate_;
    pool_.start([this, job, generation, budget, gate] {
        if (gate) gate();
        if (job->cancelled) return;
        // The clock is read on the worker, so time spent queued does not use up the budget.
        BudgetHooks hooks(job->numbers, std::chrono::steady_clock::now(), budget, &job->cancelled);
        const GradeAnswer answer = GradeNumbers(job->numbers, hooks);
        // A cancelled count is not an answer; the puzzle that replaced it
        // has its own.
        if (job->cancelled) return;
        QMetaObject::invokeMethod(
            this, [this, generation, answer] { answered(generation, answer); },
            Qt::QueuedConnection);
    });
}

void GradeShow::answered(unsigned long generation, const GradeAnswer& answer) {
    if (generation != generation_) return;
    known_ = true;
    answer_ = answer;
    const QString text = GradeLabelText(answer);
    show(text, answer.decided
                   ? text
                   : QString("the count did not finish within %1 seconds").arg(budgetMs_ / 1000.0));
    job_.reset();
    // The list is emptied before the calls, so a callback may change waiting_ without disturbing
    // the loop.
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (const auto& callback : waiting) callback(answer_);
}

void GradeShow::whenKnown(std::function<void(const GradeAnswer&)> callback) {
    if (known_) {
        callback(answer_);
        return;
    }
    // With no nodes on the board no count is running, so the callback is dropped.
    if (hasNodes(numbers_)) waiting_.push_back(std::move(callback));
}

}  // namespace ketta
