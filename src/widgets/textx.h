// The program's one-line text box. Escape empties a text that is not empty
// and remembers it; Escape on an empty box brings the remembered text back.
// Colours are the palette's base and text colours.
#pragma once

#include <QLineEdit>

#include "config/colour.h"
#include "widgets/tooltip_display.h"

namespace ketta {

class Textx : public QLineEdit, public TooltipCarrier {
    Q_OBJECT
  public:
    explicit Textx(QWidget* parent = nullptr);

    Colour BackColor() const;
    void setBackColor(Colour colour);
    Colour ForeColor() const;
    void setForeColor(Colour colour);

  signals:
    void MouseDown(int button, int shift, int x, int y);
    void MouseMove(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QString remembered_;
};

}  // namespace ketta
