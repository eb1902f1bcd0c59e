// The commands of kettavolo-cli, the batch tool over the core library. Each
// takes its arguments as the shared parser split them (cli/arguments.h) and
// returns the exit code; a usage error returns UsageError's 2.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "puzzle/puzzle_state.h"

namespace ketta::cli {

using Args = std::vector<std::string>;

int cmdCount(const ParsedArgs& args);
int cmdRead(const ParsedArgs& args);
int cmdSolve(const ParsedArgs& args);
int cmdCheck(const ParsedArgs& args);
int cmdCreate(const ParsedArgs& args);
int cmdGrade(const ParsedArgs& args);
int cmdHint(const ParsedArgs& args);
int cmdProgress(const ParsedArgs& args);
int cmdDense(const ParsedArgs& args);

// The seed of puzzle i (from 1) of a run of seed: the run's own seed for the
// first, so that a single puzzle is the one the seed always gave, then a mix
// of the seed and the number for the others.
std::uint64_t PuzzleSeed(std::uint64_t seed, long long i);

// A seed given as a whole number of 0 or more; false for any other text.
bool parseSeed(const std::string& text, std::uint64_t& seed);

// Reads puzzle n of the file; when it cannot, says why on stderr ("puzzle N
// not found", "cannot read puzzle N of FILE: reason") and returns false.
bool readPuzzleOrSay(PuzzleState& state, const std::string& file, int n);

// False, after saying so on stderr, when path is not a file that can be read.
bool checkReadable(const std::string& path);

// Parses a whole decimal number; false for anything else.
bool parseInt(const std::string& text, long long& out);

// The whole number given to the option, when it was given (out unchanged
// otherwise); false when the value is not a number from low to high.
bool intOption(const ParsedArgs& args, const std::string& name, long long low, long long high,
               long long& out);

// FROM and TO of "FILE [FROM [TO]]" (1 and count when left out); false when
// one is not a whole number.
bool parseRange(const Args& positional, long long count, long long& from, long long& to);

// Whether FROM..TO lies within the file's count puzzles; says why not on stderr.
bool rangeFits(const std::string& file, long long count, long long from, long long to);

}  // namespace ketta::cli
