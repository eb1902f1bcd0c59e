// Colour schemes: the named blocks of "all.col" in the program's folder, each
// a name line ending in ".col" and thirteen "r;g;b" lines for slots 0 to 12.
// Reading one fills SchemeColors; settling it decides the button colour and
// the built-in plain look of "default.col". Reading is lenient about the
// numbers; a written block is what the shipped file holds.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "config/settings.h"

namespace ketta {

inline constexpr const char* SchemeListName = "all.col";
inline constexpr const char* FallbackScheme = "xp.col";
constexpr int SchemeSlotsRead = 13;  // slots 0..12 come from the file

// Splits "r;g;b" at ";" and reads the first three parts leniently, each held
// within 0..255; false when there are fewer than three parts.
bool ParseSchemeColourLine(const std::string& line, int& r, int& g, int& b);

// RGB with each part held within 0..255.
Colour LimitedRgb(int r, int g, int b);

// Slot 3 from slot 2's parts (held within 0..255 first): each plus 32, above
// 256 becomes 254.
Colour LightenedSlot(int r, int g, int b);
// Slot 5 from slot 4's parts (held within 0..255 first): each minus 32, below
// 1 becomes 8.
Colour DarkenedSlot(int r, int g, int b);

// Reads the block named name (a whole line, exact) from the lines into slots
// 0..12. True when all thirteen were read; on false the slots read so far stay.
bool ReadSchemeBlock(const std::vector<std::string>& lines, const std::string& name,
                     std::array<Colour, 14>& colours);

// The name line and slots 0..12 as "r;g;b" lines.
std::vector<std::string> FormatSchemeBlock(const std::string& name,
                                           const std::array<Colour, 14>& colours);

// The scheme list: for every line holding ".col", the text before it.
std::vector<std::string> SchemeNamesIn(const std::vector<std::string>& lines);

// Fills SchemeNames from SchemeListFile; false (and an empty list) when the
// file cannot be read.
bool LoadSchemeList(Settings& settings);

// Reads scheme name from SchemeListFile into SchemeColors; false when the file
// cannot be read or the block is missing or broken.
bool ReadSchemeInto(Settings& settings, const std::string& name);

// "DEFAULT.COL" in any letter case: the built-in plain look.
bool IsPlainScheme(const std::string& schemeFile);
// The menu bar keeps the system's colour when the name contains "DEFAULT".
bool KeepsSystemMenuBar(const std::string& schemeFile);

// The values a scheme settles once read: the button slot, the plain look
// (background and grid in systemWindow, the desktop's window colour), the
// slot 13 override and the plain look's drawing colours.
void SettleSchemeValues(Settings& settings, Colour systemWindow);

}  // namespace ketta
