/*
 * Puts a yes/no question to the user, or to a test's seam when one is active, in which case no box
 * opens. ConfirmOverwrite asks only about a file that has content, and its answer comes through
 * SystemYesNo.
 */
#include "widgets/system_question.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include "widgets/product.h"

namespace ketta {

bool SystemQuestionSeam::respond(const QString& text) {
    // Recorded before an answer is looked up, so a question beyond the last prepared answer is
    // listed too.
    questions_.push_back(text);
    if (answers_.empty()) return false;
    const bool answer = answers_.front();
    answers_.pop_front();
    return answer;
}

bool SystemYesNo(const QString& text) {
    if (SystemQuestionSeam* seam = SystemQuestionSeam::active()) return seam->respond(text);
    QMessageBox box(QMessageBox::Question, ProductName, text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::No);
    box.setAccessibleName(ProductName);
    box.setAccessibleDescription(text);
    return box.exec() == QMessageBox::Yes;
}

bool ConfirmOverwrite(const QString& path) {
    const QFileInfo file(path);
    if (!file.exists() || file.size() == 0) return true;
    return SystemYesNo("OverWrite file: " + path + " ?");
}

}  // namespace ketta
