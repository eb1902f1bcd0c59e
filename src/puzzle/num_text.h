// Number conversions shared by every reader and writer: lenient reading of
// typed or stored numbers, rounding halves to even, and the two text forms of
// a whole number (plain for boxes and labels, with a sign position for file
// lines, messages and titles).
#pragma once

#include <string>
#include <string_view>

namespace ketta {

// Reads a number the forgiving way: leading blanks are skipped, reading stops
// at the first character that cannot continue a number, no number gives 0.
double LenientNumber(std::string_view text);

// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2).
// Values beyond the 32-bit range are clamped to it.
int RoundHalfEven(double value);

// LenientNumber followed by RoundHalfEven.
int LenientInt(std::string_view text);

// "5", "-3".
std::string NumText(int n);

// " 5", "-3": one blank in front of numbers that are not negative.
std::string PaddedNumText(int n);

}  // namespace ketta
