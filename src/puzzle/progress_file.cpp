/*
 * Keeps the state of play of each puzzle in a tab-separated text file, and in a book of entries
 * filed by the hash of the puzzle's key. Reading takes a file whole or not at all: the header, the
 * entries and an end line with their count must all fit. Writing reads the file again, lays the
 * entries changed in this book over it, and replaces the file with the result. The book's set of
 * touched hashes makes that possible: put and erase add to it, load does not, and a merge empties
 * it.
 */
#include "puzzle/progress_file.h"

#include <charconv>
#include <filesystem>
#include <system_error>

#include "puzzle/file_names.h"
#include "puzzle/line_index.h"
#include "puzzle/text_file.h"

namespace ketta {

namespace {

const char* const kHeader = "kettavolo progress 1";
const char* const kEnd = "end ";

// Takes -1 or a whole number from 0 up; callers for whom -1 makes no sense refuse it themselves.
// With 18 characters at most, the value fits 64 bits. The whole text must be used, so "12x" fails,
// and out may have been changed even then.
bool parseCount(const std::string& text, std::int64_t& out) {
    if (text.empty() || text.size() > 18) return false;
    if (text == "-1") {
        out = -1;
        return true;
    }
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size() && out >= 0;
}

// Empty parts are kept, so n separators give n + 1 parts: "a--b" at '-' gives "a", "" and "b", and
// an empty text gives one empty part.
std::vector<std::string> splitAt(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(sep, start);
        parts.push_back(text.substr(start, at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// Rows and columns within the board, then that many rows of that many cells.
bool validKey(const std::string& key) {
    const std::size_t colon = key.find(':');
    if (colon == std::string::npos) return false;
    const std::vector<std::string> size = splitAt(key.substr(0, colon), ',');
    std::int64_t rows = 0, cols = 0;
    if (size.size() != 2 || !parseCount(size[0], rows) || !parseCount(size[1], cols)) return false;
    if (rows < 1 || rows > MaxRows || cols < 1 || cols > MaxCols) return false;
    const std::vector<std::string> body = splitAt(key.substr(colon + 1), '/');
    if (static_cast<std::int64_t>(body.size()) != rows) return false;
    for (const std::string& row : body) {
        if (static_cast<std::int64_t>(row.size()) != cols) return false;
        for (char c : row)
            if (c != '.' && (c < '1' || c > '9')) return false;
    }
    return true;
}

bool parseLinks(const std::string& text, std::vector<PlayedLink>& links) {
    links.clear();
    // Without this, splitAt would give one empty item, and an entry with no links would be
    // refused.
    if (text.empty()) return true;
    for (const std::string& item : splitAt(text, ' ')) {
        const std::vector<std::string> parts = splitAt(item, '-');
        std::int64_t a = 0, b = 0, n = 0;
        if (parts.size() != 3 || !parseCount(parts[0], a) || !parseCount(parts[1], b) ||
            !parseCount(parts[2], n))
            return false;
        // The lower cell number comes first, as PlayedLinksOf gives it: "3-7-2" can pass, "7-3-2"
        // cannot.
        if (a < 1 || b <= a || b > MaxCells || n < 1 || n > 2) return false;
        if (links.size() == MaxPlayedLinks) return false;
        links.push_back({static_cast<int>(a), static_cast<int>(b), static_cast<int>(n)});
    }
    return true;
}

bool parseEntry(const std::string& line, ProgressEntry& entry) {
    const std::vector<std::string> fields = splitAt(line, '\t');
    if (fields.size() != 6 || !validKey(fields[0])) return false;
    entry.key = fields[0];
    const std::string& marks = fields[1];
    if (marks != "-" && marks != "S" && marks != "H" && marks != "SH") return false;
    // The two ends of the text are enough to tell, as just four spellings get this far: "SH" sets
    // both, "H" only helped, "-" neither.
    entry.solved = marks[0] == 'S';
    entry.helped = marks.back() == 'H';
    return parseCount(fields[2], entry.seconds) && entry.seconds >= 0 &&
           parseCount(fields[3], entry.solveSeconds) && parseCount(fields[4], entry.changed) &&
           entry.changed >= 0 && parseLinks(fields[5], entry.links);
}

// The counterpart of parseEntry. The tab before the links is written even when there are none, as
// the reader insists on six fields.
std::string entryLine(const ProgressEntry& entry) {
    std::string marks = entry.solved ? "S" : "";
    if (entry.helped) marks += "H";
    if (marks.empty()) marks = "-";
    std::string line = entry.key + '\t' + marks + '\t' + std::to_string(entry.seconds) + '\t' +
                       std::to_string(entry.solveSeconds) + '\t' + std::to_string(entry.changed) +
                       '\t';
    // Links past MaxPlayedLinks are dropped, since parseLinks would refuse the whole line for
    // them.
    for (std::size_t i = 0; i < entry.links.size() && i < MaxPlayedLinks; ++i) {
        const PlayedLink& link = entry.links[i];
        if (i > 0) line += ' ';
        line += std::to_string(link.a) + '-' + std::to_string(link.b) + '-' +
                std::to_string(link.count);
    }
    return line;
}

}  // namespace

const char* PlayStateText(PlayState state) {
    switch (state) {
        case PlayState::NotStarted:
            return "not started";
        case PlayState::InProgress:
            return "in progress";
        case PlayState::Solved:
            return "solved";
        case PlayState::SolvedWithHelp:
            return "solved with help";
    }
    return "";
}

// Played time alone does not count as progress: an unsolved entry without links is not started,
// whatever its seconds or helped say.
PlayState ProgressEntry::state() const {
    if (solved) return helped ? PlayState::SolvedWithHelp : PlayState::Solved;
    return links.empty() ? PlayState::NotStarted : PlayState::InProgress;
}

// Numbers outside 1 to 9 become '.', so the key has one character per cell. A 2 by 2 board with 3
// top left and 2 bottom right gives "2,2:3./.2".
std::string PuzzleKey(int rows, int cols, const IntGrid& numbers) {
    std::string key = std::to_string(rows) + ',' + std::to_string(cols) + ':';
    key.reserve(key.size() + static_cast<std::size_t>(rows) * (cols + 1));
    for (int r = 1; r <= rows; ++r) {
        if (r > 1) key += '/';
        for (int c = 1; c <= cols; ++c) {
            const int value = numbers(r, c);
            key += value >= 1 && value <= 9 ? static_cast<char>('0' + value) : '.';
        }
    }
    return key;
}

// 64-bit FNV-1a; the product wraps around, which is well defined for unsigned numbers. Bytes are
// taken as unsigned so that the hash does not depend on whether char is signed.
std::uint64_t KeyHash(const std::string& key) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : key) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

std::vector<PlayedLink> PlayedLinksOf(const PuzzleState& state) {
    std::vector<int> nodes;
    for (int k = 1; k <= state.CellCount; ++k)
        if (state.NumGrid(state.RowOf[k], state.ColOf[k]) > 0) nodes.push_back(k);
    std::vector<PlayedLink> links;
    for (std::size_t i = 0; i < nodes.size(); ++i)
        for (std::size_t j = i + 1; j < nodes.size(); ++j) {
            const int a = nodes[i], b = nodes[j];
            if (state.RowOf[a] != state.RowOf[b] && state.ColOf[a] != state.ColOf[b]) continue;
            const int count = state.UserLinks(a, b);
            if (count > 0) links.push_back({a, b, count});
        }
    return links;
}

// Two keys can share a hash, so the key itself is compared before the entry is handed out.
const ProgressEntry* ProgressBook::find(const std::string& key) const {
    const ProgressEntry* entry = findHash(KeyHash(key));
    return entry != nullptr && entry->key == key ? entry : nullptr;
}

const ProgressEntry* ProgressBook::findHash(std::uint64_t hash) const {
    const auto found = entries_.find(hash);
    return found == entries_.end() ? nullptr : &found->second;
}

void ProgressBook::put(const ProgressEntry& entry) {
    const std::uint64_t hash = KeyHash(entry.key);
    entries_[hash] = entry;
    touched_.insert(hash);
}

// The hash is noted even if the book holds no such entry: mergeOnto takes a touched hash without
// an entry as an order to delete it from the other book.
void ProgressBook::erase(const std::string& key) {
    const std::uint64_t hash = KeyHash(key);
    entries_.erase(hash);
    touched_.insert(hash);
}

// Entries read from a file are not changes, so they are not marked as touched and a later merge
// leaves the other book's version alone.
void ProgressBook::load(ProgressEntry entry) {
    const std::uint64_t hash = KeyHash(entry.key);
    entries_[hash] = std::move(entry);
}

void ProgressBook::clear() {
    entries_.clear();
    touched_.clear();
}

// Only touched hashes go over to other; then this book takes other's whole content. If this book
// loaded A and put C, and other holds A and B, both end with A, B and C. An untouched entry that
// other lacks disappears here.
void ProgressBook::mergeOnto(ProgressBook& other) {
    for (const std::uint64_t hash : touched_) {
        const auto ours = entries_.find(hash);
        if (ours == entries_.end())
            other.entries_.erase(hash);
        else
            other.entries_[hash] = ours->second;
    }
    entries_ = other.entries_;
    touched_.clear();
}

std::string ProgressFileName(const std::string& collection) {
    return TaggedFileName(collection, "-progress");
}

ProgressRead ReadProgressFile(const std::string& path, ProgressBook& book, std::string& reason) {
    book.clear();
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) return ProgressRead::Missing;
    if (!std::filesystem::is_regular_file(status)) {
        reason = "it is not a file";
        return ProgressRead::Damaged;
    }
    int expected = 0;  // the line number of the end line, once seen
    int count = 0;
    bool fine = true;
    const bool opened = ForEachLine(
        path, MaxProgressLineLength,
        [&](int n, const std::string& line, bool tooLong) {
            if (tooLong) {
                reason = "line " + std::to_string(n) + " is too long";
            } else if (n == 1) {
                if (line == kHeader) return true;
                reason = "it does not start as a progress file";
            } else if (expected != 0) {
                reason = "lines follow its end";
            } else if (line.rfind(kEnd, 0) == 0) {
                std::int64_t told = 0;
                // The 4 is the length of kEnd. The count covers entry lines, so a file with the
                // header and two entries must close with "end 2".
                if (parseCount(line.substr(4), told) && told == count) {
                    expected = n;
                    return true;
                }
                reason = "its end line does not match its entries";
            } else {
                ProgressEntry entry;
                if (parseEntry(line, entry)) {
                    ++count;
                    book.load(std::move(entry));
                    return true;
                }
                reason = "line " + std::to_string(n) + " is not a progress entry";
            }
            fine = false;
            return false;
        },
        LongLine::Stop);
    if (!opened) {
        reason = "it cannot be read";
        fine = false;
    } else if (fine && expected == 0) {
        reason = "it is cut short";
        fine = false;
    }
    if (fine) return ProgressRead::Read;
    book.clear();
    return ProgressRead::Damaged;
}

std::vector<std::string> ProgressLines(const ProgressBook& book) {
    std::vector<std::string> lines;
    lines.reserve(book.size() + 2);
    lines.emplace_back(kHeader);
    for (const auto& [hash, entry] : book.entries()) lines.push_back(entryLine(entry));
    lines.push_back(kEnd + std::to_string(book.size()));
    return lines;
}

bool WriteProgressFile(const std::string& path, ProgressBook& book, std::string& reason) {
    if (!MayWriteFile(path)) {
        reason = "the file is read-only";
        return false;
    }
    ProgressBook disk;
    std::string readReason;
    if (ReadProgressFile(path, disk, readReason) == ProgressRead::Damaged &&
        SetProgressFileAside(path).empty()) {
        reason = "a damaged file stands in its place and cannot be moved aside";
        return false;
    }
    // Merging into a copy leaves book and its touched marks as they were if the write fails, so a
    // later call can try again.
    ProgressBook merged = book;
    merged.mergeOnto(disk);
    if (!WriteLinesAtomic(path, ProgressLines(merged))) {
        reason = "the file cannot be written";
        return false;
    }
    book = std::move(merged);
    return true;
}

std::string SetProgressFileAside(const std::string& path) {
    for (int i = 1; i < 1000; ++i) {
        const std::string aside = path + ".damaged" + (i == 1 ? "" : "-" + std::to_string(i));
        std::error_code ec;
        // A dangling link also counts as a taken name, as symlink_status does not follow links.
        // The check matters because rename can replace an existing file.
        if (std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) continue;
        std::filesystem::rename(path, aside, ec);
        return ec ? std::string() : aside;
    }
    return {};
}

int DropEntriesNotIn(ProgressBook& book, const std::unordered_set<std::string>& keep) {
    // Collected first, because erasing while walking the entries would invalidate the loop.
    // Erasing marks them as touched, so the next write removes them from the file as well.
    std::vector<std::string> gone;
    for (const auto& [hash, entry] : book.entries())
        if (keep.count(entry.key) == 0) gone.push_back(entry.key);
    for (const std::string& key : gone) book.erase(key);
    return static_cast<int>(gone.size());
}

}  // namespace ketta
