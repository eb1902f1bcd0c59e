// Fixed-size grids addressed by (row, column) with two cells of margin on every
// side, so neighbour scans may look two cells past the puzzle's edge without
// bounds tests. Valid indices run from -2 to 27 in both directions.
#pragma once

#include <algorithm>
#include <array>
#include <string>

namespace ketta {

constexpr int MaxRows = 25;
constexpr int MaxCols = 25;
constexpr int MaxCells = MaxRows * MaxCols;  // 625, the largest cell number
constexpr int GridLow = -2;
constexpr int GridHigh = 27;
constexpr int GridSpan = GridHigh - GridLow + 1;

template <typename T>
class MarginGrid {
  public:
    MarginGrid() { fill(T{}); }
    explicit MarginGrid(const T& value) { fill(value); }

    T& operator()(int row, int col) { return cells_[index(row, col)]; }
    const T& operator()(int row, int col) const { return cells_[index(row, col)]; }

    void fill(const T& value) { cells_.fill(value); }

    // Sets rows and columns 1..25 (the part any puzzle can use) to value.
    void fillBoard(const T& value) {
        for (int r = 1; r <= MaxRows; ++r)
            for (int c = 1; c <= MaxCols; ++c) (*this)(r, c) = value;
    }

    // Sets every cell outside rows and columns 1..25 to value.
    void fillMargin(const T& value) {
        T* const first = cells_.data();
        std::fill(first, first + index(1, 1), value);
        for (int r = 1; r < MaxRows; ++r)
            std::fill(first + index(r, MaxCols + 1), first + index(r + 1, 1), value);
        std::fill(first + index(MaxRows, MaxCols + 1), first + cells_.size(), value);
    }

    // The cells as one array, row after row: (row, col) is at flatIndex(row,
    // col), the next cell down a column RowStride further on.
    static constexpr int RowStride = GridSpan;
    static int flatIndex(int row, int col) { return index(row, col); }
    T* data() { return cells_.data(); }
    const T* data() const { return cells_.data(); }

    bool operator==(const MarginGrid& other) const { return cells_ == other.cells_; }
    bool operator!=(const MarginGrid& other) const { return !(*this == other); }

  private:
    static int index(int row, int col) { return (row - GridLow) * GridSpan + (col - GridLow); }
    std::array<T, GridSpan * GridSpan> cells_;
};

using IntGrid = MarginGrid<int>;

}  // namespace ketta
