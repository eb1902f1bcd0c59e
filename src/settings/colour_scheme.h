// Colour schemes as the program uses them: reading the one chosen, telling the
// user when it cannot be read, and applying it, which also colours the message
// boxes. The main window paints its own controls from the slots afterwards.
// The blocks of "all.col" themselves are read in the core.
#pragma once

#include <string>
#include <vector>

#include "config/scheme_block.h"
#include "config/settings.h"

namespace ketta {

// Reads scheme name from SchemeListFile. status 1 read; 0 not found or broken,
// after telling the user, with SchemeFile reset to "xp.col" and slots 0..12
// read from that block, or, when it cannot be read either, xp's colours built
// into the program. Nothing of the broken block stays.
void ReadSchemeFile(Settings& settings, const std::string& name, int& status);

// The scheme "system" ("system.col"): the desktop's own colours. It is no
// block of "all.col" but made at run time from the desktop palette, in the
// same shape, so it reads, previews and applies as any other; it is offered
// last in the scheme list. A block of that name in "all.col" wins over it.
inline constexpr const char* DesktopScheme = "system.col";
inline constexpr const char* DesktopSchemeListName = "system";
bool IsDesktopScheme(const std::string& schemeFile);

// The desktop scheme's block: its name line and thirteen "r;g;b" lines, from
// the application's palette (window, button, highlight and text colours).
std::vector<std::string> DesktopSchemeBlock();

// LoadSchemeList, then "system" after the file's own schemes unless the file
// has one of that name. False when the file cannot be read.
bool LoadSchemeNames(Settings& settings);

// xp's slots 0..12 as the shipped "all.col" holds them, slot 13 kept.
void UseBuiltInScheme(Settings& settings);

// The part of applying a scheme that sets values: the button slot, the plain
// look in the desktop's window colour, the slot 13 override, the plain look's
// drawing colours and the message box colours. The desktop scheme, like the
// plain look, also sets the board's drawing colours: numbers in the
// desktop's highlighted text on nodes of its highlight, links in its link
// colour and the lines between cells in its mid tone, so a dark desktop gets a
// dark board that still reads.
void ApplySchemeValues(Settings& settings);

}  // namespace ketta
