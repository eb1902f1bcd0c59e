/*
 * Appends an extension only when the name after the last slash has no dot: "a.b/out" becomes
 * "a.b/out.pdf".
 */
#include "puzzle/file_names.h"

namespace ketta {

void AddExtension(std::string& name, const std::string& extension) {
    const std::size_t slash = name.find_last_of('/');
    const std::size_t fileStart = slash == std::string::npos ? 0 : slash + 1;
    if (name.find('.', fileStart) == std::string::npos) name += "." + extension;
}

}  // namespace ketta
