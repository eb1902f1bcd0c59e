// Lets tests answer message boxes without a person: while a MsgboxSeam lives,
// MsgboxA prepares the box as usual but runs no modal loop; it records the call
// and returns a scripted answer. Seams nest; the newest one answers.
#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <initializer_list>
#include <vector>

#include "widgets/msgbox/msgbox_window.h"
#include "widgets/nesting_seam.h"

namespace ketta {

struct MsgboxCall {
    QString message;
    QString style;
    int answer = 0;
};

class MsgboxSeam : public NestingSeam<MsgboxSeam> {
  public:
    // Gets the prepared (unshown) window; returns the answer.
    using Answerer = std::function<int(MsgForm& form)>;

    // Answers every box with its first button, as Enter would.
    MsgboxSeam();
    // Answers with these codes in turn, then with the first button.
    explicit MsgboxSeam(std::initializer_list<int> answers);
    explicit MsgboxSeam(Answerer answerer);
    ~MsgboxSeam();

    void queue(int answer) { answers_.push_back(answer); }
    void setAnswerer(Answerer answerer) { answerer_ = std::move(answerer); }

    const std::vector<MsgboxCall>& calls() const { return calls_; }
    int count() const { return static_cast<int>(calls_.size()); }
    const MsgboxCall& last() const { return calls_.back(); }
    void clear() { calls_.clear(); }

    // Used by the real code while the seam is in force.
    int respond(MsgForm& form, const QString& message, const QString& style);

  private:
    std::deque<int> answers_;
    Answerer answerer_;
    std::vector<MsgboxCall> calls_;
};

}  // namespace ketta
