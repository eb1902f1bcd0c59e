/*
 * Paints a label in one of three ways, chosen afresh at each repaint: caption lines in a black
 * border, a Y or N, or a stock caption over an optional bar. The setters store a value and ask for
 * a repaint; setCaption and setAutoSize also resize the label while AutoSize is on. Sizing and
 * painting both go through captionLines, so the measured text is the text drawn.
 */
#include "widgets/labelx.h"

#include <QPainter>

#include "widgets/palette_colour.h"
#include "widgets/widget_events.h"

namespace ketta {

Labelx::Labelx(QWidget* parent) : Labelx(QString(), parent) {}

Labelx::Labelx(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    StartWidget(this);
    // The border takes 20 twips on each side.
    const int inset = twipsToPixels(40);
    // These margins serve the caption drawn by QLabel::paintEvent; the other two ways of painting
    // place their text without them.
    setContentsMargins(inset, 0, inset, 0);
}

void Labelx::setCaption(const QString& caption) {
    setText(caption);
    // Must follow setText, because fitToCaption measures the stored text.
    if (autoSize_) fitToCaption();
    update();
}

Colour Labelx::BackColor() const {
    return PaletteColour(this, QPalette::Window);
}

void Labelx::setBackColor(Colour colour) {
    SetPaletteColour(this, QPalette::Window, colour);
}

Colour Labelx::ForeColor() const {
    return PaletteColour(this, QPalette::WindowText);
}

void Labelx::setForeColor(Colour colour) {
    SetPaletteColour(this, QPalette::WindowText, colour);
}

void Labelx::setAutoSize(bool on) {
    autoSize_ = on;
    if (on) fitToCaption();
    update();
}

void Labelx::setBarSize(int size) {
    barSize_ = size;
    update();
}

void Labelx::setBarColor(Colour colour) {
    barColor_ = colour;
    update();
}

void Labelx::setCheckBox(bool on) {
    checkBox_ = on;
    update();
}

void Labelx::setValue(int value) {
    value_ = value;
    update();
}

QStringList Labelx::captionLines() const {
    // "A|B" gives " A " and " B "; an empty caption still gives one line, of two blanks, so the
    // fitted height never drops below one line.
    QStringList lines = text().split('|');
    for (QString& line : lines) line = ' ' + line + ' ';
    return lines;
}

void Labelx::fitToCaption() {
    const QFontMetrics metrics(font());
    const QStringList lines = captionLines();
    int widest = 0;
    for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
    // The 64 twips of height cover the 32 that paintEvent leaves above the first line and as much
    // below the last.
    resize(widest + twipsToPixels(32),
           static_cast<int>(lines.size()) * metrics.height() + twipsToPixels(64));
}

bool Labelx::event(QEvent* event) {
    return carrierEvent(this, event, [&] { return QLabel::event(event); });
}

void Labelx::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QColor back = palette().color(QPalette::Window);
    painter.fillRect(rect(), back);
    // AutoSize is tested first, so it overrides both the check box and the bar.
    if (autoSize_) {
        const int in = twipsToPixels(10);
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(in, in, -in - 1, -in - 1));
        painter.setPen(palette().color(QPalette::WindowText));
        const QFontMetrics metrics(font());
        int top = twipsToPixels(32);
        for (const QString& line : captionLines()) {
            painter.drawText(QRect(0, top, width(), metrics.height()), Qt::AlignHCenter, line);
            top += metrics.height();
        }
        return;
    }
    const int in = twipsToPixels(20);
    const QRect edge = rect().adjusted(in, in, -in - 1, -in - 1);
    painter.setPen(back.lighter(130));
    painter.drawLine(edge.topLeft(), edge.topRight());
    painter.drawLine(edge.topLeft(), edge.bottomLeft());
    painter.setPen(back.darker(130));
    painter.drawLine(edge.bottomLeft(), edge.bottomRight());
    painter.drawLine(edge.topRight(), edge.bottomRight());
    if (checkBox_) {
        painter.setPen(palette().color(QPalette::WindowText));
        // Any value but 0 counts as yes, negative ones included.
        painter.drawText(rect(), Qt::AlignCenter, value_ != 0 ? "Y" : "N");
        return;
    }
    if (barSize_ > 0) {
        const int start = twipsToPixels(32);
        const int full = width() - 2 * start;
        // Multiplies before dividing to keep the whole-number share: 25 of a full width of 200
        // gives 50 pixels. Sizes above 100 are drawn as 100.
        painter.fillRect(start, start, full * std::min(barSize_, 100) / 100, height() - 2 * start,
                         toQColor(barColor_));
    }
    // Only one painter may be active on a widget, so this one must end before QLabel opens its
    // own. The caption then lands on top of the bar.
    painter.end();
    // The caption itself as a stock label prints it: alignment, wrapping.
    QLabel::paintEvent(event);
}

void Labelx::mousePressEvent(QMouseEvent* event) {
    KETTA_EMIT_MOUSE(MouseDown, event, false);
    // Accepted, so Qt does not pass the event on to the parent widget as well.
    event->accept();
}

void Labelx::mouseMoveEvent(QMouseEvent* event) {
    KETTA_EMIT_MOUSE(MouseMove, event, true);
    event->accept();
}

void Labelx::mouseReleaseEvent(QMouseEvent* event) {
    KETTA_EMIT_MOUSE(MouseUp, event, false);
    event->accept();
}

}  // namespace ketta
