// The puzzle collection file writer: turns the current puzzle and its solution
// into one collection line and replaces or extends a file with it.
#pragma once

#include <string>

#include "puzzle/puzzle_state.h"

namespace ketta {

// The collection line of the current puzzle, without line end. Entries of
// kind "no link" are skipped; where two entries cover a cell the first wins.
std::string FormatPuzzleLine(const PuzzleState& state);

// True when the solution links two nodes that stand side by side: such a
// link has no cell between its nodes to hold its sign, so a collection line
// cannot store it.
bool LinksSideBySideNodes(const PuzzleState& state);

// mode 0 replaces the file so that it holds exactly this line (through a
// temporary file, so the old content survives a failed write); any other mode
// appends the line. Returns false when the file cannot be written.
bool WritePuzzle(const PuzzleState& state, const std::string& path, int mode);

}  // namespace ketta
