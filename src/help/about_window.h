// AboutForm, the about window "About Kettavolo": the program's picture, its
// version and a short notice. OK, Escape or a press in the notice closes it.
#pragma once

#include <QDialog>

#include "config/settings.h"

class QLabel;
class QPlainTextEdit;

namespace ketta {

class BoxControl;
class Labelx;

class AboutForm : public QDialog {
    Q_OBJECT
  public:
    explicit AboutForm(const Settings& settings);

    static QString noticeText();

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void colour();

    const Settings& settings_;
    QLabel* Image1;
    Labelx* Label1;
    QPlainTextEdit* AboutText;
    BoxControl* aboutok;
};

}  // namespace ketta
