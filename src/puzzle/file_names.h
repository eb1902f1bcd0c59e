// File-name helpers shared by the commands that write puzzle and grid files:
// a default extension for names typed without one, and the names of the
// files kept beside a collection.
#pragma once

#include <string>

namespace ketta {

// Appends "." + extension when the file name (the part after the last folder
// separator) holds no "." at all; a dot in a folder name, common for hidden
// folders, does not count.
void AddExtension(std::string& name, const std::string& extension);

// The file's name with tag put before its extension ("week.ktv", "-progress"
// gives "week-progress.ktv"), or after the name when it has none; as above, a
// dot in a folder name does not count.
std::string TaggedFileName(const std::string& file, const std::string& tag);

}  // namespace ketta
