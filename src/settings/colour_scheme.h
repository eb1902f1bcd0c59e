// Colour schemes as the program uses them: reading the one chosen, telling the
// user when it cannot be read, and applying it, which also colours the message
// boxes. The main window paints its own controls from the slots afterwards.
// The blocks of "all.col" themselves are read in the core.
#pragma once

#include <string>

#include "config/scheme_block.h"
#include "config/settings.h"

namespace ketta {

// Reads scheme name from SchemeListFile. status 1 read; 0 not found or broken,
// after telling the user, with SchemeFile reset to "xp.col" and slots 0..12
// read from that block, or, when it cannot be read either, xp's colours built
// into the program. Nothing of the broken block stays.
void ReadSchemeFile(Settings& settings, const std::string& name, int& status);

// xp's slots 0..12 as the shipped "all.col" holds them, slot 13 kept.
void UseBuiltInScheme(Settings& settings);

// The part of applying a scheme that sets values: the button slot, the plain
// look in the desktop's window colour, the slot 13 override, the plain look's
// drawing colours and the message box colours.
void ApplySchemeValues(Settings& settings);

}  // namespace ketta
