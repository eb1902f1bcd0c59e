// The program's widgets keep their colours in the palette, so that code which
// colours a stock control colours them too; these read and set one role.
#pragma once

#include <QFont>
#include <QWidget>

#include "config/colour.h"
#include "widgets/desktop_font.h"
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
// tooltip display) and letters in 8 points, scaled with the desktop's font.
inline void StartWidget(QWidget* widget) {
    widget->setMouseTracking(true);
    widget->setFont(AtDesktopSize(widget->font(), 8));
}

}  // namespace ketta
