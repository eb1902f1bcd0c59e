// Lines of a fuzz input split the way a text file of the program is read
// (LF or CR LF ends a line, a last line without an end counts), and lines
// joined the way they are written, so a round trip goes through the same
// bytes a file would hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ketta::fuzz {

inline std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

inline std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

inline std::vector<std::string> linesOf(const std::uint8_t* data, std::size_t size) {
    return splitLines(std::string(reinterpret_cast<const char*>(data), size));
}

}  // namespace ketta::fuzz
