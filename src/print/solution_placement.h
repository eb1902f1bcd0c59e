// Where printed pages put each puzzle's solution: small below the puzzle on
// its page (the page the program has always printed), on pages of their own
// after all the puzzles, or nowhere, for a sheet to be solved on paper. One
// choice serves Current Puzzle and Puzzles from File; the window's INI file
// keeps it by a short key.
#pragma once

#include <QString>
#include <QStringList>

namespace ketta {

enum class SolutionPlacement { BelowPuzzle, OwnPages, None };

// "below", "pages" or "none".
QString SolutionPlacementKey(SolutionPlacement placement);
// Any other text, an empty one included, is BelowPuzzle.
SolutionPlacement SolutionPlacementFromKey(const QString& key);

// The print dialog's list, in the order of the enum.
QStringList SolutionPlacementTexts();
inline int SolutionPlacementIndex(SolutionPlacement placement) {
    return static_cast<int>(placement);
}
// An index outside the list is BelowPuzzle.
SolutionPlacement SolutionPlacementAt(int index);

}  // namespace ketta
