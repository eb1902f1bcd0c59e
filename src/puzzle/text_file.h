// Line-based text file access used by every file format of the program.
// Lines are written with CR LF; reading accepts CR LF, plain LF and a lone CR. Whole-file
// writes go through a temporary file beside the target that is renamed into
// place, so an interrupted write never leaves a half file behind.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace ketta {

// Reads every line, without its line end. A last line without a line end
// counts. False when the file cannot be opened.
bool ReadLines(const std::string& path, std::vector<std::string>& lines);

// Replaces the file by the given lines, each ended by CR LF. A symbolic link
// stays a link: the file it points to is replaced, and keeps its permissions.
// A read-only file (MayWriteFile) is refused and left as it is. The lines go
// to a new temporary file beside the target, which is synced and renamed over
// it, and the folder is synced, so that a crash leaves the old file or the new
// one, never an empty one; a failed write leaves the target as it was.
bool WriteLinesAtomic(const std::string& path, const std::vector<std::string>& lines);

// Adds one complete line (with CR LF) at the end; creates a missing file. A
// last line without a line end is ended first. Either the whole line is added
// or, on failure, the file is left exactly as it was (cut back to its old
// length, or removed when the append created it). Through a symbolic link
// all of this happens to the file the link names; the link stays. A
// read-only file is refused.
bool AppendLine(const std::string& path, const std::string& line);

// AppendLine for many lines in a row: the file is looked at and opened once,
// not once a line, so that writing thousands of lines costs no more than
// writing them to a stream. Each line is still added whole or not at all: a
// failed one is cut off again, and the lines before it stay.
class LineAppender {
  public:
    explicit LineAppender(std::string path);
    ~LineAppender();
    LineAppender(const LineAppender&) = delete;
    LineAppender& operator=(const LineAppender&) = delete;

    bool append(const std::string& line);

  private:
    bool open();
    void cutBack();

    std::string path_;  // once opened, the file itself, links followed
    std::ofstream out_;
    bool opened_ = false;
    bool existed_ = false;     // before the first line
    bool failed_ = false;      // nothing more is written after a failure
    std::uintmax_t size_ = 0;  // the file's length after the last whole line
    std::string pending_;      // what the next write adds
};

// False when the file exists and is read-only: this user may not write it,
// or its owner's write bit is off, which holds the administrator back too.
// A file that does not exist yet may be written (its folder decides). Links
// are followed.
bool MayWriteFile(const std::string& path);

// The file a path names once symbolic links are followed; the path itself
// when it is no link.
std::string LinkTarget(const std::string& path);

}  // namespace ketta
