#include "puzzle/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "puzzle/line_index.h"
#include "puzzle/random.h"

namespace ketta {

namespace {

// A name beside the target that no other writer of this process picks. A
// generator of its own, so that saving a file never shifts the sequence a
// seeded creation draws from.
std::string tempNameFor(const std::string& path) {
    static Random pick(Random::clockSeed());
    return path + ".tmp" + std::to_string(pick.below(1000000));
}

bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += static_cast<size_t>(wrote);
    }
    return true;
}

void syncFolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty()) folder = ".";
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

bool ReadLines(const std::string& path, std::vector<std::string>& lines) {
    std::vector<std::string> read;
    const bool ok = ForEachLine(path, std::string::npos, [&](int, const std::string& line, bool) {
        read.push_back(line);
        return true;
    });
    if (ok) lines = std::move(read);
    return ok;
}

bool WriteLinesAtomic(const std::string& path, const std::vector<std::string>& lines) {
    // Through a link, the file it names is the one replaced: renaming over the
    // link itself would turn it into a plain file.
    const std::string target = LinkTarget(path);
    // The rename needs only the folder's permission, so a read-only file
    // would be replaced without a word.
    if (!MayWriteFile(target)) return false;
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";

    // Made exclusively, so that a file someone else keeps under that name is
    // never truncated; another name is drawn when one is taken.
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = tempNameFor(target);
        fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    // The new file keeps the old one's permissions, not the ones a new file gets.
    struct stat old {};
    const bool keepMode = stat(target.c_str(), &old) == 0;
    // The bytes reach the disk before the rename, or a power cut right after
    // it could leave the target empty.
    bool ok =
        writeAll(fd, text) && (!keepMode || fchmod(fd, old.st_mode & 07777) == 0) && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), target.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    // The rename itself is kept only once the folder is on disk too. Some
    // file systems cannot sync a folder; the file is in place all the same.
    syncFolderOf(target);
    return true;
}

bool AppendLine(const std::string& path, const std::string& line) {
    return LineAppender(path).append(line);
}

LineAppender::LineAppender(std::string path) : path_(std::move(path)) {}

LineAppender::~LineAppender() = default;

bool LineAppender::open() {
    // Through a link the file it names is the one added to, and the one cut
    // back or removed again when a line fails: never the link itself.
    path_ = LinkTarget(path_);
    if (!MayWriteFile(path_)) return false;
    std::error_code error;
    existed_ = std::filesystem::exists(path_, error);
    if (error) return false;
    size_ = existed_ ? std::filesystem::file_size(path_, error) : 0;
    if (error) return false;
    if (size_ > 0) {
        // A last line without its line end is ended first, or the new line
        // would be glued onto it.
        std::ifstream in(path_, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(size_ - 1));
        const int last = in.get();
        if (!in) return false;
        if (last != '\n' && last != '\r') pending_ = "\r\n";
    }
    out_.open(path_, std::ios::binary | std::ios::app);
    if (!out_) return false;
    opened_ = true;
    return true;
}

bool LineAppender::append(const std::string& line) {
    if (failed_) return false;
    if (!opened_ && !open()) {
        failed_ = true;
        return false;
    }
    pending_ += line;
    pending_ += "\r\n";
    // One write call for the whole line, so a reader never sees half of it.
    out_.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
    out_.flush();
    if (!out_) {
        cutBack();
        return false;
    }
    size_ += pending_.size();
    pending_.clear();
    return true;
}

void LineAppender::cutBack() {
    // A write that failed part way (a full disk) would leave a torn line that
    // the next append glues onto: the file goes back to its last whole line.
    failed_ = true;
    out_.close();
    std::error_code error;
    if (size_ > 0 || existed_)
        std::filesystem::resize_file(path_, size_, error);
    else
        std::filesystem::remove(path_, error);
}

bool MayWriteFile(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return true;
    // access() answers yes to the administrator for any file; a file whose
    // owner has taken away the write bit is meant to stay as it is.
    return (info.st_mode & S_IWUSR) != 0 && access(path.c_str(), W_OK) == 0;
}

std::string LinkTarget(const std::string& path) {
    std::filesystem::path at(path);
    std::error_code error;
    // A bounded walk, so that a ring of links ends.
    for (int hops = 0; hops < 40 && std::filesystem::is_symlink(at, error); ++hops) {
        const std::filesystem::path next = std::filesystem::read_symlink(at, error);
        if (error) break;
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    return at.string();
}

}  // namespace ketta
