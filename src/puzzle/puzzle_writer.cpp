#include "puzzle/puzzle_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>

#include "puzzle/num_text.h"
#include "puzzle/text_file.h"

namespace ketta {

namespace {

// Collects the line's characters in a small buffer and hands them to the line
// in blocks: a string grown character by character cost more than the rest of
// writing a small puzzle.
class LineBuilder {
  public:
    explicit LineBuilder(std::string& line) : line_(line) {}
    ~LineBuilder() { flush(); }

    void put(char ch) {
        buf_[used_++] = ch;
        if (used_ == buf_.size()) flush();
    }
    void put(const char* text) {
        while (*text != '\0') put(*text++);
    }
    void putNumber(int n) {
        char digits[16];
        const auto result = std::to_chars(digits, digits + sizeof digits, n);
        for (const char* at = digits; at != result.ptr; ++at) put(*at);
    }
    // The sign position of PaddedNumText: a blank before numbers that are not negative.
    void putPadded(int n) {
        if (n >= 0) put(' ');
        putNumber(n);
    }

  private:
    void flush() {
        line_.append(buf_.data(), used_);
        used_ = 0;
    }

    std::string& line_;
    std::array<char, 256> buf_;
    size_t used_ = 0;
};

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
    std::string line;
    line.reserve(static_cast<size_t>(16 + std::max(state.PuzRows, 0) * (state.PuzCols + 1)));
    {
        LineBuilder out(line);
        out.putPadded(state.PuzRows);
        out.put(',');
        out.putPadded(state.PuzCols);
        out.put(',');
        out.putPadded(state.SolLinkCount());
        out.put(";D;");
        for (int r = 1; r <= state.PuzRows; ++r) {
            for (int c = 1; c <= state.PuzCols; ++c) {
                const int value = state.NumGrid(r, c);
                if (value > 0 && value <= 9)
                    out.put(static_cast<char>('0' + value));
                else if (value > 0)
                    out.putNumber(value);
                else
                    out.put(cells(r, c));
            }
            out.put(',');
        }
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
