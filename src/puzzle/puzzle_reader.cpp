#include "puzzle/puzzle_reader.h"

#include "puzzle/line_index.h"
#include "puzzle/num_text.h"
#include "puzzle/text_file.h"

namespace ketta {

namespace {

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::string piece;
    for (char ch : text) {
        if (ch == separator) {
            pieces.push_back(piece);
            piece.clear();
        } else {
            piece += ch;
        }
    }
    pieces.push_back(piece);
    return pieces;
}

int nodeValue(char ch) {
    return ch >= '1' && ch <= '9' ? ch - '0' : 0;
}

// Appends one entry per run of `mark` that starts beside a node and ends inside
// the puzzle. Walks rows when alongRow, columns otherwise.
void findLinks(const MarginGrid<char>& cells, int rows, int cols, char mark, int kind,
               bool alongRow, std::vector<LinkEntry>& links) {
    auto cellNum = [cols](int r, int c) { return (r - 1) * cols + c; };
    const int outer = alongRow ? rows : cols;
    const int inner = alongRow ? cols : rows;
    for (int i = 1; i <= outer; ++i) {
        for (int j = 1; j <= inner - 1; ++j) {
            auto at = [&](int pos) -> char { return alongRow ? cells(i, pos) : cells(pos, i); };
            if (nodeValue(at(j)) == 0 || at(j + 1) != mark) continue;
            int m = j + 1;
            while (m <= inner && at(m) == mark) ++m;
            if (m > inner) continue;
            LinkEntry entry;
            entry.a = alongRow ? cellNum(i, j) : cellNum(j, i);
            entry.b = alongRow ? cellNum(i, m) : cellNum(m, i);
            entry.kind = kind;
            links.push_back(entry);
        }
    }
}

}  // namespace

bool ParsePuzzleLine(const std::string& line, ParsedPuzzle& out, std::string& reason) {
    const std::vector<std::string> fields = split(line, ';');
    if (fields.size() < 3) {
        reason = "fewer than three fields";
        return false;
    }
    const std::vector<std::string> header = split(fields[0], ',');
    if (header.size() < 2) {
        reason = "the header has fewer than two numbers";
        return false;
    }
    const int rows = LenientInt(header[0]);
    const int cols = LenientInt(header[1]);
    if (rows < 1 || rows > MaxRows || cols < 1 || cols > MaxCols) {
        reason = "size " + NumText(rows) + "x" + NumText(cols) + " is outside 1..25";
        return false;
    }
    const std::vector<std::string> body = split(fields[2], ',');
    if (static_cast<int>(body.size()) < rows) {
        reason = "the body has fewer than " + NumText(rows) + " rows";
        return false;
    }

    ParsedPuzzle parsed;
    parsed.rows = rows;
    parsed.cols = cols;
    MarginGrid<char> cells('.');
    for (int i = 1; i <= rows; ++i) {
        const std::string& piece = body[i - 1];
        if (piece.size() > static_cast<size_t>(MaxCols)) {
            reason = "row " + NumText(i) + " is longer than 25 cells";
            return false;
        }
        for (size_t j = 1; j <= piece.size(); ++j) {
            const char ch = piece[j - 1];
            cells(i, static_cast<int>(j)) = ch;
            if (nodeValue(ch) > 0) parsed.numbers(i, static_cast<int>(j)) = nodeValue(ch);
        }
    }
    findLinks(cells, rows, cols, '-', KindSingle, true, parsed.links);
    findLinks(cells, rows, cols, '=', KindDouble, true, parsed.links);
    findLinks(cells, rows, cols, '|', KindSingle, false, parsed.links);
    findLinks(cells, rows, cols, 'I', KindDouble, false, parsed.links);
    out = std::move(parsed);
    return true;
}

void ApplyParsedPuzzle(PuzzleState& state, const ParsedPuzzle& puzzle) {
    // Whole-grid copies: one block move each, where cell by cell cost more
    // than solving a small puzzle.
    state.NumGrid = puzzle.numbers;
    state.NumGrid.fillMargin(-1);
    state.OrigGrid = state.NumGrid;
    state.UserLinks.clear();
    state.PuzRows = puzzle.rows;
    state.PuzCols = puzzle.cols;
    NumberCells(state);
    for (auto& list : state.LinkedNbrs) list.clear();
    // Candidate lines of an earlier solve belong to the earlier puzzle.
    for (int r = 0; r <= MaxRows; ++r)
        for (int c = 0; c <= MaxCols; ++c) state.CandGrid(r, c).clear();
    state.SolLinks = puzzle.links;
    state.JobBusy = FlagOff;
    state.CancelRequested = FlagOff;
}

ReadOutcome ReadPuzzle(PuzzleState& state, const std::string& path, int n) {
    ReadOutcome outcome;
    std::string line;
    int count = 0;
    const LineRead found = ReadIndexedLine(path, n, MaxPuzzleLineLength, line, &count);
    if (found == LineRead::Unreadable) {
        outcome.reason = "the file cannot be read";
        return outcome;
    }
    if (found == LineRead::TooLong) {
        outcome.reason = "the line is longer than any puzzle line can be";
        return outcome;
    }
    if (found == LineRead::Beyond) {
        outcome.notFound = true;
        outcome.message = "puzzle" + PaddedNumText(n) + " not found";
        outcome.reason = outcome.message;
        return outcome;
    }
    ParsedPuzzle parsed;
    if (!ParsePuzzleLine(line, parsed, outcome.reason)) return outcome;
    ApplyParsedPuzzle(state, parsed);
    state.PuzCount = count;
    state.PuzNum = n;
    state.PuzFile = path;
    outcome.result = 0;
    return outcome;
}

int CountPuzzles(const std::string& path) {
    const int count = IndexedLineCount(path);
    return count < 0 ? 0 : count;
}

}  // namespace ketta
