// What the commands that work on the current collection file check before
// they read or rewrite it: that the file can still be read at all, and that
// line PuzNum still holds the puzzle on the board. Another window, or the
// user outside the program, may have changed the file since it was read.
#pragma once

#include <string>

#include "commands/command_context.h"

namespace ketta {

// The status line's words for a puzzle that could not be read:
// "cannot read puzzle 4 of set.txt: the file cannot be read".
inline constexpr const char* ReadFailurePrefix = "cannot read puzzle ";
std::string ReadFailureText(int n, const std::string& path, const std::string& reason);

// The part of path after its last separator.
std::string FileNameOf(const std::string& path);

// Why the collection cannot give a puzzle now (it is missing, a folder,
// unreadable or empty), or "" when it holds puzzles.
std::string CollectionTrouble(const std::string& path);

// When the current file cannot give a puzzle, says so in the status line
// (naming puzzle n), puts the number box back and returns true; the board,
// the player's links and the count stay as they were.
bool RefuseUnreadableCollection(const CommandContext& context, int n);

// True when the puzzle line has the board's size and its nodes in the same
// cells with the same numbers; links are not compared.
bool LineHoldsBoardPuzzle(const PuzzleState& state, const std::string& line);

// True when line PuzNum of the current file still holds the board's puzzle.
bool BoardPuzzleInFile(const PuzzleState& state);

// For a file found changed under the board: tells the user so and what was
// not done (consequence), moves PuzNum to the line nearest it that holds the
// board's puzzle, if any, takes the file's new count and shows both. The
// board and the player's links stay.
void TellFileChanged(const CommandContext& context, const std::string& consequence);

}  // namespace ketta
