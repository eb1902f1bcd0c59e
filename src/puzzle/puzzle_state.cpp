/*
 * Turns links and cell lists into text, keeps the symmetric table of player links, and numbers a
 * puzzle's cells row by row. The numbering and the table both remember what was filled last, so a
 * reset can empty that part alone. PuzRows and PuzCols must be set before NumberCells or
 * PrepareEmptyGrid runs.
 */
#include "puzzle/puzzle_state.h"

#include <algorithm>
#include <cstdio>

#include "puzzle/num_text.h"

namespace ketta {

namespace {
std::string threeDigits(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%03d", n);
    return buf;
}
}  // namespace

std::string LinkEntry::text() const {
    return threeDigits(a) + threeDigits(b) + std::to_string(kind);
}

// The length and digit checks come first so that stoi cannot throw, and out stays untouched on
// failure. "0120361" gives cells 12 and 36 and kind 1.
bool LinkEntry::parse(const std::string& text, LinkEntry& out) {
    if (text.size() != 7) return false;
    if (!std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        return false;
    out.a = std::stoi(text.substr(0, 3));
    out.b = std::stoi(text.substr(3, 3));
    out.kind = text[6] - '0';
    return true;
}

bool CandList::operator==(const CandList& o) const {
    // Slots past count may hold leftovers, since clear only resets count, so they are not
    // compared.
    return count == o.count && std::equal(items.begin(), items.begin() + count, o.items.begin());
}

std::string CandList::text() const {
    std::string out;
    for (int i = 0; i < count; ++i) out += threeDigits(items[i]) + " ";
    return out;
}

bool NeighbourList::operator==(const NeighbourList& o) const {
    return count == o.count && std::equal(items.begin(), items.begin() + count, o.items.begin());
}

std::string NeighbourList::text() const {
    std::string out;
    for (int i = 0; i < count; ++i) out += PaddedNumText(items[i]) + ",";
    return out;
}

void LinkTable::set(int a, int b, int count) {
    if (!inRange(a, b)) return;
    if (links_.empty()) {
        // Without a table each pair already reads as 0.
        if (count == 0) return;
        links_.assign(kSide * kSide, 0);
    }
    auto v = static_cast<std::uint8_t>(count);
    // Both directions are written: with a side of 626, the pair (1, 3) fills entries 629 and 1879.
    links_[a * kSide + b] = v;
    links_[b * kSide + a] = v;
    touched_.push_back(a * kSide + b);
    touched_.push_back(b * kSide + a);
}

void LinkTable::clear() {
    // A long game touches entries many times over; past a point one wipe is cheaper.
    if (touched_.size() > links_.size() / 16) {
        std::fill(links_.begin(), links_.end(), 0);
    } else {
        for (const int entry : touched_) links_[static_cast<std::size_t>(entry)] = 0;
    }
    touched_.clear();
}

PuzzleState::PuzzleState() = default;

void NumberCells(PuzzleState& state) {
    state.PuzMaxDim = std::max(state.PuzRows, state.PuzCols);
    state.CellCount = state.PuzRows * state.PuzCols;
    state.MarkGrid.fill(0);
    if (state.PuzRows != state.NumberedRows || state.PuzCols != state.NumberedCols) {
        // Only the cells of the size numbered last hold numbers to take away.
        const int oldRows = std::clamp(state.NumberedRows, 0, MaxRows);
        const int oldCols = std::clamp(state.NumberedCols, 0, MaxCols);
        for (int r = 1; r <= oldRows; ++r) std::fill_n(&state.CellNum(r, 1), oldCols, 0);
        // Entry 0 is included, hence the + 1: an old 2 x 3 puzzle clears entries 0 to 6.
        std::fill_n(state.RowOf.begin(), oldRows * oldCols + 1, 0);
        std::fill_n(state.ColOf.begin(), oldRows * oldCols + 1, 0);
        int k = 0;
        for (int r = 1; r <= state.PuzRows; ++r) {
            for (int c = 1; c <= state.PuzCols; ++c) {
                ++k;
                state.CellNum(r, c) = k;
                state.RowOf[k] = r;
                state.ColOf[k] = c;
            }
        }
        state.NumberedRows = state.PuzRows;
        state.NumberedCols = state.PuzCols;
    }
    // The reach only grows here, so a small puzzle after a larger one still leaves the larger area
    // known as needing to be emptied.
    state.ReachRows = std::max(state.ReachRows, std::min(state.PuzRows, MaxRows));
    state.ReachCols = std::max(state.ReachCols, std::min(state.PuzCols, MaxCols));
}

void PrepareEmptyGrid(PuzzleState& state) {
    state.NumGrid.fillBoard(0);
    state.OrigGrid.fillBoard(0);
    NumberCells(state);
    for (auto& list : state.LinkedNbrs) list.clear();
}

}  // namespace ketta
