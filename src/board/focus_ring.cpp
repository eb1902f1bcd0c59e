#include "board/focus_ring.h"

#include <QPainter>
#include <cmath>

#include "widgets/twips.h"

namespace ketta {

FocusRing::FocusRing(QWidget* parent) : QWidget(parent) {
    setObjectName("FocusRing");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void FocusRing::placeAround(double x, double y, double side) {
    // A little larger than the cell, so it stays clear of the red marker.
    const double grown = side * 1.1;
    auto px = [](double twips) { return static_cast<int>(std::lround(twips / twipsPerPixel())); };
    setGeometry(px(x - grown / 2), px(y - grown / 2), px(grown), px(grown));
    raise();
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QPen pen(palette().color(QPalette::Highlight), 2, Qt::DashLine);
    p.setPen(pen);
    p.drawRect(rect().adjusted(1, 1, -2, -2));
}

}  // namespace ketta
