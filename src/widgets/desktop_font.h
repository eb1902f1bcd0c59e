// The program letters its controls in fixed point sizes (8 points for the
// captions, 9 for the message box); the desktop's font size scales them, so
// a user who chose larger text gets larger captions. The program's sizes were
// set for a desktop font of 9 points (Qt's own default), which is scale 1.
#pragma once

#include <QApplication>
#include <QFont>

namespace ketta {

inline constexpr double DesktopFontBase = 9.0;  // points

inline double DesktopFontScale() {
    const double size = QApplication::font().pointSizeF();
    return size > 0 ? size / DesktopFontBase : 1.0;
}

// A size the program names, in points, on this desktop.
inline double DesktopPoints(double points) {
    return points * DesktopFontScale();
}

// font at the program's size for it on this desktop.
inline QFont AtDesktopSize(QFont font, double points) {
    font.setPointSizeF(DesktopPoints(points));
    return font;
}

}  // namespace ketta
