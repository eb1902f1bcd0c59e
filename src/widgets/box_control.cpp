/*
 * Draws the button and turns mouse and key input into its signals. A mouse press sets held_ and
 * emits MouseDown and pressedWith; the release clears it and emits MouseUp, lifted and, with the
 * pointer still inside, releasedWith. Keys go through QAbstractButton instead, whose clicked the
 * constructor forwards as releasedWith(1). Both ways meet in paintEvent, which draws the button
 * sunk for either.
 */
#include "widgets/box_control.h"

#include <QKeyEvent>
#include <QPainter>

#include "widgets/palette_colour.h"
#include "widgets/widget_events.h"

namespace ketta {

BoxControl::BoxControl(QWidget* parent) : BoxControl(QString(), parent) {}

BoxControl::BoxControl(const QString& caption, QWidget* parent) : QAbstractButton(parent) {
    setText(caption);
    StartWidget(this);
    setFocusPolicy(Qt::StrongFocus);
    // The mouse handlers below never call the base class, so clicked comes
    // only from the keyboard, from click() and from accessibility tools.
    connect(this, &QAbstractButton::clicked, this, [this] { emit releasedWith(1); });
}

Colour BoxControl::BackColor() const {
    return PaletteColour(this, QPalette::Button);
}

void BoxControl::setBackColor(Colour colour) {
    SetPaletteColour(this, QPalette::Button, colour);
}

Colour BoxControl::ForeColor() const {
    return PaletteColour(this, QPalette::ButtonText);
}

void BoxControl::setForeColor(Colour colour) {
    SetPaletteColour(this, QPalette::ButtonText, colour);
}

QSize BoxControl::sizeHint() const {
    const QFontMetrics metrics(font());
    return QSize(metrics.horizontalAdvance(text()) + twipsToPixels(240),
                 metrics.height() + twipsToPixels(120));
}

bool BoxControl::event(QEvent* event) {
    return carrierEvent(this, event, [&] { return QAbstractButton::event(event); });
}

void BoxControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    // Mouse presses set held_, while Space and animateClick set isDown(), so either one alone must
    // sink the button.
    const bool sunk = held_ || isDown();
    const int in = twipsToPixels(20);
    // With in at 1 and a width of 100, the border runs from x 1 to x 97.
    const QRect edge = rect().adjusted(in, in, -in - 1, -in - 1);
    const QColor light = sunk ? Qt::black : Qt::white;
    const QColor dark = sunk ? Qt::white : Qt::black;
    painter.setPen(light);
    painter.drawLine(edge.topLeft(), edge.topRight());
    painter.drawLine(edge.topLeft(), edge.bottomLeft());
    painter.setPen(dark);
    painter.drawLine(edge.bottomLeft(), edge.bottomRight());
    painter.drawLine(edge.topRight(), edge.bottomRight());

    const QPoint shift = sunk ? QPoint(1, 1) : QPoint(0, 0);
    if (!icon().isNull()) {
        // Shrinks a picture larger than the border; a smaller one keeps its size.
        const QSize size = iconSize().boundedTo(edge.size());
        QRect place(QPoint(0, 0), size);
        place.moveCenter(rect().center() + shift);
        icon().paint(&painter, place, Qt::AlignCenter,
                     isEnabled() ? QIcon::Normal : QIcon::Disabled);
    }
    if (!text().isEmpty()) {
        painter.setPen(isEnabled() ? palette().color(QPalette::ButtonText)
                                   : palette().color(QPalette::Disabled, QPalette::ButtonText));
        painter.drawText(rect().translated(shift), Qt::AlignCenter, text());
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        painter.drawRect(edge.adjusted(2, 2, -2, -2));
    }
}

void BoxControl::mousePressEvent(QMouseEvent* event) {
    // Qt's default double-click handler calls this too, so a double click gives a second MouseDown
    // and pressedWith.
    held_ = true;
    update();
    event->accept();
    KETTA_EMIT_MOUSE(MouseDown, event, false);
    emit pressedWith(MouseButtonCode(event->button()));
}

void BoxControl::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    KETTA_EMIT_MOUSE(MouseMove, event, true);
}

void BoxControl::mouseReleaseEvent(QMouseEvent* event) {
    // Cleared before the signals, so a slot that asks showsPressed() gets false.
    held_ = false;
    update();
    event->accept();
    KETTA_EMIT_MOUSE(MouseUp, event, false);
    emit lifted(MouseButtonCode(event->button()));
    // Qt sends the release to the widget that took the press, even with the pointer outside it.
    // Dragging off the button thus drops releasedWith but still emits lifted.
    if (rect().contains(event->position().toPoint()))
        emit releasedWith(MouseButtonCode(event->button()));
}

void BoxControl::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Shows the button down briefly and then clicks it, so releasedWith(1) arrives after this
        // handler has returned.
        animateClick();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

}  // namespace ketta
