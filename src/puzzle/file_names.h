// File-name helpers shared by the commands that write puzzle and grid files:
// a default extension for names typed without one.
#pragma once

#include <string>

namespace ketta {

// Appends "." + extension when the file name (the part after the last folder
// separator) holds no "." at all; a dot in a folder name, common for hidden
// folders, does not count.
void AddExtension(std::string& name, const std::string& extension);

}  // namespace ketta
