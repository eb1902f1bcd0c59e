// Which puzzle of the file the arrow buttons move to. Kept apart from the
// window so the wrap-around and the random pick can be checked directly.
#pragma once

#include <string>

#include "puzzle/random.h"

namespace ketta {

enum class ArrowButton { Previous = 0, Random = 1, Next = 2 };
enum class MouseButton { None = 0, Left = 1, Right = 2, Middle = 4 };

// The puzzle number to show after an arrow release, or 0 for "nothing
// happens" (no puzzle, a file of one puzzle, or a button combination without
// a meaning).
int ArrowTarget(ArrowButton arrow, MouseButton button, int puzNum, int puzCount, Random& random);

// The solution file of a puzzle file: "-solution" goes before the last "." of
// the file name (not of a folder name), or at the end when the name has none.
std::string SolutionFileName(const std::string& puzzleFile);

}  // namespace ketta
