// The configuration file in the program's folder as a whole: reading it into
// the options, putting the defaults in force and saving. These steps only
// say whether they worked; telling the user is the window side's part.
#pragma once

#include <string>

#include "config/cfg_lines.h"
#include "puzzle/puzzle_state.h"

namespace ketta {

std::string CfgPath(const PuzzleState& state);

// Reads the file into the settings, PuzNum and PuzFile; false (nothing
// changed) when it cannot be read or parsed.
bool ReadCfgInto(Settings& settings, PuzzleState& state);

// Puts the defaults in force (PuzFile unchanged) and writes a file with them.
// When the write fails the defaults simply stay in force for this run.
void PutCfgDefaults(Settings& settings, PuzzleState& state);

// Replaces the file through a temporary file, so a failed save keeps the old
// one. False when it could not be written.
bool WriteCfgFile(const Settings& settings, const PuzzleState& state);

}  // namespace ketta
