// The one puzzle the program holds: its size, numbers, cell numbering, the
// solution that came with it, the player's links, the solver's working data,
// the file it came from and the job flags. The main window owns one instance
// and hands it by reference to every subsystem; tests make their own.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "puzzle/grid.h"

namespace ketta {

// On/off flags are compared with these, never used as booleans.
constexpr int FlagOn = 1;
constexpr int FlagOff = 0;

// Link kinds of a link entry: the number of links that may still be placed.
constexpr int KindDouble = 0;
constexpr int KindSingle = 1;
constexpr int KindNone = 2;

// The links a solution's entry of that kind stands for: KindSingle one,
// KindDouble two, any other none.
inline int LinksOfKind(int kind) {
    return kind == KindSingle ? 1 : kind == KindDouble ? 2 : 0;
}

// One link between two cell numbers. Its text form is seven characters: two
// three-digit cell numbers and the kind digit ("0010030" is a double link
// between cells 1 and 3).
struct LinkEntry {
    int a = 0;
    int b = 0;
    int kind = KindNone;

    std::string text() const;
    // Parses the seven-character form; false when it is not exactly that.
    static bool parse(const std::string& text, LinkEntry& out);
    bool operator==(const LinkEntry& o) const { return a == o.a && b == o.b && kind == o.kind; }
};

// A node's candidate neighbours, in direction order left, right, up, down.
struct CandList {
    std::array<int, 4> items{};
    int count = 0;

    void clear() { count = 0; }
    void push(int cell) { items[count++] = cell; }  // at most one per direction
    int operator[](int i) const { return items[i]; }
    bool operator==(const CandList& o) const;
    // The text form: each item as three digits and a blank ("012 036 ").
    std::string text() const;
};

// Nodes joined to a node by placed links. A link runs to the nearest node in
// one of four directions, so a node never has more than four.
struct NeighbourList {
    std::array<int, 4> items{};
    int count = 0;

    void clear() { count = 0; }
    bool contains(int cell) const {
        for (int i = 0; i < count; ++i)
            if (items[i] == cell) return true;
        return false;
    }
    void add(int cell) {  // appends when not present yet
        if (contains(cell) || count == static_cast<int>(items.size())) return;
        items[count++] = cell;
    }
    bool operator==(const NeighbourList& o) const;
    // The text form: blank, decimal number, comma per item (" 12, 7,").
    std::string text() const;
};

// The player's links between cell numbers, 0, 1 or 2, kept symmetric.
// The table is made on the first link and cleared entry by entry: every
// puzzle read clears it, and wiping all 626 x 626 entries each time cost more
// than solving a small puzzle.
class LinkTable {
  public:
    int operator()(int a, int b) const {
        return inRange(a, b) && !links_.empty() ? links_[a * kSide + b] : 0;
    }
    void set(int a, int b, int count);  // sets (a, b) and (b, a)
    void clear();

  private:
    static constexpr int kSide = MaxCells + 1;
    static bool inRange(int a, int b) { return a >= 0 && b >= 0 && a < kSide && b < kSide; }
    std::vector<std::uint8_t> links_;  // empty until the first link
    std::vector<int> touched_;         // entries set since the last clear
};

struct PuzzleState {
    PuzzleState();

    // Puzzle.
    int PuzRows = 0;
    int PuzCols = 0;
    int PuzMaxDim = 0;
    int CellCount = 0;
    IntGrid NumGrid{-1};
    IntGrid OrigGrid{-1};

    // Cell numbering: k = (row - 1) * PuzCols + column; 0 outside the puzzle.
    IntGrid CellNum{0};
    std::array<int, MaxCells + 1> RowOf{};
    std::array<int, MaxCells + 1> ColOf{};
    // The size the numbering was made for. Nothing but NumberCells writes the
    // numbering, so a new puzzle of the same size keeps it as it stands.
    int NumberedRows = 0;
    int NumberedCols = 0;

    // Solution, or the pair list while the solver works. Entry i of the
    // documents is SolLinks[i - 1].
    std::vector<LinkEntry> SolLinks;
    int SolLinkCount() const { return static_cast<int>(SolLinks.size()); }
    // Whether SolLinks holds links, not only the pair list a grid text
    // brings (entries of kind KindNone).
    bool HasStoredSolution() const {
        for (const LinkEntry& entry : SolLinks)
            if (entry.kind != KindNone) return true;
        return false;
    }

    // Play.
    LinkTable UserLinks;
    int PointerRow = 0;
    int PointerCol = 0;
    int AnchorRow = 0;
    int AnchorCol = 0;
    int DragDX = 0;
    int DragDY = 0;

    // Solver working data. MarkGrid holds 0 for a free cell, else 'h', 'v' or 'X'.
    MarginGrid<char> MarkGrid{0};
    MarginGrid<CandList> CandGrid;
    std::array<NeighbourList, MaxCells + 1> LinkedNbrs{};

    // The most rows and columns numbered since the cell numbering and the
    // solver's lists (CandGrid, LinkedNbrs) were last emptied. Beyond it they
    // are empty, as whatever fills them stays inside the puzzle, so setting up
    // a small puzzle empties only this much and not the whole board.
    // NumberCells and ApplyParsedPuzzle keep it.
    int ReachRows = 0;
    int ReachCols = 0;

    // Current file.
    std::string PuzFile;
    int PuzNum = 0;
    int PuzCount = 0;
    // FlagOn while the board holds a grid text (imported, pasted or applied
    // in the editor): PuzFile is then its work file, which holds that grid
    // only, and CollectionFile and CollectionNum name the collection puzzle
    // shown before, which is what the configuration keeps.
    int GridTextShown = FlagOff;
    std::string CollectionFile;
    int CollectionNum = 0;
    std::string AppFolder;
    // Where ketta.cfg lives when it is not AppFolder (an installed program
    // keeps it in the user's configuration folder); empty means AppFolder.
    std::string ConfigFolder;

    // Jobs.
    int JobBusy = FlagOff;
    int CancelRequested = FlagOff;
    // The running job's name for the refusals of other commands, set by the
    // job's guard; null when JobBusy was set without one.
    const char* JobName = nullptr;

    bool inPuzzle(int row, int col) const {
        return row >= 1 && row <= PuzRows && col >= 1 && col <= PuzCols;
    }
    int rowOf(int cell) const { return validCell(cell) ? RowOf[cell] : 0; }
    int colOf(int cell) const { return validCell(cell) ? ColOf[cell] : 0; }
    bool validCell(int cell) const { return cell >= 1 && cell <= CellCount; }
};

// Sets CellCount and PuzMaxDim from the size and numbers the cells row by row;
// cells outside the puzzle get cell number 0 and every mark is cleared. The
// reach grows to cover the puzzle.
void NumberCells(PuzzleState& state);

// The state part of preparing a new, empty grid of PuzRows x PuzCols: every
// number 0 on the whole 25 x 25 board, the cells numbered, marks and linked
// neighbours cleared. The board fits and lays itself out on top of it.
void PrepareEmptyGrid(PuzzleState& state);

}  // namespace ketta
