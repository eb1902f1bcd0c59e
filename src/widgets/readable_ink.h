// The text colour that stays readable on a background: light on dark schemes,
// the program's dark text colour on light ones; and painting a window's
// control with a scheme colour and that text colour.
#pragma once

#include <QWidget>

#include "config/settings.h"
#include "widgets/twips.h"

namespace ketta {

constexpr Colour ReadableInk(Colour background) {
    const int luminance =
        (RedOf(background) * 299 + GreenOf(background) * 587 + BlueOf(background) * 114) / 1000;
    return luminance < 110 ? Rgb(235, 235, 235) : DefDarkColor;
}

// Gives the widget colour in role and text that stays readable on it.
inline void PaintWithInk(QWidget* widget, QPalette::ColorRole role, Colour colour) {
    QPalette own = widget->palette();
    own.setColor(role, toQColor(colour));
    const QColor ink = toQColor(ReadableInk(colour));
    own.setColor(QPalette::WindowText, ink);
    own.setColor(QPalette::Text, ink);
    own.setColor(QPalette::ButtonText, ink);
    widget->setPalette(own);
}

}  // namespace ketta
