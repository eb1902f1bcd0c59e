// The program's widgets keep their colours in the palette, so that code which
// colours a stock control colours them too; these read and set one role.
#pragma once

#include <QFont>
#include <QWidget>

#include "config/colour.h"
#include "widgets/twips.h"

namespace ketta {

inline Colour PaletteColour(const QWidget* widget, QPalette::ColorRole role) {
    return fromQColor(widget->palette().color(role));
}

inline void SetPaletteColour(QWidget* widget, QPalette::ColorRole role, Colour colour) {
    QPalette own = widget->palette();
    own.setColor(role, toQColor(colour));
    widget->setPalette(own);
}

// What every widget of the set starts with: it follows the pointer (for the
// tooltip display) and letters in 8 points.
inline void StartWidget(QWidget* widget) {
    widget->setMouseTracking(true);
    QFont small = widget->font();
    small.setPointSize(8);
    widget->setFont(small);
}

}  // namespace ketta
