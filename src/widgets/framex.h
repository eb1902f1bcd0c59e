// The program's titled frame: an etched rectangle in LowCol and HighCol with
// its caption on the top side, on the palette's window colour.
#pragma once

#include <QGroupBox>

#include "config/colour.h"
#include "widgets/tooltip_display.h"

namespace ketta {

class FrameX : public QGroupBox, public TooltipCarrier {
    Q_OBJECT
  public:
    FrameX(const QString& caption, QWidget* parent);

    QString Caption() const { return title(); }
    int TitleSide() const { return 2; }
    Colour BackColor() const;
    void setBackColor(Colour colour);
    Colour HighCol() const { return highCol_; }
    Colour LowCol() const { return lowCol_; }
    void setEdgeColours(Colour high, Colour low);

  signals:
    void MouseDown(int button, int shift, int x, int y);
    void MouseMove(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void DrawFrame(class QPainter& painter);
    void PrintText(class QPainter& painter);

    Colour highCol_ = 0x00FFFFFF;
    Colour lowCol_ = 0;
};

}  // namespace ketta
