// The desktop's own yes/no question, for the few questions that do not use the
// program's message box (the overwrite check before a file is replaced). A
// seam lets tests answer it and read what was asked.
#pragma once

#include <QString>
#include <deque>
#include <vector>

#include "widgets/nesting_seam.h"

namespace ketta {

// Asks text with Yes and No buttons (No is the default); true for Yes.
bool SystemYesNo(const QString& text);

// True when the file may be written: it is missing or empty (never asked
// about), or the user answered Yes to "OverWrite file: <path> ?".
bool ConfirmOverwrite(const QString& path);

class SystemQuestionSeam : public NestingSeam<SystemQuestionSeam> {
  public:
    // Answers with these in turn, then with No (the default button).
    explicit SystemQuestionSeam(std::deque<bool> answers = {}) : answers_(std::move(answers)) {}

    const std::vector<QString>& questions() const { return questions_; }

    bool respond(const QString& text);

  private:
    std::deque<bool> answers_;
    std::vector<QString> questions_;
};

}  // namespace ketta
