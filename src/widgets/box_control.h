// The program's push button: drawn by itself in its BackColor with a raised
// border (pressed while a mouse button is held on it), a picture and a
// caption in the middle. It acts on the release of any mouse button, so a
// command can give the right button its own meaning; Space and Enter act as
// a left-button release. Colours are the palette's button colours, so code
// that colours a stock button colours this one too.
#pragma once

#include <QAbstractButton>

#include "config/colour.h"
#include "widgets/tooltip_display.h"

namespace ketta {

class BoxControl : public QAbstractButton, public TooltipCarrier {
    Q_OBJECT
  public:
    explicit BoxControl(QWidget* parent = nullptr);
    BoxControl(const QString& caption, QWidget* parent);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    Colour BackColor() const;
    void setBackColor(Colour colour);
    Colour ForeColor() const;
    void setForeColor(Colour colour);

    // True while a mouse button that went down on it is held.
    bool showsPressed() const { return held_; }

    QSize sizeHint() const override;

  signals:
    void MouseDown(int button, int shift, int x, int y);
    void MouseMove(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);
    // A mouse button went down over the button (1 left, 2 right, 4 middle).
    void pressedWith(int button);
    // A mouse button was released over the button, or the keyboard pressed it.
    void releasedWith(int button);
    // A mouse button pressed on it was released, over the button or not.
    void lifted(int button);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    bool held_ = false;
};

}  // namespace ketta
