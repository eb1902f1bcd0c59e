/*
 * Changes file names by text search alone, looking for the extension's dot only after the last
 * "/".
 */
#include "puzzle/file_names.h"

namespace ketta {

void AddExtension(std::string& name, const std::string& extension) {
    const std::size_t slash = name.find_last_of('/');
    const std::size_t fileStart = slash == std::string::npos ? 0 : slash + 1;
    if (name.find('.', fileStart) == std::string::npos) name += "." + extension;
}

std::string TaggedFileName(const std::string& file, const std::string& tag) {
    const std::size_t slash = file.find_last_of('/');
    const std::size_t dot = file.find_last_of('.');
    // In "a.b/week" the last dot comes before the slash, so the tag goes at the very end.
    const bool dotInName = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    if (!dotInName) return file + tag;
    return file.substr(0, dot) + tag + file.substr(dot);
}

}  // namespace ketta
