// The lines of the configuration file "ketta.cfg": the scheme in use, ten
// numbers (puzzle number, node shape, cell size, a spare value, four colours,
// which guide lines to draw and the button colour override) and the current
// puzzle file. Reading is lenient about how the numbers are laid out; writing
// always gives the one layout the program itself reads back.
#pragma once

#include <string>
#include <vector>

#include "config/settings.h"
#include "puzzle/puzzle_state.h"

namespace ketta {

inline constexpr const char* CfgFileName = "ketta.cfg";

// Everything the file holds, in file order.
struct CfgValues {
    std::string SchemeFile;
    int PuzNum = 0;
    int NodeShape = 0;
    int CellSize = 0;
    int CfgSpare = 0;
    Colour NodeFillColor = 0;
    Colour NumberColor = 0;
    Colour UserLinkColor = 0;
    Colour GuideColor = 0;
    int ShowLines = 0;
    Colour ButtonOverride = 0;  // SchemeColors(13)
    std::string PuzFile;
    // The optional fourth line, "create unique" or "create unique GRADE", only
    // written when puzzles with one solution are chosen: a file with the
    // ordinary choice has just the three lines.
    bool CreateUnique = false;
    int CreateGrade = 0;
    bool operator==(const CfgValues& o) const;
};

// What a fresh file holds: the options' own defaults, puzzle 1 of "puzzles.txt".
CfgValues DefaultCfgValues();

// The first field of a line: leading and trailing blanks dropped, up to a
// comma or the end, or a double-quoted text without its quotes.
std::string ReadTextField(const std::string& line);

// Parses the file's lines; false when a number is missing or not a number or
// the puzzle file line is missing. The guide lines number reads 0 and 2 as
// they stand and any other number as 1, the stored solution's pairs. A
// fourth line that is not the create choice is ignored.
bool ParseCfgLines(const std::vector<std::string>& lines, CfgValues& out);

// The three lines, each number as PaddedNumText writes it and a blank, and
// the create choice when it is not the ordinary one.
std::vector<std::string> FormatCfgLines(const CfgValues& values);

CfgValues CfgValuesOf(const Settings& settings, const PuzzleState& state);
// Sets every value; PuzFile too when withPuzFile.
void ApplyCfgValues(const CfgValues& values, Settings& settings, PuzzleState& state,
                    bool withPuzFile = true);

}  // namespace ketta
