/*
 * Extends QLineEdit with colours kept in the palette, mouse signals in twips and an Escape key
 * that swaps the text with a remembered one. The mouse handlers emit their signal first and then
 * let QLineEdit do its own work.
 */
#include "widgets/textx.h"

#include <QKeyEvent>

#include "widgets/palette_colour.h"
#include "widgets/widget_events.h"

namespace ketta {

Textx::Textx(QWidget* parent) : QLineEdit(parent) {
    StartWidget(this);
}

Colour Textx::BackColor() const {
    return PaletteColour(this, QPalette::Base);
}

void Textx::setBackColor(Colour colour) {
    SetPaletteColour(this, QPalette::Base, colour);
}

Colour Textx::ForeColor() const {
    return PaletteColour(this, QPalette::Text);
}

void Textx::setForeColor(Colour colour) {
    SetPaletteColour(this, QPalette::Text, colour);
}

bool Textx::event(QEvent* event) {
    // The base call dispatches to the handlers below, so MouseMove is emitted before the tip is
    // shown.
    return carrierEvent(this, event, [&] { return QLineEdit::event(event); });
}

void Textx::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Accepted here, so a dialog around the box is not closed by it.
    event->accept();
    // A read-only box still swallows Escape but keeps its text.
    if (isReadOnly()) return;
    if (!text().isEmpty()) {
        remembered_ = text();
        setText(QString());
    } else {
        setText(remembered_);
    }
}

void Textx::mousePressEvent(QMouseEvent* event) {
    KETTA_EMIT_MOUSE(MouseDown, event, false);
    QLineEdit::mousePressEvent(event);
}

void Textx::mouseMoveEvent(QMouseEvent* event) {
    KETTA_EMIT_MOUSE(MouseMove, event, true);
    QLineEdit::mouseMoveEvent(event);
    // An ignored move would go on to the parent, where the window's tooltip filter could hide the
    // tip.
    event->accept();
}

void Textx::mouseReleaseEvent(QMouseEvent* event) {
    KETTA_EMIT_MOUSE(MouseUp, event, false);
    QLineEdit::mouseReleaseEvent(event);
}

}  // namespace ketta
