// The program's colour value: 0x00BBGGRR, as the configuration file and the
// colour schemes store it, with the helpers that build one from its parts and
// take it apart again. Values with the top bit set are system colour codes
// and pass through unchanged.
#pragma once

#include <cstdint>

namespace ketta {

using Colour = std::uint32_t;

constexpr Colour Rgb(int r, int g, int b) {
    return static_cast<Colour>(r & 0xFF) | (static_cast<Colour>(g & 0xFF) << 8) |
           (static_cast<Colour>(b & 0xFF) << 16);
}
constexpr int RedOf(Colour c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(Colour c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(Colour c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

}  // namespace ketta
