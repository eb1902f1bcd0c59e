/*
 * Turns grid text into a puzzle and back. A file passes through ReadGridTextLines, which picks the
 * lines needed and enforces the limits, then ParseGridText, which chooses the compact or plain
 * parser by line n; ParseGridTextFile joins the two and words the outcome. ReadGridText alone
 * touches the puzzle state, and only after a successful parse. Results are built in locals and
 * handed over at the end, so a refused grid leaves the caller's grid or lines alone.
 */
#include "puzzle/grid_text.h"

#include "puzzle/line_index.h"
#include "puzzle/num_text.h"

namespace ketta {

namespace {

const char* const TooManyRows = "more than 32 non-blank lines";

// Only spaces count as blank, so a line holding a tab is a row; an empty line is blank.
bool blankLine(const std::string& line) {
    return line.find_first_not_of(' ') == std::string::npos;
}

// "1".."9" are nodes. The solver takes a 0 in NumGrid for a finished node
// that stops its scans, so every other character, "0" and "." included, is an
// empty cell.
int cellValue(char ch) {
    const int value = LenientInt(std::string(1, ch));
    return value > 0 ? value : -1;
}

bool sizeFits(int rows, int cols, std::string& reason) {
    if (rows >= 1 && rows <= MaxRows && cols >= 1 && cols <= MaxCols) return true;
    reason = "size " + NumText(rows) + "x" + NumText(cols) + " is outside 1..25";
    return false;
}

bool parseCompact(const std::string& line, ParsedPuzzle& out, std::string& reason) {
    const int rows = LenientInt(line.substr(1, 2));
    // substr throws when it starts past the end, so a line as short as "#7" gets 0 columns here
    // and is refused by the size check.
    const int cols = line.size() > 3 ? LenientInt(line.substr(3, 2)) : 0;
    if (!sizeFits(rows, cols, reason)) return false;
    out.rows = rows;
    out.cols = cols;
    // Cells follow the five header characters: in a 7x8 grid, row 2 starts at 5 + 8 = 13. When the
    // line ends early, the remaining cells keep their initial values.
    size_t at = 5;
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c, ++at)
            if (at < line.size()) out.numbers(r, c) = cellValue(line[at]);
    return true;
}

bool parsePlain(const std::vector<std::string>& lines, int n, ParsedPuzzle& out,
                std::string& reason) {
    std::vector<const std::string*> rows;
    for (const std::string& line : lines) {
        if (blankLine(line)) continue;
        if (static_cast<int>(rows.size()) == MaxGridTextLines) {
            reason = TooManyRows;
            return false;
        }
        rows.push_back(&line);
    }
    // Line n sets the width even if another row is longer or shorter: longer rows are cut, and
    // cells missing from shorter ones keep their initial values. An empty line n gives 0 columns
    // and is refused.
    const int cols = static_cast<int>(lines[n - 1].size());
    if (!sizeFits(static_cast<int>(rows.size()), cols, reason)) return false;
    out.rows = static_cast<int>(rows.size());
    out.cols = cols;
    for (int r = 1; r <= out.rows; ++r) {
        const std::string& row = *rows[r - 1];
        for (int c = 1; c <= cols && c <= static_cast<int>(row.size()); ++c)
            out.numbers(r, c) = cellValue(row[c - 1]);
    }
    return true;
}

}  // namespace

GridTextFault ParseGridText(const std::vector<std::string>& lines, int n, ParsedPuzzle& out,
                            std::string& reason) {
    if (n < 1 || n > static_cast<int>(lines.size())) {
        reason = "the file has no line " + NumText(n);
        return GridTextFault::NotFound;
    }
    ParsedPuzzle parsed;
    const std::string& line = lines[n - 1];
    const bool read = !line.empty() && line[0] == '#' ? parseCompact(line, parsed, reason)
                                                      : parsePlain(lines, n, parsed, reason);
    if (!read) return GridTextFault::Unreadable;
    out = std::move(parsed);
    return GridTextFault::None;
}

bool ReadGridTextLines(const std::string& path, int n, std::vector<std::string>& lines,
                       int* lineCount, std::string& reason) {
    std::vector<std::string> kept;
    int count = 0;
    int rows = 0;  // non-blank lines so far
    bool compact = false;
    std::string refused;
    const auto keep = [&](int number, const std::string& line, bool tooLong) {
        count = number;
        if (tooLong) {
            refused = "line " + NumText(number) + " is longer than " +
                      NumText(static_cast<int>(MaxPuzzleLineLength)) + " characters";
            return false;
        }
        const bool blank = blankLine(line);
        if (!blank) ++rows;
        // Blank lines up to n are kept so that lines[n - 1] is still line n for the parser.
        if (number <= n || !blank) kept.push_back(line);
        if (number == n) compact = !line.empty() && line[0] == '#';
        if (number >= n && !compact && rows > MaxGridTextLines) {
            refused = TooManyRows;
            return false;
        }
        // A compact grid is line n alone.
        return number < n || !compact;
    };
    const auto countLine = [&](int, const std::string&, bool) {
        ++count;
        return true;
    };
    const char* const unreadable = "the file cannot be read";
    if (!ForEachLine(path, MaxPuzzleLineLength, keep, LongLine::Stop)) {
        reason = unreadable;
        return false;
    }
    // Looked at only after a successful read, so stopping early in keep must not count as a read
    // failure.
    if (!refused.empty()) {
        reason = refused;
        return false;
    }
    // Reading stopped at line n, so count is n here and the whole file has to be gone through
    // again.
    if (compact && lineCount != nullptr) {
        // The lines after a compact grid are only counted, however long.
        count = 0;
        if (!ForEachLine(path, 0, countLine)) {
            reason = unreadable;
            return false;
        }
    }
    lines = std::move(kept);
    if (lineCount != nullptr) *lineCount = count;
    return true;
}

ReadOutcome ParseGridTextFile(const std::string& path, int n, ParsedPuzzle& out, int* lineCount) {
    ReadOutcome outcome;
    std::vector<std::string> lines;
    int count = 0;
    // Stays in force when the lines cannot be read, so that case shares the general error message
    // and keeps its reason. An n past the end is found only by the parser.
    GridTextFault fault = GridTextFault::Unreadable;
    if (ReadGridTextLines(path, n, lines, &count, outcome.reason))
        fault = ParseGridText(lines, n, out, outcome.reason);
    if (fault == GridTextFault::NotFound) {
        outcome.notFound = true;
        outcome.message = "Grid" + PaddedNumText(n) + " not found";
    } else if (fault != GridTextFault::None) {
        outcome.message = "Error reading grid from:\r\n" + path;
    } else {
        outcome.result = 0;
    }
    // Set on failure too: 0 when reading failed, the file's line count when only the parse did.
    if (lineCount != nullptr) *lineCount = count;
    return outcome;
}

std::vector<std::string> PlainGridLines(const IntGrid& numbers, int rows, int cols, int highest) {
    std::vector<std::string> lines;
    for (int r = 1; r <= rows; ++r) {
        std::string line;
        for (int c = 1; c <= cols; ++c) {
            const int value = numbers(r, c);
            // One character per cell, so highest must not exceed 9; '0' + 10 would be ':'.
            line += value >= 1 && value <= highest ? static_cast<char>('0' + value) : '.';
        }
        lines.push_back(line);
    }
    return lines;
}

ReadOutcome ReadGridText(PuzzleState& state, const std::string& path, int n) {
    ParsedPuzzle parsed;
    int lineCount = 0;
    const ReadOutcome outcome = ParseGridTextFile(path, n, parsed, &lineCount);
    if (outcome.result != 0) return outcome;
    ApplyParsedPuzzle(state, parsed);
    // A grid text is numbers only: OrigGrid is filled when a solve starts.
    state.OrigGrid.fill(-1);
    state.PuzCount = lineCount;
    state.PuzNum = n;
    state.PuzFile = path;
    return outcome;
}

std::string CompactGridLine(const IntGrid& numbers, int rows, int cols) {
    // Pads to two digits, 7 to "07", and drops hundreds, so sizes must be below 100.
    auto twoDigits = [](int value) {
        return std::string(1, static_cast<char>('0' + value / 10 % 10)) +
               static_cast<char>('0' + value % 10);
    };
    std::string line = "#" + twoDigits(rows) + twoDigits(cols);
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            const int value = numbers(r, c);
            // Blanks are kept to the end of the line, so a 7x8 grid always takes 5 + 56 = 61
            // characters.
            line += value >= 1 && value <= 8 ? static_cast<char>('0' + value) : ' ';
        }
    }
    return line;
}

bool PastedGridRows(const std::string& text, std::vector<std::string>& rows) {
    // This turns away empty text too, so the loop finds at least one piece and front() is valid.
    if (blankLine(text)) return false;
    std::vector<std::string> pieces;
    size_t start = 0;
    // After "12\n" start equals the size and the loop ends with one row; "12\n\n" gives a second,
    // empty row.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string piece = text.substr(start, end - start);
        if (!piece.empty() && piece.back() == '\r') piece.pop_back();
        pieces.push_back(piece);
        start = end + 1;
    }
    const int count = static_cast<int>(pieces.size());
    const int cols = static_cast<int>(pieces.front().size());
    if (count < 1 || count > MaxRows || cols < 1 || cols > MaxCols) return false;
    rows = std::move(pieces);
    return true;
}

}  // namespace ketta
