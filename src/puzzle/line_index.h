// Reading text files line by line with bounded memory, and an index of where
// each line of a file starts, so that puzzle n of a collection of a hundred
// thousand lines is read with one seek instead of a pass over the whole file.
// A line ends at CR LF, LF or a lone CR (old Mac files); a last line without
// a line end counts. A line longer than the reader's limit is reported as too
// long as soon as the limit is passed; the rest of it is skipped unread into
// memory.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace ketta {

// No puzzle line comes near this: 25 rows of 25 cells with their commas, the
// header and the kind take well under a thousand characters.
constexpr std::size_t MaxPuzzleLineLength = 4096;

// Reads a file in blocks and hands out its lines.
class LineScanner {
  public:
    // The file is read from its current position and not closed here.
    explicit LineScanner(std::FILE* file) : file_(file) {}

    // The next line without its line end. Keeps at most maxKeep characters:
    // a longer line sets tooLong, and line then holds its first maxKeep
    // characters. False at the end of the file or on a read error.
    bool next(std::string& line, std::size_t maxKeep, bool& tooLong);

    // A line found too long ends the reading there, instead of skipping to
    // its end: for a reader that refuses such a line anyway.
    void stopAtLimit() { stopAtLimit_ = true; }

    // Where the next line starts, counted from where reading began.
    std::uint64_t offset() const { return offset_; }
    bool failed() const { return failed_; }

  private:
    bool fill();

    std::FILE* file_;
    std::vector<char> buffer_ = std::vector<char>(1 << 16);
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    std::uint64_t offset_ = 0;
    bool eof_ = false;
    bool failed_ = false;
    bool stopAtLimit_ = false;
};

// Opens a regular file for reading; nullptr for a missing file, a folder or
// anything else that cannot be read as a file.
std::FILE* OpenTextFile(const std::string& path);

// What a reader does with a line longer than it keeps: skip the rest of it
// unkept and go on, or stop reading there, for a reader that refuses such a
// line anyway.
enum class LongLine { Skip, Stop };

// Calls each(n, line, tooLong) for every line, n counted from 1, until each
// returns false; with LongLine::Stop, a line found too long is the last one
// handed out. Returns false when the file cannot be opened or read.
bool ForEachLine(const std::string& path, std::size_t maxKeep,
                 const std::function<bool(int n, const std::string& line, bool tooLong)>& each,
                 LongLine longLine = LongLine::Skip);

// Where each line of a file starts, with the size and time of the file it
// was made from (size, times and inode tell when the file has changed).
struct LineIndex {
    std::vector<std::uint64_t> starts;
    std::uint64_t size = 0;
    std::int64_t modified = 0;  // nanoseconds
    std::int64_t changed = 0;   // status change, nanoseconds
    std::uint64_t inode = 0;
    int count() const { return static_cast<int>(starts.size()); }
};

// Builds the index of a file. False when it cannot be opened or read.
bool BuildLineIndex(const std::string& path, LineIndex& index);

enum class LineRead { Found, Beyond, Unreadable, TooLong };

// Reads line n through a kept index of the file, which is made again only
// when the file's size or modification time has changed since. count, when
// given, gets the number of lines. Keeps a few files' indexes at a time.
LineRead ReadIndexedLine(const std::string& path, int n, std::size_t maxKeep, std::string& line,
                         int* count = nullptr);

// The number of lines through the kept index; -1 when the file cannot be read.
int IndexedLineCount(const std::string& path);

}  // namespace ketta
