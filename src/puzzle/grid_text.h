// Grid text: a puzzle's numbers as a picture of the grid, one character per
// cell and one line per row (the plain form Export writes), or the one-line
// compact form the editor writes ("#0708" then one character per cell, row
// by row). Grid text never carries links or a solution. Parsing is finished
// before anything of the state changes, so a refused grid leaves the puzzle
// on the board as it was.
#pragma once

#include <string>
#include <vector>

#include "puzzle/grid.h"
#include "puzzle/puzzle_reader.h"
#include "puzzle/puzzle_state.h"

namespace ketta {

// More non-blank lines than this and a plain grid is refused outright.
constexpr int MaxGridTextLines = 32;

enum class GridTextFault { None, NotFound, Unreadable };

// Parses the lines of a grid text file. Line n decides the form: compact when
// it starts with "#", plain otherwise (then every non-blank line of the file
// is a row and line n's length is the column count). Cells holding "1".."9"
// are nodes; every other cell is empty (-1).
GridTextFault ParseGridText(const std::vector<std::string>& lines, int n, ParsedPuzzle& out,
                            std::string& reason);

// The lines of a grid text file that line n's grid is read from, and no
// more: lines 1..n as they stand, then nothing after a compact line n, or the
// non-blank lines after a plain one (blank lines are skipped anyway). Reading
// stops at the first line longer than MaxPuzzleLineLength, or, for a plain
// grid, at the first non-blank line beyond MaxGridTextLines, and refuses the
// file there, so that a huge file costs little. lineCount, when given, gets
// the number of lines of the whole file. False, with reason, when the file
// cannot be read or is refused.
bool ReadGridTextLines(const std::string& path, int n, std::vector<std::string>& lines,
                       int* lineCount, std::string& reason);

// Reads line n's grid of the file into out, changing no state. On failure
// (result 1) the outcome is the one ReadGridText gives. lineCount, when
// given, gets the number of lines of the whole file.
ReadOutcome ParseGridTextFile(const std::string& path, int n, ParsedPuzzle& out,
                              int* lineCount = nullptr);

// The plain form of rows x cols cells of numbers: one line per row, the digit
// of each value from 1 to highest and "." for every other cell. With highest
// 9, every node the reader takes, it reads back as the same grid.
std::vector<std::string> PlainGridLines(const IntGrid& numbers, int rows, int cols,
                                        int highest = 9);

// Reads line n's grid from the file into the state: size, numbering, numbers,
// no links, the player's links cleared, OrigGrid emptied, job flags off; then
// PuzCount, PuzNum and PuzFile name the grid file. The caller draws. On
// failure nothing changes and message holds the text for the user.
ReadOutcome ReadGridText(PuzzleState& state, const std::string& path, int n);

// The compact one-line form of rows x cols cells of numbers: the digit for
// 1..8, a blank for anything else.
std::string CompactGridLine(const IntGrid& numbers, int rows, int cols);

// Clipboard text as grid rows: lines end in LF or CR LF, and a line end at the
// very end does not start another row. False (nothing to import) when the
// text is empty or blank, or its rows or first row's length are outside
// 1..25.
bool PastedGridRows(const std::string& text, std::vector<std::string>& rows);

}  // namespace ketta
