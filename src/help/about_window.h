// AboutForm, the about window "About Kettavolo": the program's picture, its
// version and a short notice: the licence and the files this run uses, which
// is why the notice is written each time the window is shown. OK, Escape or a
// press in the notice closes it.
#pragma once

#include <QDialog>

#include "config/settings.h"
#include "puzzle/puzzle_state.h"

class QLabel;
class QPlainTextEdit;

namespace ketta {

class BoxControl;
class Labelx;

class AboutForm : public QDialog {
    Q_OBJECT
  public:
    AboutForm(const Settings& settings, const PuzzleState& state);

    // The notice, lines separated by CR LF.
    static QString noticeText(const PuzzleState& state);

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void colour();

    const Settings& settings_;
    const PuzzleState& state_;
    QLabel* Image1;
    Labelx* Label1;
    QPlainTextEdit* AboutText;
    BoxControl* aboutok;
};

}  // namespace ketta
