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

// Replaces the file by the given lines, each ended by CR LF. A symbolic link
// stays a link: the file it points to is replaced, and keeps its permissions.
bool WriteLinesAtomic(const std::string& path, const std::vector<std::string>& lines);

// Adds one complete line (with CR LF) at the end; creates a missing file. A
// last line without a line end is ended first. Either the whole line is added
// or, on failure, the file is left exactly as it was (cut back to its old
// length, or removed when the append created it).
bool AppendLine(const std::string& path, const std::string& line);

// The file a path names once symbolic links are followed; the path itself
// when it is no link.
std::string LinkTarget(const std::string& path);

}  // namespace ketta
