// The puzzle collection file reader. A collection file holds one puzzle per
// line: "rows, cols[, links];kind;row1,row2,...," where each row string has one
// character per cell ("1".."9" nodes, "-" "=" row links, "|" "I" column links,
// anything else empty). A line is parsed completely before the state changes,
// so a failed read leaves the current puzzle exactly as it was.
#pragma once

#include <string>
#include <vector>

#include "puzzle/grid.h"
#include "puzzle/puzzle_state.h"

namespace ketta {

// Everything a puzzle line holds, parsed but not yet applied to the state.
struct ParsedPuzzle {
    int rows = 0;
    int cols = 0;
    IntGrid numbers{-1};  // rows and columns 1..25; -1 for empty cells
    std::vector<LinkEntry> links;
    // Rows from 1 of numbers that may hold a node: the next parse into this
    // struct clears only those, so a small puzzle does not pay for the grid.
    int filledRows = MaxRows;
};

// Parses one line. On failure returns false and says why in reason.
bool ParsePuzzleLine(const std::string& line, ParsedPuzzle& out, std::string& reason);
// The same for the numbers alone, as a solve from the numbers wants them:
// links stays empty, and the cells' link signs are not read.
bool ParsePuzzleNumbers(const std::string& line, ParsedPuzzle& out, std::string& reason);

// Puts a parsed puzzle into the state: size, numbering, numbers, solution; it
// clears the player's links and the solver's working data and the job flags.
void ApplyParsedPuzzle(PuzzleState& state, const ParsedPuzzle& puzzle);

struct ReadOutcome {
    int result = 1;         // 0 loaded, 1 not loaded
    bool notFound = false;  // the file has no line n
    std::string message;    // for the user: "puzzle 14 not found"; empty for silent failures
    std::string reason;     // why a read failed, for logs and the command-line tool
};

// Loads puzzle n of the file into the state, then sets PuzCount, PuzNum and
// PuzFile. On failure nothing of the state changes.
ReadOutcome ReadPuzzle(PuzzleState& state, const std::string& path, int n);

// The number of lines of the file; 0 when it is missing, unreadable or empty.
int CountPuzzles(const std::string& path);

}  // namespace ketta
