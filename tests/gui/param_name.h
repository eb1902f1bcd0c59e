// Readable names for table cases whose row is told by a text (a style
// string, what was typed): letters and digits stay, "-" and "." are spelled
// out so "-1" and "1", "2.5" and "25" stay apart, every other run of
// characters becomes one "_", and the empty text is "Empty".
#pragma once

#include <cctype>
#include <string>

namespace ketta::testing {

inline std::string ParamName(const std::string& text) {
    if (text.empty()) return "Empty";
    std::string name;
    for (const char ch : text) {
        if (std::isalnum(static_cast<unsigned char>(ch)))
            name += ch;
        else if (ch == '-')
            name += "Minus";
        else if (ch == '.')
            name += "Point";
        else if (name.empty() || name.back() != '_')
            name += '_';
    }
    return name;
}

}  // namespace ketta::testing
