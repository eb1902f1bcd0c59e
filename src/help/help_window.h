// The help window "Quenty Help": the program's help page "ketta.htm" in a
// browser view that keeps filling the window as it is resized.
#pragma once

#include <QWidget>

#include "settings/formats/colour.h"

namespace ketta {

class WebBrowser;

class Form4 : public QWidget {
    Q_OBJECT
  public:
    explicit Form4(Colour background);

    WebBrowser* browser() const { return WebBrowser1; }
    void open(const QString& address);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    WebBrowser* WebBrowser1;
};

}  // namespace ketta
