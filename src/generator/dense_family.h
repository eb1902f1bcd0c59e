// Dense random puzzles for stress tests and benchmarks of the solver: a grid
// of 12 to 25 cells a side, 30 % to 75 % of its cells nodes placed at random
// (side-by-side nodes allowed), joined by a random spanning tree of links
// that cross nothing plus random extra links. The links collected at a node
// become its number, so every such puzzle has a solution, but unlike the
// puzzles the program grows for play they are crowded, have many solutions
// and give the deduction rules little to start from. The same seed gives the
// same puzzle on every machine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ketta {

struct DensePuzzle {
    int rows = 0;
    int cols = 0;
    std::vector<int> numbers;  // row by row, 0 for an empty cell
    int links = 0;             // links of the solution it was made from
};

// The puzzle of one seed.
DensePuzzle MakeDensePuzzle(std::uint64_t seed);

// The puzzle as a collection line without its solution: " R, C, 0;D;..." and
// no line end.
std::string DensePuzzleLine(const DensePuzzle& puzzle);

}  // namespace ketta
