// A colour scheme block for tests: the name line and thirteen "r;g;b" lines
// where slots 2 and 4 are given and every other line is distinct, so a slot
// read from the wrong line shows.
#pragma once

#include <string>
#include <vector>

namespace ketta::testing {

inline std::vector<std::string> schemeBlockLines(const std::string& name, const std::string& slot2,
                                                 const std::string& slot4) {
    std::vector<std::string> lines{name};
    for (int i = 0; i < 13; ++i) {
        if (i == 2)
            lines.push_back(slot2);
        else if (i == 4)
            lines.push_back(slot4);
        else
            lines.push_back(std::to_string(i) + ";" + std::to_string(i + 100) + ";" +
                            std::to_string(i * 3));
    }
    return lines;
}

// The same block as file text with CR LF line ends.
inline std::string schemeBlock(const std::string& name, const std::string& slot2,
                               const std::string& slot4) {
    std::string text;
    for (const std::string& line : schemeBlockLines(name, slot2, slot4)) text += line + "\r\n";
    return text;
}

}  // namespace ketta::testing
