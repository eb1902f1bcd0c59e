// Options and colours of the program: what the configuration file stores, the
// colour scheme in use and the built-in colours. The main window owns one
// instance beside the puzzle state and hands it by reference to whoever draws
// or saves.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "config/colour.h"

namespace ketta {

constexpr Colour DefDarkColor = Rgb(20, 20, 20);
constexpr Colour DefLinkColor = Rgb(200, 9, 9);

// ShowLines: no guide lines, the pairs of the stored solution (what the
// program always drew), or every pair of nodes that can still be linked.
constexpr int GuideLinesOff = 0;
constexpr int GuideLinesSolution = 1;
constexpr int GuideLinesOpenPairs = 2;

struct Settings {
    // Stored in the configuration file.
    std::string SchemeFile = "xp.col";
    int NodeShape = 0;   // 1 circle, anything else square
    int CellSize = 250;  // twips
    int CfgSpare = 12;
    Colour NodeFillColor = DefDarkColor;
    Colour NumberColor = 0x00FFFFFF;
    Colour UserLinkColor = 0x00000080;
    Colour GuideColor = 0x00C0C0C0;
    int ShowLines = GuideLinesOpenPairs;

    // Marks while playing, kept in the window's own settings file: over-full
    // nodes and links that cross or pass over a node, and finished nodes.
    bool ShowMistakes = true;
    bool ShowFinished = true;

    // The cell size fitted to the board when the puzzle was read ("Reset zoom").
    int FitCellSize = 0;

    // Colour scheme: slots 0..13; 2 background, 3 grid and menu, 4 buttons,
    // 5 darker buttons, 13 the configured override of slot SchemeButtonSlot.
    std::array<Colour, 14> SchemeColors{};
    int SchemeButtonSlot = 4;
    std::string SchemeListFile;            // AppFolder + "all.col"
    std::vector<std::string> SchemeNames;  // the scheme list, "xp" for "xp.col"

    int PrintLineWidth = 1;

    // What the create commands make: puzzles with one solution, of one grade
    // (the grade's number, 1 full-nodes to 5 deep-trials) or of any (0). Kept in an
    // optional fourth line of the configuration file.
    bool CreateUnique = false;
    int CreateGrade = 0;
};

}  // namespace ketta
