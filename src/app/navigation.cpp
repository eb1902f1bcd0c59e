/*
 * Works out the puzzle number an arrow release leads to, wrapping at both ends of the file, and a
 * solution file's name, without reading any file.
 */
#include "app/navigation.h"

#include "puzzle/file_names.h"

namespace ketta {

int ArrowTarget(ArrowButton arrow, MouseButton button, int puzNum, int puzCount, Random& random) {
    if (puzNum == 0 || puzCount < 1) return 0;
    if (puzNum == 1 && puzCount == 1) return 0;
    switch (arrow) {
        case ArrowButton::Previous:
            if (button == MouseButton::Left) return puzNum - 1 < 1 ? puzCount : puzNum - 1;
            if (button == MouseButton::Right) return 1;
            return 0;
        case ArrowButton::Next:
            if (button == MouseButton::Left) return puzNum + 1 > puzCount ? 1 : puzNum + 1;
            if (button == MouseButton::Right) return puzCount;
            return 0;
        case ArrowButton::Random: {
            // A fraction of 0.5 with 200 puzzles picks 101. The cap below holds a fraction of 1 to
            // 200, and the pick may be puzNum itself.
            const int pick = static_cast<int>(random.fraction() * puzCount) + 1;
            return pick > puzCount ? puzCount : pick;
        }
    }
    return 0;
}

std::string SolutionFileName(const std::string& puzzleFile) {
    return TaggedFileName(puzzleFile, "-solution");
}

}  // namespace ketta
