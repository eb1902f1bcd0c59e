// The configuration file "ketta.cfg" as the program uses it: read once at
// start-up and written by Options > Save and Exit, telling the user when
// either goes wrong. The file's lines themselves are in the core.
#pragma once

#include "config/cfg_lines.h"
#include "config/cfg_store.h"
#include "config/settings.h"
#include "puzzle/puzzle_state.h"

namespace ketta {

inline constexpr const char* OptionsSavedText = "Options saved";

// Reads the file into the settings, PuzNum and PuzFile. On failure tells the
// user, sets the defaults (PuzFile unchanged) and writes a file with them.
// 0 read, 1 defaults in force.
int ReadcfgFile(Settings& settings, PuzzleState& state);

// Replaces the file through a temporary file, so a failed save keeps the old
// one. On failure tells the user. 0 saved, 1 failed.
int SavecfgFile(const Settings& settings, const PuzzleState& state);

}  // namespace ketta
