// kettavolo-cli progress FILE [--drop-gone]: the player's progress on the
// puzzles of a collection, as the program keeps it in the collection's
// progress file, one line per puzzle that has any, and a summary.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <unordered_set>

#include "cli/cli_commands.h"
#include "puzzle/line_index.h"
#include "puzzle/progress_file.h"
#include "puzzle/puzzle_reader.h"

namespace ketta::cli {

namespace {

// Beside the collection, else where an installed program keeps the progress
// of collections it may not write beside: the user's data folder.
std::string findProgressFile(const std::string& collection) {
    const std::string beside = ProgressFileName(collection);
    std::error_code ec;
    // The overload with an error code does not throw; a path that cannot be examined counts as
    // absent and the search goes on.
    if (std::filesystem::exists(beside, ec)) return beside;
    std::string data;
    // A relative XDG_DATA_HOME is passed over in favour of HOME, as if it were not set.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/')
        data = xdg;
    else if (const char* home = std::getenv("HOME"); home != nullptr && *home != 0)
        data = std::string(home) + "/.local/share";
    if (data.empty()) return beside;
    // Only the file name is carried over, so collections of the same name in different folders
    // lead to the same path here.
    const std::string kept =
        data + "/kettavolo/" + std::filesystem::path(beside).filename().string();
    // With no file in either place the path beside the collection is returned, so the caller
    // always has a path to try.
    return std::filesystem::exists(kept, ec) ? kept : beside;
}

// 65 seconds read "1:05", 3599 read "59:59" and 3725 read "1:02:05"; the hours appear only from
// 3600 on.
std::string clock(std::int64_t seconds) {
    char text[32];
    if (seconds >= 3600)
        std::snprintf(
            text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
            static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    else
        std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(seconds / 60),
                      static_cast<long long>(seconds % 60));
    return text;
}

}  // namespace

int cmdProgress(const ParsedArgs& given) {
    const bool drop = given.has("--drop-gone");
    const Args& positional = given.positional;
    if (positional.size() != 1) return UsageError("progress");
    const std::string& file = positional[0];
    if (!checkReadable(file)) return 1;
    const std::string progressPath = findProgressFile(file);
    ProgressBook book;
    std::string reason;
    // Stopping here also keeps --drop-gone from writing over a file that could not be understood.
    if (ReadProgressFile(progressPath, book, reason) == ProgressRead::Damaged) {
        std::cerr << "cannot read the progress file " << progressPath << ": " << reason << "\n";
        return 1;
    }
    int puzzles = 0, started = 0, solved = 0, helped = 0;
    std::unordered_set<std::string> present;
    ParsedPuzzle parsed;
    ForEachLine(file, MaxPuzzleLineLength, [&](int n, const std::string& line, bool tooLong) {
        // Set before the line is parsed, so the summary counts unreadable lines too.
        puzzles = n;
        std::string why;
        if (tooLong || !ParsePuzzleNumbers(line, parsed, why)) return true;
        // The key comes from the size and numbers, not the line's position, so progress follows a
        // puzzle that moves within the file. Two equal puzzles share one entry, and both are
        // listed and counted.
        const std::string key = PuzzleKey(parsed.rows, parsed.cols, parsed.numbers);
        // Recorded even without progress; the set must be complete before entries are dropped.
        present.insert(key);
        const ProgressEntry* entry = book.find(key);
        if (entry == nullptr) return true;
        const PlayState state = entry->state();
        if (state == PlayState::InProgress) ++started;
        if (state == PlayState::Solved) ++solved;
        if (state == PlayState::SolvedWithHelp) ++helped;
        std::cout << n << "  " << PlayStateText(state) << "  " << clock(entry->seconds) << "  "
                  << entry->links.size() << " links\n";
        return true;
    });
    std::cout << puzzles << " puzzles, " << solved << " solved, " << helped << " solved with help, "
              << started << " in progress\n";
    // Without --drop-gone the progress file is only read.
    if (!drop) return 0;
    const int dropped = DropEntriesNotIn(book, present);
    // When nothing was dropped the file is left untouched, and the line below reports 0.
    if (dropped > 0 && !WriteProgressFile(progressPath, book, reason)) {
        std::cerr << "cannot write " << progressPath << ": " << reason << "\n";
        return 1;
    }
    std::cout << dropped << " entries of puzzles no longer in the file dropped\n";
    return 0;
}

}  // namespace ketta::cli
