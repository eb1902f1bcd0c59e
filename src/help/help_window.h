// Form4, the help window "Quenty Help": the program's help page "ketta.htm" in
// a browser view that keeps filling the window as it is resized, on the
// scheme's background. Escape closes it.
#pragma once

#include <QWidget>

#include "config/settings.h"

namespace ketta {

class WebBrowser;

class Form4 : public QWidget {
    Q_OBJECT
  public:
    explicit Form4(const Settings& settings);

    WebBrowser* browser() const { return WebBrowser1; }
    void open(const QString& address);

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    const Settings& settings_;
    WebBrowser* WebBrowser1;
};

}  // namespace ketta
