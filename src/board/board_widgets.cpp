/*
 * Shows the drawn surface inside a frame and turns Qt mouse events into signals with positions in
 * twips, both in the sender's and in the frame's coordinates. The surface reports each change to
 * the picture, which gathers the reports into one pending repaint and copies the surface to the
 * screen in paintEvent. The picture also owns the marker, its timer and the rubber band.
 */
#include "board/board_widgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "board/board_geometry.h"
#include "widgets/twips.h"

namespace ketta {

namespace {
constexpr int MarkerMilliseconds = 1000;

int toPixels(double twips) {
    return static_cast<int>(std::lround(twips / twipsPerPixel()));
}

// framePos is in pixels of the frame; the caller supplies it because only the picture has to map
// its own position.
BoardMouseEvent makeEvent(const QMouseEvent* event, QPointF framePos) {
    BoardMouseEvent e;
    e.button = event->button();
    e.buttons = event->buttons();
    e.modifiers = event->modifiers();
    e.x = pixelsToTwips(event->position().x());
    e.y = pixelsToTwips(event->position().y());
    e.frameX = pixelsToTwips(framePos.x());
    e.frameY = pixelsToTwips(framePos.y());
    return e;
}
}  // namespace

BoardPicture::BoardPicture(QWidget* parent) : QWidget(parent) {
    setObjectName("Picture1");
    setAccessibleName("Board");
    // Qt does not erase the background first, so paintEvent has to cover the whole exposed area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt sends move events only while a button is held.
    setMouseTracking(true);
    marker_ = new MarkerShape(this);
    rubberBand_ = new RubberBand(this);
    timer_ = new QTimer(this);
    timer_->setObjectName("Timer1");
    timer_->setInterval(MarkerMilliseconds);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &BoardPicture::hideMarker);
    // Many primitives make one redraw; ask for one repaint until it is done.
    surface_.setChangeHandler([this] {
        if (repaintPending_) return;
        repaintPending_ = true;
        update();
    });
}

void BoardPicture::setBoardSize(double width, double height) {
    // The surface is sized first, as the widget takes its pixel size from it.
    surface_.setSize(width, height);
    resize(surface_.logicalSize());
}

void BoardPicture::moveTo(double left, double top) {
    left_ = left;
    top_ = top;
    move(toPixels(left), toPixels(top));
}

void BoardPicture::showMarker(double left, double top) {
    marker_->place(left, top);
    marker_->show();
    marker_->raise();
    // A running timer is not restarted: a marker moved to another cell after 600 ms disappears 400
    // ms later.
    if (!timer_->isActive()) timer_->start();
}

void BoardPicture::hideMarker() {
    timer_->stop();
    marker_->hide();
}

bool BoardPicture::event(QEvent* event) {
    // Qt sends this event when the widget's screen changes; it is still passed on to QWidget.
    if (event->type() == QEvent::ScreenChangeInternal) emit screenChanged();
    return QWidget::event(event);
}

void BoardPicture::paintEvent(QPaintEvent* event) {
    // Cleared before painting, so the next change to the surface asks for a new repaint.
    repaintPending_ = false;
    QPainter p(this);
    surface_.paintOn(p, event->rect());
}

BoardMouseEvent BoardPicture::boardEvent(const QMouseEvent* event) const {
    return makeEvent(event, mapToParent(event->position()));
}

void BoardPicture::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) leftPressed_ = true;
    emit mousePressed(boardEvent(event));
}

void BoardPicture::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(boardEvent(event));
}

void BoardPicture::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs the left button pressed on the picture and released inside it. It is worked
    // out before leftPressed_ is cleared.
    const bool click = event->button() == Qt::LeftButton && leftPressed_ &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) leftPressed_ = false;
    emit mouseReleased(boardEvent(event));
    // Receivers get mouseReleased before clicked.
    if (click) emit clicked();
}

BoardFrame::BoardFrame(QWidget* parent) : QWidget(parent) {
    setObjectName("Picture5");
    setAccessibleName("Board area");
    setAttribute(Qt::WA_OpaquePaintEvent);
    const int side = toPixels(BoardFrameSize);
    resize(side, side);
}

void BoardFrame::setBackground(Colour colour) {
    // Each board redraw sets the background again, so an unchanged colour costs no repaint.
    if (colour == background_) return;
    background_ = colour;
    update();
}

void BoardFrame::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.fillRect(event->rect(), toQColor(background_));
}

void BoardFrame::mouseReleaseEvent(QMouseEvent* event) {
    // The frame's own position serves as both positions.
    emit mouseReleased(makeEvent(event, event->position()));
}

}  // namespace ketta
