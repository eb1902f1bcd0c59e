// Feeds arbitrary bytes to the grid text reader as the lines of a file and to
// the clipboard splitter. An accepted grid must fit the board, and its compact
// line must read back as the same grid (nines, which are no node, aside).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "puzzle/grid_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> rows;
    if (ketta::PastedGridRows(text, rows) &&
        (rows.empty() || rows.size() > static_cast<std::size_t>(ketta::MaxRows)))
        std::abort();

    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    ketta::ParsedPuzzle parsed;
    std::string reason;
    if (ketta::ParseGridText(lines, 1, parsed, reason) != ketta::GridTextFault::None) return 0;
    if (parsed.rows < 1 || parsed.rows > ketta::MaxRows || parsed.cols < 1 ||
        parsed.cols > ketta::MaxCols)
        std::abort();
    for (int r = 1; r <= ketta::MaxRows; ++r)
        for (int c = 1; c <= ketta::MaxCols; ++c)
            if (parsed.numbers(r, c) == 9) parsed.numbers(r, c) = -1;
    const std::string line = ketta::CompactGridLine(parsed.numbers, parsed.rows, parsed.cols);
    ketta::ParsedPuzzle again;
    if (ketta::ParseGridText({line}, 1, again, reason) != ketta::GridTextFault::None) std::abort();
    if (again.rows != parsed.rows || again.cols != parsed.cols || again.numbers != parsed.numbers)
        std::abort();
    return 0;
}
