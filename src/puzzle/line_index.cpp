/*
 * Splits files into lines block by block and remembers where each line starts, so that one line
 * can be fetched with a seek. A read by number opens the file, compares its stamp with that of the
 * kept index, rebuilds the index if they differ, then seeks and scans a single line. The line is
 * checked against the index's offsets, and a mismatch drops the index and leads to one more try.
 * The kept indexes are shared by the whole process and guarded by one mutex.
 */
#include "puzzle/line_index.h"

#include <sys/stat.h>

#include <cstring>
#include <list>
#include <memory>
#include <mutex>

namespace ketta {

namespace {

struct FileStamp {
    std::uint64_t size = 0;
    std::int64_t modified = 0;
    std::int64_t changed = 0;
    std::uint64_t inode = 0;
};

// Works on the open handle, not the path, so the stamp belongs to the very file that is then read,
// even if the path is replaced meanwhile. Folders, pipes and devices are refused.
bool stampOf(std::FILE* file, FileStamp& stamp) {
    struct stat info {};
    if (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    stamp.size = static_cast<std::uint64_t>(info.st_size);
    stamp.modified =
        static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.changed =
        static_cast<std::int64_t>(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    stamp.inode = static_cast<std::uint64_t>(info.st_ino);
    return true;
}

bool indexOpenFile(std::FILE* file, const FileStamp& stamp, LineIndex& index) {
    index.starts.clear();
    index.size = stamp.size;
    index.modified = stamp.modified;
    index.changed = stamp.changed;
    index.inode = stamp.inode;
    LineScanner scanner(file);
    std::string line;
    bool tooLong = false;
    std::uint64_t start = 0;
    // Keeping 0 characters marks every non-empty line as too long, which is ignored here: only the
    // offsets matter. "ab\r\ncd" gives the starts 0 and 4.
    while (scanner.next(line, 0, tooLong)) {
        index.starts.push_back(start);
        start = scanner.offset();
    }
    return !scanner.failed();
}

// The indexes kept between reads, newest first.
class IndexCache {
  public:
    // Calls use(index) with an index that matches the file as it is now.
    template <typename Use>
    bool with(const std::string& path, std::FILE* file, Use use) {
        FileStamp stamp;
        if (!stampOf(file, stamp)) return false;
        // Held while the index is built and while use runs, so use must not call back into the
        // cache: the mutex is not recursive.
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = entries_.begin();
        while (it != entries_.end() && it->path != path) ++it;
        if (it == entries_.end() || !matches(it->index, stamp)) {
            if (it != entries_.end()) entries_.erase(it);
            Entry entry{path, {}};
            if (!indexOpenFile(file, stamp, entry.index)) return false;
            entries_.push_front(std::move(entry));
            if (entries_.size() > kKept) entries_.pop_back();
        } else if (it != entries_.begin()) {
            // Moves the entry to the front without copying its offsets; the last entry is thus the
            // one unused longest, and the one dropped above.
            entries_.splice(entries_.begin(), entries_, it);
        }
        return use(entries_.front().index);
    }

    // Forgets the index of a file that turned out not to match it.
    void forget(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex_);
        entries_.remove_if([&](const Entry& entry) { return entry.path == path; });
    }

  private:
    static bool matches(const LineIndex& index, const FileStamp& stamp) {
        return index.size == stamp.size && index.modified == stamp.modified &&
               index.changed == stamp.changed && index.inode == stamp.inode;
    }
    static constexpr std::size_t kKept = 4;
    struct Entry {
        std::string path;
        LineIndex index;
    };
    std::mutex mutex_;
    std::list<Entry> entries_;
};

IndexCache& cache() {
    static IndexCache kept;
    return kept;
}

struct FileCloser {
    void operator()(std::FILE* file) const {
        if (file) std::fclose(file);
    }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

// Called only once the buffered bytes are used up, as it overwrites them. After the end or an
// error it reads no more, and pos_ and end_ are both 0, so callers see an empty buffer.
bool LineScanner::fill() {
    if (eof_ || failed_) return false;
    end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    pos_ = 0;
    if (end_ == 0) {
        if (std::ferror(file_)) failed_ = true;
        eof_ = true;
        return false;
    }
    return true;
}

bool LineScanner::next(std::string& line, std::size_t maxKeep, bool& tooLong) {
    line.clear();
    tooLong = false;
    // Nothing left before a line begins means no line: "a\n" holds one line, and an empty file
    // none.
    if (pos_ == end_ && !fill()) return false;
    while (true) {
        const char* begin = buffer_.data() + pos_;
        const std::size_t avail = end_ - pos_;
        // The first CR or LF of what is buffered.
        const auto* lf = static_cast<const char*>(std::memchr(begin, '\n', avail));
        const std::size_t upToLf = lf ? static_cast<std::size_t>(lf - begin) : avail;
        const auto* cr = static_cast<const char*>(std::memchr(begin, '\r', upToLf));
        const std::size_t run = cr ? static_cast<std::size_t>(cr - begin) : upToLf;
        // The room shrinks as a line grows across blocks. With maxKeep 4, "abcdef" has run 6 and
        // room 4, so line becomes "abcd" and tooLong is set.
        const std::size_t room = maxKeep > line.size() ? maxKeep - line.size() : 0;
        if (run > room) {
            tooLong = true;
            // Stopping leaves position and offset where this run began, so the scanner is not to
            // be asked for further lines afterwards.
            if (stopAtLimit_) {
                line.append(begin, room);
                return true;
            }
        }
        line.append(begin, run < room ? run : room);
        pos_ += run;
        offset_ += run;
        if (pos_ < end_) {
            const char ending = buffer_[pos_];
            ++pos_;
            ++offset_;
            if (ending == '\r') {
                // CR LF is one line end, even when the LF starts the next block.
                if (pos_ == end_) fill();
                if (pos_ < end_ && buffer_[pos_] == '\n') {
                    ++pos_;
                    ++offset_;
                }
            }
            return !failed_;
        }
        if (!fill()) return !failed_;  // a last line without a line end
    }
}

std::FILE* OpenTextFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return nullptr;
    FileStamp stamp;
    if (!stampOf(file, stamp)) {
        std::fclose(file);
        return nullptr;
    }
    return file;
}

bool ForEachLine(const std::string& path, std::size_t maxKeep,
                 const std::function<bool(int n, const std::string& line, bool tooLong)>& each,
                 LongLine longLine) {
    FilePtr file(OpenTextFile(path));
    if (!file) return false;
    LineScanner scanner(file.get());
    if (longLine == LongLine::Stop) scanner.stopAtLimit();
    std::string line;
    bool tooLong = false;
    for (int n = 1; scanner.next(line, maxKeep, tooLong); ++n)
        if (!each(n, line, tooLong) || (tooLong && longLine == LongLine::Stop)) return true;
    return !scanner.failed();
}

bool BuildLineIndex(const std::string& path, LineIndex& index) {
    FilePtr file(OpenTextFile(path));
    FileStamp stamp;
    return file && stampOf(file.get(), stamp) && indexOpenFile(file.get(), stamp, index);
}

namespace {

// One try at line n through the kept index. A file rewritten within the
// clock's resolution to the same size keeps its stamp; such an index is
// caught because the line read does not start and end where it says.
LineRead readThroughIndex(const std::string& path, int n, std::size_t maxKeep, std::string& line,
                          int* count, bool& stale) {
    FilePtr file(OpenTextFile(path));
    if (!file) return LineRead::Unreadable;
    std::uint64_t start = 0;
    std::uint64_t end = 0;
    bool beyond = false;
    // The offsets are copied out under the lock, since the index may be replaced or dropped once
    // with() returns.
    const bool indexed = cache().with(path, file.get(), [&](const LineIndex& index) {
        if (count) *count = index.count();
        beyond = n < 1 || n > index.count();
        if (!beyond) {
            const auto i = static_cast<std::size_t>(n - 1);
            start = index.starts[i];
            end = i + 1 < index.starts.size() ? index.starts[i + 1] : index.size;
        }
        return true;
    });
    if (!indexed) return LineRead::Unreadable;
    if (beyond) return LineRead::Beyond;
    const std::uint64_t from = start > 0 ? start - 1 : 0;
    if (fseeko(file.get(), static_cast<off_t>(from), SEEK_SET) != 0) return LineRead::Unreadable;
    if (start > 0) {
        const int before = std::fgetc(file.get());
        if (before != '\n' && before != '\r') stale = true;
    }
    LineScanner scanner(file.get());
    scanner.stopAtLimit();
    bool tooLong = false;
    if (!stale && !scanner.next(line, maxKeep, tooLong)) stale = true;
    // The scanner counts from start, where the check above left the file. A line cut off at the
    // limit was not read to its end, so its length cannot be compared.
    if (!stale && !tooLong && start + scanner.offset() != end) stale = true;
    if (stale) return LineRead::Unreadable;
    return tooLong ? LineRead::TooLong : LineRead::Found;
}

}  // namespace

LineRead ReadIndexedLine(const std::string& path, int n, std::size_t maxKeep, std::string& line,
                         int* count) {
    bool stale = false;
    const LineRead read = readThroughIndex(path, n, maxKeep, line, count, stale);
    if (!stale) return read;
    // Only a mismatch earns a second try, now with an index built anew; if that one does not match
    // either, the caller gets Unreadable.
    cache().forget(path);
    stale = false;
    return readThroughIndex(path, n, maxKeep, line, count, stale);
}

int IndexedLineCount(const std::string& path) {
    FilePtr file(OpenTextFile(path));
    if (!file) return -1;
    int count = -1;
    // The result of with() is not needed: on failure the callback does not run and count stays -1.
    cache().with(path, file.get(), [&](const LineIndex& index) {
        count = index.count();
        return true;
    });
    return count;
}

}  // namespace ketta
