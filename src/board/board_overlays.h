// The two small controls that lie over the board picture without being part
// of its drawing, so a redraw leaves them alone: the red marker square that
// points at one cell, and the red rubber band line stretched from the first
// clicked node to the pointer. Both let mouse events through to the picture.
// Positions are twips in the board picture's coordinates.
#pragma once

#include <QWidget>

namespace ketta {

class MarkerShape : public QWidget {
    Q_OBJECT
  public:
    explicit MarkerShape(QWidget* parent);
    // Top-left corner and side, in twips.
    void place(double left, double top);
    void setSide(double side);
    double left() const { return left_; }
    double top() const { return top_; }
    double side() const { return side_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void updateGeometry();
    double left_ = 0.0;
    double top_ = 0.0;
    double side_ = 0.0;
};

class RubberBand : public QWidget {
    Q_OBJECT
  public:
    explicit RubberBand(QWidget* parent);
    void setLine(double x1, double y1, double x2, double y2);
    // Moves the free end only.
    void setEnd(double x2, double y2) { setLine(x1_, y1_, x2, y2); }
    double x1() const { return x1_; }
    double y1() const { return y1_; }
    double x2() const { return x2_; }
    double y2() const { return y2_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    double x1_ = 0.0, y1_ = 0.0, x2_ = 0.0, y2_ = 0.0;
};

}  // namespace ketta
