#include "puzzle/puzzle_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "puzzle/line_index.h"
#include "puzzle/num_text.h"
#include "puzzle/text_file.h"

namespace ketta {

namespace {

// Pieces of the line are spans of it, never copies: making a string of each
// field, header number and row cost several times what reading the cells does.
struct Span {
    const char* begin;
    const char* end;

    std::string_view view() const { return {begin, static_cast<size_t>(end - begin)}; }
    size_t size() const { return static_cast<size_t>(end - begin); }
};

// The first `separator` in [from, end), or end.
const char* findChar(const char* from, const char* end, char separator) {
    const void* at = std::memchr(from, separator, static_cast<size_t>(end - from));
    return at != nullptr ? static_cast<const char*>(at) : end;
}

// What a cell character adds to the bit masks of its row and its column,
// shifted by its place there: nodes in the low half of a word and single
// link signs in the high half, double signs in a word of their own. Masks
// made by table look-ups cost no branches; a test per cell and direction, on
// characters no branch predictor can guess, cost more than the rest of
// reading a line.
struct CellBits {
    std::uint64_t rowNodesSingles = 0;
    std::uint64_t colNodesSingles = 0;
    std::uint32_t rowDoubles = 0;
    std::uint32_t colDoubles = 0;
    int number = -1;  // what the numbers get: the node's number or -1
};

constexpr std::uint64_t kSingleBit = std::uint64_t{1} << 32;

struct CellTable {
    std::array<CellBits, 256> bits{};

    constexpr CellTable() {
        for (int ch = '1'; ch <= '9'; ++ch) {
            bits[ch].rowNodesSingles = bits[ch].colNodesSingles = 1;
            bits[ch].number = ch - '0';
        }
        bits['-'].rowNodesSingles = kSingleBit;
        bits['='].rowDoubles = 1;
        bits['|'].colNodesSingles = kSingleBit;
        bits['I'].colDoubles = 1;
    }
};
constexpr CellTable kCells;

// The index of the lowest set bit of a mask that is not 0.
int lowestBit(std::uint32_t mask) {
    static constexpr std::array<int, 32> kPosition = {0,  1,  28, 2,  29, 14, 24, 3,  30, 22, 20,
                                                      15, 25, 17, 4,  8,  31, 27, 13, 23, 21, 19,
                                                      16, 7,  26, 12, 18, 6,  11, 5,  10, 9};
    return kPosition[((mask & (0u - mask)) * 0x077CB531u) >> 27];
}

int bitCount(std::uint32_t mask) {
    mask = mask - ((mask >> 1) & 0x55555555u);
    mask = (mask & 0x33333333u) + ((mask >> 2) & 0x33333333u);
    return static_cast<int>((((mask + (mask >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
}

// One line of cells (a row or a column) as masks: bit i for cell i.
struct LineMasks {
    std::uint64_t nodesSingles = 0;
    std::uint32_t doubles = 0;

    std::uint32_t nodes() const { return static_cast<std::uint32_t>(nodesSingles); }
    std::uint32_t singles() const { return static_cast<std::uint32_t>(nodesSingles >> 32); }
};

// Appends an entry for every run of `marks` that starts beside a node of the
// line and ends inside it (at a node or not), in the order of the line.
// cellNumber(i) is the cell number of cell i of the line.
template <typename CellNumber>
void addRuns(std::uint32_t nodes, std::uint32_t marks, int length, int kind, CellNumber cellNumber,
             std::vector<LinkEntry>& links) {
    const std::uint32_t inside = (1u << length) - 1;
    marks &= inside;
    // Cells past the line's end stop a run as any cell that is no mark does;
    // a run stopped there reaches the edge and gives no link.
    const std::uint32_t stops = ~marks;
    for (std::uint32_t starts = nodes & (marks >> 1); starts != 0; starts &= starts - 1) {
        const int first = lowestBit(starts);
        const int last = lowestBit(stops & ~((2u << first) - 1));
        if (last >= length) continue;
        links.push_back(LinkEntry{cellNumber(first), cellNumber(last), kind});
    }
}

}  // namespace

namespace {

// withLinks false: the numbers alone; the cells' link signs are not read.
template <bool withLinks>
bool parseLine(const std::string& line, ParsedPuzzle& out, std::string& reason) {
    const char* const begin = line.data();
    const char* const end = begin + line.size();
    const char* const firstSemicolon = findChar(begin, end, ';');
    const char* const secondSemicolon =
        firstSemicolon == end ? end : findChar(firstSemicolon + 1, end, ';');
    if (secondSemicolon == end) {
        reason = "fewer than three fields";
        return false;
    }
    const char* const firstComma = findChar(begin, firstSemicolon, ',');
    if (firstComma == firstSemicolon) {
        reason = "the header has fewer than two numbers";
        return false;
    }
    const char* const secondComma = findChar(firstComma + 1, firstSemicolon, ',');
    const int rows = LenientInt(Span{begin, firstComma}.view());
    const int cols = LenientInt(Span{firstComma + 1, secondComma}.view());
    if (rows < 1 || rows > MaxRows || cols < 1 || cols > MaxCols) {
        reason = "size " + NumText(rows) + "x" + NumText(cols) + " is outside 1..25";
        return false;
    }
    // The body is the third field; pieces past the puzzle's rows do not count.
    const char* const bodyEnd = findChar(secondSemicolon + 1, end, ';');
    std::array<Span, MaxRows> pieces;
    int found = 0;
    for (const char* at = secondSemicolon + 1;;) {
        const char* const stop = findChar(at, bodyEnd, ',');
        pieces[found++] = Span{at, stop};
        if (found == rows || stop == bodyEnd) break;
        at = stop + 1;
    }
    if (found < rows) {
        reason = "the body has fewer than " + NumText(rows) + " rows";
        return false;
    }
    for (int i = 0; i < rows; ++i) {
        if (pieces[i].size() > static_cast<size_t>(MaxCols)) {
            reason = "row " + NumText(i + 1) + " is longer than 25 cells";
            return false;
        }
    }

    out.rows = rows;
    out.cols = cols;
    // Whole rows at a time: filling the grid cell by cell cost more than
    // reading the cells. Outside rows 1..25 and columns 1..25 nothing writes.
    for (int r = 1; r <= std::min(out.filledRows, MaxRows); ++r)
        std::fill_n(&out.numbers(r, 1), MaxCols, -1);
    out.filledRows = rows;
    out.links.clear();
    if (!withLinks) {
        for (int i = 0; i < rows; ++i) {
            const Span& piece = pieces[i];
            int* const numbers = &out.numbers(i + 1, 1);
            for (size_t j = 0; j < piece.size(); ++j)
                numbers[j] = kCells.bits[static_cast<unsigned char>(piece.begin[j])].number;
        }
        return true;
    }
    std::array<LineMasks, MaxRows> rowMasks;
    std::array<LineMasks, MaxCols> colMasks;
    int nodes = 0;
    for (int i = 0; i < rows; ++i) {
        const Span& piece = pieces[i];
        // A row may hold cells past the puzzle's columns: their nodes are kept
        // in the numbers, though no scan looks at them.
        const int length = static_cast<int>(piece.size());
        LineMasks row;
        int* const numbers = &out.numbers(i + 1, 1);
        for (int j = 0; j < length; ++j) {
            const CellBits& bits = kCells.bits[static_cast<unsigned char>(piece.begin[j])];
            numbers[j] = bits.number;
            row.nodesSingles |= bits.rowNodesSingles << j;
            row.doubles |= bits.rowDoubles << j;
            colMasks[j].nodesSingles |= bits.colNodesSingles << i;
            colMasks[j].doubles |= bits.colDoubles << i;
        }
        rowMasks[i] = row;
        nodes += bitCount(row.nodes());
    }
    // Each link starts at a node, going right or down.
    out.links.reserve(static_cast<size_t>(2 * nodes));
    for (int r = 0; r < rows; ++r)
        addRuns(
            rowMasks[r].nodes(), rowMasks[r].singles(), cols, KindSingle,
            [r, cols](int c) { return r * cols + c + 1; }, out.links);
    for (int r = 0; r < rows; ++r)
        addRuns(
            rowMasks[r].nodes(), rowMasks[r].doubles, cols, KindDouble,
            [r, cols](int c) { return r * cols + c + 1; }, out.links);
    for (int c = 0; c < cols; ++c)
        addRuns(
            colMasks[c].nodes(), colMasks[c].singles(), rows, KindSingle,
            [c, cols](int r) { return r * cols + c + 1; }, out.links);
    for (int c = 0; c < cols; ++c)
        addRuns(
            colMasks[c].nodes(), colMasks[c].doubles, rows, KindDouble,
            [c, cols](int r) { return r * cols + c + 1; }, out.links);
    return true;
}

}  // namespace

bool ParsePuzzleLine(const std::string& line, ParsedPuzzle& out, std::string& reason) {
    return parseLine<true>(line, out, reason);
}

bool ParsePuzzleNumbers(const std::string& line, ParsedPuzzle& out, std::string& reason) {
    return parseLine<false>(line, out, reason);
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
    // Candidate lines and linked neighbours of an earlier solve belong to the
    // earlier puzzle; none lie beyond the reach.
    const int reachRows = state.ReachRows, reachCols = state.ReachCols;
    for (int k = 0; k <= reachRows * reachCols; ++k) state.LinkedNbrs[k].clear();
    for (int r = 0; r <= reachRows; ++r)
        for (int c = 0; c <= reachCols; ++c) state.CandGrid(r, c).clear();
    state.ReachRows = std::min(state.PuzRows, MaxRows);
    state.ReachCols = std::min(state.PuzCols, MaxCols);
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
