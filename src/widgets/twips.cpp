/*
 * Gives the twips in one pixel, from a forced value or else the primary screen: 96 dpi gives 1440
 * / 96 = 15.
 */
#include "widgets/twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace ketta {

namespace {
double forcedTwipsPerPixel = 0.0;
}

double twipsPerPixel() {
    if (forcedTwipsPerPixel > 0.0) return forcedTwipsPerPixel;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return dpi > 0.0 ? 1440.0 / dpi : 15.0;
}

void setTwipsPerPixel(double value) {
    // Zero or less returns to the screen's value.
    forcedTwipsPerPixel = value;
}

}  // namespace ketta
