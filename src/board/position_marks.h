// What the player's links make of the position on the board, for the marks
// drawn while playing and for the guide lines of every possible link: the
// link ends each node carries, the links that cross another link or pass over
// a node, and the pairs of nodes that can still see each other. Worked out
// afresh from UserLinks on every redraw and after every move; it is cheap
// next to the drawing.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "config/settings.h"
#include "puzzle/puzzle_state.h"

namespace ketta {

enum class NodeMark : std::uint8_t { None, Finished, OverFull };

// One of the player's links, a < b.
struct MarkedLink {
    int a = 0;
    int b = 0;
    int count = 0;
    bool wrong = false;  // crosses another link or passes over a node
};

struct PositionMarks {
    // Marks of the nodes by cell number, only those the options show.
    std::array<NodeMark, MaxCells + 1> node{};
    // Every link of the player, by a and then b; wrong only when mistakes
    // are shown.
    std::vector<MarkedLink> links;
    // Pairs of nodes next to each other in a row or column whose way is not
    // crossed by a player's link, a < b; only filled for the guide lines of
    // every possible link.
    std::vector<std::pair<int, int>> openPairs;

    NodeMark nodeMark(int k) const { return k >= 0 && k <= MaxCells ? node[k] : NodeMark::None; }
    bool wrongLink(int a, int b) const;
    bool openPair(int a, int b) const;
};

// Reads the position from NumGrid and UserLinks, with what the settings show:
// finished nodes with ShowFinished, over-full nodes and wrong links with
// ShowMistakes, open pairs while ShowLines asks for every possible link.
PositionMarks ReadPositionMarks(const PuzzleState& state, const Settings& settings);

// The marks and guide lines that differ between two positions touch no node
// but a and b and no link but a-b: a move on that pair can be drawn on its
// own.
bool OnlyPairDiffers(const PositionMarks& before, const PositionMarks& after, int a, int b);

// The colour of mistakes: the first of a few strong colours that stands well
// apart from the background, the player's links, the guide lines and the
// nodes, or the one that stands furthest apart when none does, so it shows
// on every scheme and with any colours the player chose.
Colour MistakeColour(const Settings& settings);
// The number of a finished node: half way from the number colour to the
// node's, so it reads as done and still reads.
Colour FinishedNumberColour(const Settings& settings);
// Dark or light ink, whichever reads on the colour.
Colour InkOn(Colour colour);

}  // namespace ketta
