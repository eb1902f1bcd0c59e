/*
 * Implements two child widgets that paint themselves in red above the board picture and start
 * hidden. They keep their positions in twips and convert to pixels when they place themselves or
 * paint, so rounding errors do not add up over repeated moves.
 */
#include "board/board_overlays.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "config/settings.h"
#include "widgets/twips.h"

namespace ketta {

namespace {
constexpr Colour OverlayRed = 0x000000FF;
constexpr int MarkerPenPixels = 2;

int toPixels(double twips) {
    return static_cast<int>(std::lround(twips / twipsPerPixel()));
}
}  // namespace

MarkerShape::MarkerShape(QWidget* parent) : QWidget(parent) {
    setObjectName("Shape1");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void MarkerShape::place(double left, double top) {
    left_ = left;
    top_ = top;
    updateGeometry();
}

void MarkerShape::setSide(double side) {
    side_ = side;
    updateGeometry();
}

// Hides QWidget::updateGeometry, which is not virtual; calls within this class place the widget.
void MarkerShape::updateGeometry() {
    const int x = toPixels(left_);
    const int y = toPixels(top_);
    // Both edges are rounded and then subtracted. At 15 twips to the pixel, left 100 and side 100
    // give edges 7 and 13, so a width of 6, where rounding the side alone would give 7. The
    // minimum of 1 covers a side of 0.
    const int w = std::max(1, toPixels(left_ + side_) - x);
    const int h = std::max(1, toPixels(top_ + side_) - y);
    setGeometry(x, y, w, h);
}

void MarkerShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QPen pen(toQColor(OverlayRed));
    pen.setWidth(MarkerPenPixels);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // The pen lies inside the widget: a 2-pixel pen centred one pixel in.
    p.drawRect(QRectF(1, 1, width() - 2, height() - 2));
}

RubberBand::RubberBand(QWidget* parent) : QWidget(parent) {
    setObjectName("Line1");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void RubberBand::setLine(double x1, double y1, double x2, double y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    // The widget covers just the line's bounding box, so moving the band
    // repaints only that part of the board.
    const int left = toPixels(std::min(x1, x2));
    const int top = toPixels(std::min(y1, y2));
    const int right = toPixels(std::max(x1, x2));
    const int bottom = toPixels(std::max(y1, y2));
    // The added pixel keeps a level or upright line from getting an empty widget.
    setGeometry(left, top, right - left + 1, bottom - top + 1);
    // A line can flip to the other diagonal of the same box, which leaves the geometry unchanged,
    // so the repaint is asked for explicitly.
    update();
}

void RubberBand::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(toQColor(OverlayRed), 1));
    // The ends are in the parent's coordinates; subtracting the widget's position makes them
    // local.
    const QPoint origin = pos();
    p.drawLine(QPoint(toPixels(x1_), toPixels(y1_)) - origin,
               QPoint(toPixels(x2_), toPixels(y2_)) - origin);
}

}  // namespace ketta
