#include "puzzle/puzzle_writer.h"

#include <algorithm>
#include <cstdlib>

#include "puzzle/num_text.h"
#include "puzzle/text_file.h"

namespace ketta {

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
    std::string line = PaddedNumText(state.PuzRows) + "," + PaddedNumText(state.PuzCols) + "," +
                       PaddedNumText(state.SolLinkCount()) + ";D;";
    for (int r = 1; r <= state.PuzRows; ++r) {
        for (int c = 1; c <= state.PuzCols; ++c) {
            const int value = state.NumGrid(r, c);
            line += value > 0 ? NumText(value) : std::string(1, cells(r, c));
        }
        line += ",";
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
