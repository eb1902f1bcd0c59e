// Line-based text file access used by every file format of the program.
// Lines are written with CR LF; reading accepts CR LF, plain LF and a lone CR. Whole-file
// writes go through a temporary file beside the target that is renamed into
// place, so an interrupted write never leaves a half file behind.
#pragma once

#include <string>
#include <vector>

namespace ketta {

// Reads every line, without its line end. A last line without a line end
// counts. False when the file cannot be opened.
bool ReadLines(const std::string& path, std::vector<std::string>& lines);

// Replaces the file by the given lines, each ended by CR LF.
bool WriteLinesAtomic(const std::string& path, const std::vector<std::string>& lines);

// Adds one complete line (with CR LF) at the end; creates a missing file.
bool AppendLine(const std::string& path, const std::string& line);

}  // namespace ketta
