/*
 * Paints a group box by hand and reports mouse events on it as signals. The painting order
 * matters: background first, then the two edges, then the caption, which covers the part of the
 * top edge behind it. The mouse handlers accept their events, so these do not travel on to the
 * parent widget. Background and caption colours come from the palette, while the edge colours are
 * fields.
 */
#include "widgets/framex.h"

#include <QPainter>

#include "widgets/desktop_font.h"
#include "widgets/palette_colour.h"
#include "widgets/widget_events.h"

namespace ketta {

FrameX::FrameX(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {
    // Without tracking, moves would arrive only while a button is held down.
    setMouseTracking(true);
    setAutoFillBackground(true);
    setFont(AtDesktopSize(font(), 8));
}

Colour FrameX::BackColor() const {
    return PaletteColour(this, QPalette::Window);
}

void FrameX::setBackColor(Colour colour) {
    SetPaletteColour(this, QPalette::Window, colour);
}

void FrameX::setEdgeColours(Colour high, Colour low) {
    highCol_ = high;
    lowCol_ = low;
    update();
}

bool FrameX::event(QEvent* event) {
    return carrierEvent(this, event, [&] { return QGroupBox::event(event); });
}

void FrameX::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    DrawFrame(painter);
    PrintText(painter);
}

// Two rectangles one pixel apart, the dark one first: the etched look. The
// top runs through the middle of the caption.
void FrameX::DrawFrame(QPainter& painter) {
    const int top = QFontMetrics(font()).height() / 2;
    const int low = twipsToPixels(10);
    // Should both distances come to the same number of pixels, low + 1 still keeps the two
    // rectangles apart.
    const int high = std::max(twipsToPixels(20), low + 1);
    painter.setPen(toQColor(lowCol_));
    painter.drawRect(
        QRect(QPoint(low, top + low), QPoint(width() - high - 1, height() - high - 1)));
    painter.setPen(toQColor(highCol_));
    painter.drawRect(
        QRect(QPoint(high, top + high), QPoint(width() - low - 1, height() - low - 1)));
}

void FrameX::PrintText(QPainter& painter) {
    if (title().isEmpty()) return;
    const QFontMetrics metrics(font());
    const QString shown = ' ' + title() + ' ';
    const QRect band(twipsToPixels(120), 0, metrics.horizontalAdvance(shown), metrics.height());
    // Wipes out the edge lines behind the caption; the blank on each side of the text leaves a
    // small gap before they go on.
    painter.fillRect(band, palette().color(QPalette::Window));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(band, Qt::AlignCenter, shown);
}

void FrameX::mousePressEvent(QMouseEvent* event) {
    KETTA_EMIT_MOUSE(MouseDown, event, false);
    event->accept();
}

void FrameX::mouseMoveEvent(QMouseEvent* event) {
    KETTA_EMIT_MOUSE(MouseMove, event, true);
    event->accept();
}

void FrameX::mouseReleaseEvent(QMouseEvent* event) {
    KETTA_EMIT_MOUSE(MouseUp, event, false);
    event->accept();
}

}  // namespace ketta
