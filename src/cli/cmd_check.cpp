// kettavolo-cli check: checks the solution stored in every line of a
// collection file: every link run ends at nodes, every node has its number of
// link ends, and all nodes form one connected group.
#include <iostream>

#include "cli/cli_commands.h"
#include "puzzle/puzzle_reader.h"
#include "puzzle/text_file.h"
#include "solver/check/solution_check.h"

namespace ketta::cli {

namespace {

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces(1);
    for (char ch : text) {
        if (ch == separator)
            pieces.emplace_back();
        else
            pieces.back() += ch;
    }
    return pieces;
}

bool isNodeChar(char ch) {
    return ch >= '1' && ch <= '9';
}

// The first cell, row by row, of a link run that does not have a node at both
// of its ends; 0 when every run is sound. The reader reads such a run as no
// link, or as a link to a cell that is not a node.
int strayLinkRun(const std::string& line, int rows, int cols) {
    const std::vector<std::string> fields = split(line, ';');
    const std::vector<std::string> body = split(fields[2], ',');
    auto at = [&](int r, int c) -> char {
        if (r < 1 || r > rows || c < 1 || c > cols) return '.';
        const std::string& row = body[r - 1];
        return c <= static_cast<int>(row.size()) ? row[c - 1] : '.';
    };
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            const char ch = at(r, c);
            const bool alongRow = ch == '-' || ch == '=';
            const bool alongCol = ch == '|' || ch == 'I';
            if (!alongRow && !alongCol) continue;
            const int dr = alongCol ? 1 : 0, dc = alongRow ? 1 : 0;
            if (at(r - dr, c - dc) == ch) continue;  // not the start of its run
            int er = r, ec = c;
            while (at(er, ec) == ch) er += dr, ec += dc;
            if (!isNodeChar(at(r - dr, c - dc)) || !isNodeChar(at(er, ec)))
                return (r - 1) * cols + c;
        }
    }
    return 0;
}

}  // namespace

int cmdCheck(const ParsedArgs& given) {
    const Args& args = given.positional;
    if (args.size() != 1) return UsageError("check");
    std::vector<std::string> lines;
    if (!checkReadable(args[0])) return 1;
    if (!ReadLines(args[0], lines)) {
        std::cerr << "kettavolo-cli: cannot read " << args[0] << "\n";
        return 1;
    }
    // Nothing checked is not "all valid".
    if (lines.empty()) {
        std::cerr << "kettavolo-cli: " << args[0] << " holds no puzzles\n";
        return 1;
    }
    bool allValid = true;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::cout << "puzzle " << i + 1 << ": ";
        ParsedPuzzle parsed;
        std::string reason;
        if (!ParsePuzzleLine(lines[i], parsed, reason)) {
            std::cout << "unreadable line (" << reason << ")\n";
            allValid = false;
            continue;
        }
        PuzzleState state;
        ApplyParsedPuzzle(state, parsed);
        if (const int cell = strayLinkRun(lines[i], parsed.rows, parsed.cols)) {
            std::cout << "link at row " << state.RowOf[cell] << ", column " << state.ColOf[cell]
                      << " does not end at a node\n";
            allValid = false;
            continue;
        }
        const SolutionCheck check = CheckSolution(state, parsed.numbers, LinksOf(parsed.links));
        std::cout << DescribeFault(state, check) << "\n";
        if (!check.valid()) allValid = false;
    }
    return allValid ? 0 : 1;
}

}  // namespace ketta::cli
