/*
 * Compares the collection file on disk with the puzzle on the board and words the outcome for the
 * user. LineHoldsBoardPuzzle is the one test of sameness: BoardPuzzleInFile applies it to line
 * PuzNum, and TellFileChanged applies it to the whole file through nearestLineHolding.
 * TellFileChanged announces a change without testing for one, so BoardPuzzleInFile belongs before
 * it. The functions here write no state but PuzNum and PuzCount, both in TellFileChanged.
 */
#include "app/collection_file.h"

#include <cstdlib>
#include <filesystem>

#include "puzzle/job_hooks.h"
#include "puzzle/line_index.h"
#include "puzzle/num_text.h"
#include "puzzle/puzzle_reader.h"
#include "puzzle/puzzle_state.h"
#include "widgets/msgbox/msgbox.h"
#include "widgets/qt_text.h"

namespace ketta {

namespace {

// The puzzle's node number at a cell, 0 for any other cell.
int nodeAt(const IntGrid& numbers, int row, int col) {
    // Negative cell values count as no node, so a cell with -1 in one grid and 0 in the other
    // compares equal.
    return numbers(row, col) > 0 ? numbers(row, col) : 0;
}

// The line holding the board's puzzle nearest to line near (the earlier one
// of two as near), or 0 when none does; count gets the file's lines.
int nearestLineHolding(const PuzzleState& state, const std::string& path, int near, int& count) {
    int best = 0;
    count = 0;
    ForEachLine(path, MaxPuzzleLineLength, [&](int n, const std::string& line, bool tooLong) {
        // Set before the test, so lines that are too long or do not match still count; it stays 0
        // when no line is visited.
        count = n;
        // The strict < keeps the earlier of two equally near lines: with near 5, a match at 3
        // stays when 7 matches too, but 6 would replace it.
        if (!tooLong && LineHoldsBoardPuzzle(state, line) &&
            (best == 0 || std::abs(n - near) < std::abs(best - near)))
            best = n;
        return true;
    });
    return best;
}

}  // namespace

std::string ReadFailureText(int n, const std::string& path, const std::string& reason) {
    return ReadFailurePrefix + NumText(n) + " of " + FileNameOf(path) + ": " + reason;
}

std::string FileNameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string CollectionTrouble(const std::string& path) {
    if (CountPuzzles(path) > 0) return "";
    std::error_code error;
    // These overloads report through error instead of throwing. A missing file or a folder already
    // fails the first test, so only a regular file of size 0 is called empty.
    const bool emptyFile = std::filesystem::is_regular_file(path, error) &&
                           std::filesystem::file_size(path, error) == 0 && !error;
    return emptyFile ? "the file holds no puzzles" : "the file cannot be read";
}

bool RefuseUnreadableCollection(const CommandContext& context, int n) {
    const std::string& path = context.state.PuzFile;
    const std::string trouble = CollectionTrouble(path);
    if (trouble.empty()) return false;
    context.window.setStatus(qs(ReadFailureText(n, path, trouble)));
    context.window.showPuzzleInfo();
    return true;
}

bool LineHoldsBoardPuzzle(const PuzzleState& state, const std::string& line) {
    ParsedPuzzle parsed;
    std::string reason;
    if (!ParsePuzzleNumbers(line, parsed, reason)) return false;
    // Must come before the loops, which use the line's size to index OrigGrid as well.
    if (parsed.rows != state.PuzRows || parsed.cols != state.PuzCols) return false;
    // OrigGrid holds the numbers as read: a solve leaves its marks in NumGrid.
    for (int r = 1; r <= parsed.rows; ++r)
        for (int c = 1; c <= parsed.cols; ++c)
            if (nodeAt(parsed.numbers, r, c) != nodeAt(state.OrigGrid, r, c)) return false;
    return true;
}

bool BoardPuzzleInFile(const PuzzleState& state) {
    std::string line;
    return ReadIndexedLine(state.PuzFile, state.PuzNum, MaxPuzzleLineLength, line) ==
               LineRead::Found &&
           LineHoldsBoardPuzzle(state, line);
}

void TellFileChanged(const CommandContext& context, const std::string& consequence) {
    PuzzleState& state = context.state;
    const std::string path = state.PuzFile;
    int count = 0;
    const int now = nearestLineHolding(state, path, state.PuzNum, count);
    std::string where = "The puzzle on the board is no longer in it.";
    if (now > 0) {
        where = "The puzzle on the board is now puzzle " + NumText(now) + " of the file.";
        state.PuzNum = now;
    }
    // A count of 0 means the file gave no lines; the old count is then kept.
    if (count > 0) state.PuzCount = count;
    // Matters when the puzzle is gone and the file got shorter: PuzNum 9 with 5 lines left becomes
    // 5. A line found by the search is already within the count.
    if (state.PuzNum > state.PuzCount) state.PuzNum = state.PuzCount;
    context.window.showPuzzleInfo();
    MsgboxA(qs("The file has changed since the puzzle was read:\r\n" + path + "\r\n" + where + " " +
               consequence),
            "vbexclamation+vbok");
    context.hooks.letEventsRun();
}

}  // namespace ketta
