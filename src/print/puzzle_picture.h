// The print-style picture of the puzzle: a two-line header, the grid in light
// grey, the nodes with their numbers and, by mode, the stored solution's links
// or a small solved copy below the puzzle, or on a page of its own, the puzzle
// alone or with its solution's links. It is drawn the same way on paper
// and on the hidden clipboard picture, and ignores the board's zoom, colours
// and the player's links: all it needs is the puzzle state.
#pragma once

#include <string>

#include "board/surface.h"
#include "config/settings.h"
#include "puzzle/puzzle_state.h"

namespace ketta {

// Picture modes.
constexpr int PicturePuzzle = 0;
constexpr int PictureWithSolution = 1;
constexpr int PicturePage = 2;        // puzzle, and a small solved copy below it
constexpr int PicturePageAlone = 3;   // the puzzle alone on a page
constexpr int PicturePageSolved = 4;  // the puzzle with its solution's links, on a page

// Where the page's small solution starts, and its caption.
constexpr int SmallCaptionY = 11500;
constexpr int SmallGridY = 11800;
constexpr int SmallStep = 160;

// The layout of the large picture, from the puzzle's size.
struct PictureLayout {
    int larger = 0;  // the larger of rows and columns
    int step = 0;    // twips between cell centres
    int half = 0;    // half the step, taken before the step is capped
    int gap = 0;     // distance of a double link's second line
    double numberFontSize = 0.0;
};
PictureLayout PictureLayoutFor(int rows, int cols);

// "Puzzle# 12 file:/path": prefix, the number with its leading blank, " file:"
// and the path.
std::string PictureTitle(const std::string& prefix, int number, const std::string& path);

// Draws the picture with the first column's centre and the header's left edge
// at x0 and the header's first line 200 twips above y0. Modes 0 and 1 clear
// the surface to white and size it to the picture; the page modes (2 to 4)
// draw on the page as it is. Sets PrintLineWidth to 2, the width of links and node outlines.
void RenderPuzzlePicture(Surface& surface, int x0, int y0, int mode, const std::string& title,
                         const PuzzleState& state, Settings& settings);

}  // namespace ketta
