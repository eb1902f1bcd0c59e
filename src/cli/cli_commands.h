// The commands of kettavolo-cli, the batch tool over the core library. Each
// takes its arguments (without the command name) and returns the exit code.
#pragma once

#include <string>
#include <vector>

#include "puzzle/puzzle_state.h"

namespace ketta::cli {

using Args = std::vector<std::string>;

int cmdCount(const Args& args);
int cmdRead(const Args& args);
int cmdSolve(const Args& args);
int cmdCheck(const Args& args);
int cmdCreate(const Args& args);
int cmdGrade(const Args& args);
int cmdHint(const Args& args);
int cmdProgress(const Args& args);

// Reads puzzle n of the file; when it cannot, says why on stderr ("puzzle N
// not found", "cannot read puzzle N of FILE: reason") and returns false.
bool readPuzzleOrSay(PuzzleState& state, const std::string& file, int n);

// False, after saying so on stderr, when path is not a file that can be read.
bool checkReadable(const std::string& path);

// Parses a whole decimal number; false for anything else.
bool parseInt(const std::string& text, long long& out);

// FROM and TO of "FILE [FROM [TO]]" (1 and count when left out); false when
// one is not a whole number.
bool parseRange(const Args& positional, long long count, long long& from, long long& to);

// Whether FROM..TO lies within the file's count puzzles; says why not on stderr.
bool rangeFits(const std::string& file, long long count, long long from, long long to);

}  // namespace ketta::cli
