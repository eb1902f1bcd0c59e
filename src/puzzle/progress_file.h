// The player's progress on the puzzles of a collection, kept in a file of its
// own beside the collection ("week.ktv" gives "week-progress.ktv"): the links
// of every game in progress, which puzzles are solved (alone or with help),
// and the time spent. An entry is keyed by the puzzle's numbers (its size and
// its nodes), never by its line, so deleting, adding or reordering lines
// leaves every game with its puzzle. Writing merges with what the file holds
// by then, so two windows on one collection keep each other's entries.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "puzzle/grid.h"
#include "puzzle/puzzle_state.h"

namespace ketta {

enum class PlayState { NotStarted, InProgress, Solved, SolvedWithHelp };

// "not started", "in progress", "solved", "solved with help".
const char* PlayStateText(PlayState state);

struct PlayedLink {
    int a = 0;  // cell numbers, a < b
    int b = 0;
    int count = 0;  // 1 or 2
    bool operator==(const PlayedLink& other) const {
        return a == other.a && b == other.b && count == other.count;
    }
};

struct ProgressEntry {
    std::string key;  // PuzzleKey of the puzzle
    std::vector<PlayedLink> links;
    bool solved = false;
    bool helped = false;             // AutoSolve or a hint was used
    std::int64_t seconds = 0;        // time spent on the puzzle
    std::int64_t solveSeconds = -1;  // the time spent when first solved; -1 never
    std::int64_t changed = 0;        // seconds since the epoch, for the reader's eyes
    PlayState state() const;
};

// A puzzle's identity: "rows,cols:" and its rows of nodes ("1".."9", "."
// for every other cell) joined by "/". Equal for every copy of the puzzle,
// whatever its stored solution.
std::string PuzzleKey(int rows, int cols, const IntGrid& numbers);
// A short stand-in for a key, for indexes of large collections.
std::uint64_t KeyHash(const std::string& key);

// The player's links of the state, between node cells, each pair once.
std::vector<PlayedLink> PlayedLinksOf(const PuzzleState& state);

// The bound on one entry: a puzzle has far fewer possible links.
constexpr std::size_t MaxPlayedLinks = 1300;
constexpr std::size_t MaxProgressLineLength = 16384;

// Entries by key, with the keys changed since the book was last read or
// written: those are what a write lays over the file's own entries.
class ProgressBook {
  public:
    const ProgressEntry* find(const std::string& key) const;
    const ProgressEntry* findHash(std::uint64_t hash) const;
    void put(const ProgressEntry& entry);
    void erase(const std::string& key);
    std::size_t size() const { return entries_.size(); }
    bool changed() const { return !touched_.empty(); }
    const std::unordered_map<std::uint64_t, ProgressEntry>& entries() const { return entries_; }
    void clear();

    // Lays this book's changes over other (which then holds both) and takes
    // the result as its own, with nothing changed any more.
    void mergeOnto(ProgressBook& other);
    // Loads an entry read from a file, not counted as a change.
    void load(ProgressEntry entry);

  private:
    std::unordered_map<std::uint64_t, ProgressEntry> entries_;
    std::unordered_set<std::uint64_t> touched_;
};

// "week.ktv" -> "week-progress.ktv": "-progress" before the file name's last
// ".", or at the end of a name without one.
std::string ProgressFileName(const std::string& collection);

enum class ProgressRead { Read, Missing, Damaged };

// Reads the file into book (emptied first). A file that is not wholly a
// progress file (cut short, binary, a line over the bound, a folder in its
// place) is Damaged, with the reason; book is then empty.
ProgressRead ReadProgressFile(const std::string& path, ProgressBook& book, std::string& reason);

// The lines a book is written as, and the whole write: reads what the file
// holds now, lays the book's changes over it and replaces the file in one
// step. A damaged file found then is set aside first. False, with a reason,
// when the file cannot be written (a read-only file is refused).
std::vector<std::string> ProgressLines(const ProgressBook& book);
bool WriteProgressFile(const std::string& path, ProgressBook& book, std::string& reason);

// Renames a damaged progress file (or a folder in its place) to
// "NAME.damaged", "NAME.damaged-2" ...; the new name, or empty when it could
// not be moved.
std::string SetProgressFileAside(const std::string& path);

// Removes the entries whose key is not in keep; returns how many went.
int DropEntriesNotIn(ProgressBook& book, const std::unordered_set<std::string>& keep);

}  // namespace ketta
