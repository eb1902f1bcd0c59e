// Appends and whole-file replacement: an unterminated last line is ended
// before a new one is added, a failed append leaves the file as it was (and a
// link to it a link), a replacement through a symbolic link keeps the link
// and the file's mode, and a read-only file is written by neither.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "common/row_print.h"
#include "common/temp_dir.h"
#include "puzzle/text_file.h"

namespace ketta {
namespace {

using ketta::testing::operator<<;

using testing::readFile;
using testing::TempDir;
using testing::writeFile;

struct AppendCase {
    const char* name;
    const char* before;
    const char* after;
};

class AppendTest : public ::testing::TestWithParam<AppendCase> {};

TEST_P(AppendTest, AddsOneWholeLine) {
    TempDir dir;
    const std::string path = dir.file("f.txt");
    if (GetParam().before != nullptr) writeFile(path, GetParam().before);
    ASSERT_TRUE(AppendLine(path, "new"));
    EXPECT_EQ(readFile(path), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Files, AppendTest,
    ::testing::Values(AppendCase{"Missing", nullptr, "new\r\n"}, AppendCase{"Empty", "", "new\r\n"},
                      AppendCase{"Ended", "a\r\n", "a\r\nnew\r\n"},
                      AppendCase{"EndedByLf", "a\n", "a\nnew\r\n"},
                      AppendCase{"EndedByLoneCr", "a\r", "a\rnew\r\n"},
                      AppendCase{"Unterminated", " 3, 1;D;2,I,2,", " 3, 1;D;2,I,2,\r\nnew\r\n"}),
    [](const auto& row) { return std::string(row.param.name); });

// Runs work in a child process once prepare has set the child up. Returns
// 0 when work succeeded, 1 when it failed, 2 when prepare did.
int inChild(const std::function<bool()>& prepare, const std::function<bool()>& work) {
    const pid_t child = fork();
    if (child == 0) _exit(!prepare() ? 2 : work() ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 3;
}

// Runs work in a child process whose files may not grow past limit bytes,
// as on a full disk; returns what work returned.
bool withSizeLimit(rlim_t limit, const std::function<bool()>& work) {
    const auto capFiles = [limit] {
        signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending us
        const rlimit cap{limit, limit};
        return setrlimit(RLIMIT_FSIZE, &cap) == 0;
    };
    return inChild(capFiles, work) == 0;
}

bool appendWithSizeLimit(const std::string& path, const std::string& line, rlim_t limit) {
    return withSizeLimit(limit, [&] { return AppendLine(path, line); });
}

TEST(AppendFailureTest, FullDiskLeavesTheFileAsItWas) {
    TempDir dir;
    const std::string path = dir.file("f.txt");
    const std::string before = "line 1\r\nunterminated";
    writeFile(path, before);
    EXPECT_FALSE(appendWithSizeLimit(path, std::string(4000, 'x'), before.size() + 10));
    EXPECT_EQ(readFile(path), before);
    // The next append, with room, is whole and on a line of its own.
    ASSERT_TRUE(AppendLine(path, "next"));
    EXPECT_EQ(readFile(path), before + "\r\nnext\r\n");
}

TEST(AppendFailureTest, FailedAppendCreatesNoFile) {
    TempDir dir;
    const std::string path = dir.file("new.txt");
    EXPECT_FALSE(appendWithSizeLimit(path, std::string(4000, 'x'), 10));
    EXPECT_FALSE(std::filesystem::exists(path));
}

// A link whose file is in another folder, as "ln -s full/target.txt
// dang.txt" makes it: a failed append works on the file, never on the link.
struct LinkCase {
    const char* name;
    const char* before;  // the file's content; nullptr when the link dangles
};

class AppendThroughLinkTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(AppendThroughLinkTest, FullDiskKeepsTheLinkAndTheFileAsItWas) {
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "full");
    const std::string target = dir.file("full/target.txt"), link = dir.file("dang.txt");
    if (GetParam().before != nullptr) writeFile(target, GetParam().before);
    std::filesystem::create_symlink("full/target.txt", link);
    EXPECT_FALSE(appendWithSizeLimit(link, std::string(4000, 'x'), 100));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    if (GetParam().before != nullptr)
        EXPECT_EQ(readFile(target), GetParam().before);
    else
        EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path() / "full"), {}),
              GetParam().before != nullptr ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Links, AppendThroughLinkTest,
                         ::testing::Values(LinkCase{"Dangling", nullptr},
                                           LinkCase{"ToAFile", "line 1\r\nline 2"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(AppendFailureTest, FolderIsRefused) {
    TempDir dir;
    EXPECT_FALSE(AppendLine(dir.path().string(), "x"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path()));
}

TEST(LineAppenderTest, EndsTheLastLineOnceAndAddsEveryLine) {
    TempDir dir;
    const std::string path = dir.file("f.txt");
    writeFile(path, "unterminated");
    LineAppender appender(path);
    for (const char* line : {"a", "b", "c"}) ASSERT_TRUE(appender.append(line));
    EXPECT_EQ(readFile(path), "unterminated\r\na\r\nb\r\nc\r\n");
}

TEST(LineAppenderTest, FullDiskKeepsTheWholeLinesBeforeIt) {
    TempDir dir;
    const std::string path = dir.file("f.txt");
    const bool last = withSizeLimit(40, [&] {
        LineAppender appender(path);
        if (!appender.append("one") || !appender.append("two")) return true;
        const bool torn = appender.append(std::string(100, 'x'));
        // Nothing is written after a failure, not even a line that would fit.
        return torn || appender.append("z");
    });
    EXPECT_FALSE(last);
    EXPECT_EQ(readFile(path), "one\r\ntwo\r\n");
}

TEST(LineAppenderTest, NothingWrittenCreatesNoFile) {
    TempDir dir;
    const std::string path = dir.file("new.txt");
    EXPECT_FALSE(
        withSizeLimit(10, [&] { return LineAppender(path).append(std::string(50, 'x')); }));
    EXPECT_FALSE(std::filesystem::exists(path));
    { LineAppender unused(path); }
    EXPECT_FALSE(std::filesystem::exists(path)) << "an appender opens the file at its first line";
}

class ReplaceThroughLinkTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(ReplaceThroughLinkTest, KeepsTheLinkAndReplacesItsTarget) {
    TempDir dir;
    const std::string target = dir.file("real.txt"), link = dir.file("link.txt");
    if (GetParam().before != nullptr) writeFile(target, GetParam().before);
    std::filesystem::create_symlink("real.txt", link);
    ASSERT_TRUE(WriteLinesAtomic(link, {"new"}));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(readFile(target), "new\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2)
        << "no temporary file is left behind";
}

INSTANTIATE_TEST_SUITE_P(Links, ReplaceThroughLinkTest,
                         ::testing::Values(LinkCase{"Dangling", nullptr},
                                           LinkCase{"ToAFile", "old\r\n"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ReplaceTest, KeepsTheFilesMode) {
    TempDir dir;
    const std::string path = dir.file("f.txt");
    writeFile(path, "old\r\n");
    using std::filesystem::perms;
    const perms mode = perms::owner_read | perms::owner_write | perms::group_read;
    std::filesystem::permissions(path, mode);
    ASSERT_TRUE(WriteLinesAtomic(path, {"new"}));
    EXPECT_EQ(std::filesystem::status(path).permissions(), mode);
    EXPECT_EQ(readFile(path), "new\r\n");
}

// A replacement that cannot be written whole (a full disk) leaves the old
// file and no temporary file behind.
TEST(ReplaceTest, FullDiskLeavesTheFileAsItWas) {
    TempDir dir;
    const std::string path = dir.file("f.txt");
    writeFile(path, "old\r\n");
    EXPECT_FALSE(withSizeLimit(100, [&] {
        return WriteLinesAtomic(path, {std::string(60, 'x'), std::string(60, 'y')});
    }));
    EXPECT_EQ(readFile(path), "old\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
        << "no temporary file is left behind";
}

// A file without write permission is never written, although its folder
// would let a new file be renamed over it: not by replacing, not by
// appending, not through a link, and not by the administrator either, who
// may write anything but is held back by the missing owner's write bit.
struct WriterCase {
    const char* name;
    bool throughLink;
    bool (*write)(const std::string& path);
};

bool replaceWithNew(const std::string& path) {
    return WriteLinesAtomic(path, {"new"});
}

bool appendNew(const std::string& path) {
    return AppendLine(path, "new");
}

class ReadOnlyFileTest : public ::testing::TestWithParam<WriterCase> {
  protected:
    // The path the writer is given: the file, or a link to it.
    std::string pathTo(const std::string& name) {
        if (!GetParam().throughLink) return dir.file(name);
        std::filesystem::create_symlink(name, dir.file("link.txt"));
        return dir.file("link.txt");
    }
    void expectUnchanged(const std::string& file, std::filesystem::perms mode) {
        EXPECT_EQ(readFile(file), "old\r\n");
        EXPECT_EQ(std::filesystem::status(file).permissions(), mode);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}),
                  GetParam().throughLink ? 2 : 1)
            << "no temporary file is left behind";
    }

    TempDir dir;
};

TEST_P(ReadOnlyFileTest, IsRefusedAndLeftAsItWas) {
    using std::filesystem::perms;
    const std::string file = dir.file("ro.txt");
    writeFile(file, "old\r\n");
    const perms readOnly = perms::owner_read | perms::group_read | perms::others_read;
    std::filesystem::permissions(file, readOnly);
    const std::string path = pathTo("ro.txt");
    EXPECT_FALSE(MayWriteFile(path));
    EXPECT_FALSE(GetParam().write(path));
    expectUnchanged(file, readOnly);
}

// The owner may write, this user may not: refused by the user's rights alone.
TEST_P(ReadOnlyFileTest, AnotherUsersFileIsRefusedInAFolderOpenToAll) {
    if (geteuid() != 0) GTEST_SKIP() << "only the administrator can act as another user";
    using std::filesystem::perms;
    std::filesystem::permissions(dir.path(), perms::all);
    const std::string file = dir.file("theirs.txt");
    writeFile(file, "old\r\n");
    const perms mode =
        perms::owner_read | perms::owner_write | perms::group_read | perms::others_read;
    std::filesystem::permissions(file, mode);
    const std::string path = pathTo("theirs.txt");
    const auto becomeNobody = [] { return setgid(65534) == 0 && setuid(65534) == 0; };
    EXPECT_EQ(inChild(becomeNobody, [&] { return !MayWriteFile(path); }), 0);
    EXPECT_EQ(inChild(becomeNobody, [&] { return GetParam().write(path); }), 1);
    expectUnchanged(file, mode);
}

INSTANTIATE_TEST_SUITE_P(Writers, ReadOnlyFileTest,
                         ::testing::Values(WriterCase{"Replace", false, replaceWithNew},
                                           WriterCase{"ReplaceThroughLink", true, replaceWithNew},
                                           WriterCase{"Append", false, appendNew},
                                           WriterCase{"AppendThroughLink", true, appendNew}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(MayWriteFileTest, NewFilesAndWritableFilesMayBeWritten) {
    TempDir dir;
    EXPECT_TRUE(MayWriteFile(dir.file("missing.txt")));
    std::filesystem::create_symlink("missing.txt", dir.file("dangling.txt"));
    EXPECT_TRUE(MayWriteFile(dir.file("dangling.txt")));
    writeFile(dir.file("mine.txt"), "old\r\n");
    EXPECT_TRUE(MayWriteFile(dir.file("mine.txt")));
}

}  // namespace
}  // namespace ketta
