/*
 * Converts the placement choice to its stored key or list index and back; the keys, the dialog's
 * texts and the switch must all keep the enum's order.
 */
#include "print/solution_placement.h"

#include <array>

namespace ketta {

namespace {

// Indexed by the enum's value with no bounds test, so each placement needs its key here.
constexpr std::array<const char*, 3> Keys = {"below", "pages", "none"};

}  // namespace

QString SolutionPlacementKey(SolutionPlacement placement) {
    return Keys[SolutionPlacementIndex(placement)];
}

SolutionPlacement SolutionPlacementFromKey(const QString& key) {
    for (int i = 0; i < static_cast<int>(Keys.size()); ++i)
        if (key == Keys[i]) return SolutionPlacementAt(i);
    return SolutionPlacement::BelowPuzzle;
}

QStringList SolutionPlacementTexts() {
    return {"Below each puzzle", "On pages of their own, after the puzzles", "None"};
}

SolutionPlacement SolutionPlacementAt(int index) {
    switch (index) {
        case 1:
            return SolutionPlacement::OwnPages;
        case 2:
            return SolutionPlacement::None;
        default:
            return SolutionPlacement::BelowPuzzle;
    }
}

}  // namespace ketta
