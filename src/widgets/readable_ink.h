// The text colour that stays readable on a background: light on dark schemes,
// the program's dark text colour on light ones.
#pragma once

#include "settings/formats/settings.h"

namespace ketta {

constexpr Colour ReadableInk(Colour background) {
    const int luminance =
        (RedOf(background) * 299 + GreenOf(background) * 587 + BlueOf(background) * 114) / 1000;
    return luminance < 110 ? Rgb(235, 235, 235) : DefDarkColor;
}

}  // namespace ketta
