#include "puzzle/puzzle_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>

#include "puzzle/num_text.h"
#include "puzzle/text_file.h"

namespace ketta {

namespace {

// The text of n, as std::to_string gives it, at `at`; returns the end.
char* putNumber(char* at, int n) {
    return std::to_chars(at, at + 11, n).ptr;
}

// The sign position of PaddedNumText: a blank before numbers that are not negative.
char* putPadded(char* at, int n) {
    if (n >= 0) *at++ = ' ';
    return putNumber(at, n);
}

}  // namespace

std::string FormatPuzzleLine(const PuzzleState& state) {
    MarginGrid<char> cells('.');
    for (const LinkEntry& entry : state.SolLinks) {
        if (entry.kind == KindNone) continue;
        const int ra = state.rowOf(entry.a), ca = state.colOf(entry.a);
        const int rb = state.rowOf(entry.b), cb = state.colOf(entry.b);
        if (ra == 0 || rb == 0 || entry.a == entry.b) continue;
        if (ra == rb) {
            const char mark = entry.kind == KindSingle ? '-' : '=';
            for (int c = std::min(ca, cb); c <= std::max(ca, cb); ++c)
                if (cells(ra, c) == '.') cells(ra, c) = mark;
        } else if (ca == cb) {
            const char mark = entry.kind == KindSingle ? '|' : 'I';
            for (int r = std::min(ra, rb); r <= std::max(ra, rb); ++r)
                if (cells(r, ca) == '.') cells(r, ca) = mark;
        }
    }
    // Each row is made in a buffer and added whole: a string grown character
    // by character cost more than the rest of writing a small puzzle.
    std::array<char, 40> head;
    char* at = putPadded(head.data(), state.PuzRows);
    *at++ = ',';
    at = putPadded(at, state.PuzCols);
    *at++ = ',';
    at = putPadded(at, state.SolLinkCount());
    for (const char ch : {';', 'D', ';'}) *at++ = ch;
    std::string line;
    line.reserve(
        static_cast<size_t>(at - head.data()) +
        static_cast<size_t>(std::max(state.PuzRows, 0) * (std::max(state.PuzCols, 0) + 1)));
    line.append(head.data(), at);
    // Room for every cell of a row at its longest, a number of ten digits.
    std::array<char, GridHigh * 10 + 1> row;
    const int cols = std::min(state.PuzCols, GridHigh);
    for (int r = 1; r <= state.PuzRows; ++r) {
        const int* const numbers = &state.NumGrid(r, 1);
        const char* const signs = &cells(r, 1);
        size_t used = 0;
        for (int c = 0; c < cols; ++c) {
            const int value = numbers[c];
            if (value > 9) {
                used = static_cast<size_t>(putNumber(row.data() + used, value) - row.data());
                continue;
            }
            // Chosen without a branch: nodes and empty cells follow no pattern.
            const char digit = static_cast<char>('0' + value);
            row[used++] = value > 0 ? digit : signs[c];
        }
        row[used++] = ',';
        line.append(row.data(), used);
    }
    return line;
}

bool LinksSideBySideNodes(const PuzzleState& state) {
    for (const LinkEntry& entry : state.SolLinks) {
        if (entry.kind == KindNone || !state.validCell(entry.a) || !state.validCell(entry.b))
            continue;
        const int rows = std::abs(state.RowOf[entry.a] - state.RowOf[entry.b]);
        const int cols = std::abs(state.ColOf[entry.a] - state.ColOf[entry.b]);
        if (rows + cols == 1) return true;
    }
    return false;
}

bool WritePuzzle(const PuzzleState& state, const std::string& path, int mode) {
    const std::string line = FormatPuzzleLine(state);
    return mode == 0 ? WriteLinesAtomic(path, {line}) : AppendLine(path, line);
}

}  // namespace ketta
