/*
 * Picks the answer for a prepared box and records the call for later inspection.
 */
#include "widgets/msgbox/msgbox_seam.h"

namespace ketta {

MsgboxSeam::MsgboxSeam() = default;

MsgboxSeam::MsgboxSeam(std::initializer_list<int> answers) : MsgboxSeam() {
    answers_.assign(answers.begin(), answers.end());
}

MsgboxSeam::MsgboxSeam(Answerer answerer) : MsgboxSeam() {
    answerer_ = std::move(answerer);
}

MsgboxSeam::~MsgboxSeam() = default;

int MsgboxSeam::respond(MsgForm& form, const QString& message, const QString& style) {
    // Needs a prepared form, since prepare gives the button its code.
    int answer = form.button(0)->code();
    // Queued codes go before the answerer, even when both are set.
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    } else if (answerer_) {
        answer = answerer_(form);
    }
    calls_.push_back({message, style, answer});
    return answer;
}

}  // namespace ketta
