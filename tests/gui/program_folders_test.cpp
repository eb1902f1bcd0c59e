/*
 * Checks where the program keeps its files and how it reads its arguments. ResolveProgramFolders
 * turns a program folder and three user folders into a ProgramFolders, PrepareProgramFolders then
 * fills those folders on disk, and Form1 starts up from the result. SolutionFileOf picks the place
 * for a solution from the PuzzleState alone, where an empty ConfigFolder stands for a portable
 * program. The order is resolve, prepare, then start the window. ParseCommandLine is tested apart
 * from this, by a table of argument lists.
 */
#include "app/program_folders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QDir>
#include <filesystem>

#include "app/command_line.h"
#include "app/main_window.h"
#include "common/row_print.h"
#include "common/temp_dir.h"
#include "widgets/msgbox/msgbox_seam.h"

namespace ketta {
namespace {

using ketta::testing::operator<<;

namespace fs = std::filesystem;
using testing::readFile;
using testing::TempDir;
using testing::writeFile;

QString qs(const fs::path& path) {
    return QString::fromStdString(path.string());
}

// An installed tree: prefix/bin without data, prefix/share/kettavolo with it,
// and a home with empty configuration, data and cache folders.
struct InstalledTree {
    // Must stay the first member: members are initialised in the order they are declared, and each
    // path below is built from dir.
    TempDir dir;
    fs::path bin = dir.path() / "prefix/bin";
    fs::path share = dir.path() / "prefix/share/kettavolo";
    // These three are only paths; the constructor makes no folder for them. A test that writes
    // below them first needs PrepareProgramFolders to succeed.
    fs::path config = dir.path() / "home/.config";
    fs::path data = dir.path() / "home/.local/share";
    fs::path cache = dir.path() / "home/.cache";

    InstalledTree() {
        fs::create_directories(bin);
        fs::create_directories(share);
        fs::copy_file(KETTA_DATA_DIR "/all.col", share / "all.col");
        // One 7 by 7 puzzle on a single line, three rows in the first literal and four in the
        // second. The window test relies on there being just one when it expects PuzCount to be 1.
        writeFile((share / "puzzles.txt").string(),
                  " 7, 7;D;1......,1......,.......,"
                  ".......,.......,.......,.......,\r\n");
        // The number in the text lets a later test ship "help 2" and see which of the two the
        // user's copy holds.
        writeFile((share / "ketta.htm").string(), "<p>help 1</p>");
    }
    // The share folder is not passed in, so it has to be found from bin alone, as its neighbour
    // under the same prefix.
    ProgramFolders resolve() const {
        return ResolveProgramFolders(qs(bin), qs(config), qs(data), qs(cache));
    }
};

// Puts the current directory back, since preparing the folders changes it.
struct KeepCurrentDir {
    // Read when the object is made, so declare it before the call to PrepareProgramFolders. The
    // tests declare it before the tree as well, which means it is destroyed after the tree.
    QString saved = QDir::currentPath();
    ~KeepCurrentDir() { QDir::setCurrent(saved); }
};

// With all.col beside the program in a writable folder, the three user folders passed in go
// unused. The empty configFolder matters later: SolutionFileOf takes an empty ConfigFolder to mean
// portable.
TEST(ProgramFoldersTest, UnpackedFolderWithItsDataStaysPortable) {
    TempDir dir;
    fs::copy_file(KETTA_DATA_DIR "/all.col", dir.path() / "all.col");
    const ProgramFolders folders = ResolveProgramFolders(qs(dir.path()), "/cfg", "/data", "/cache");
    EXPECT_TRUE(folders.portable);
    EXPECT_EQ(folders.appFolder, qs(dir.path()) + "/");
    EXPECT_TRUE(folders.configFolder.isEmpty());
    EXPECT_TRUE(folders.workFolder.isEmpty());
}

// Portable is also the fallback: all.col is neither in the program folder nor in a share folder
// that belongs to it.
TEST(ProgramFoldersTest, FolderWithoutDataAnywhereStaysPortable) {
    TempDir dir;
    EXPECT_TRUE(ResolveProgramFolders(qs(dir.path()), "/cfg", "/data", "/cache").portable);
}

// Here bin lacks all.col and share has it. Each folder must come back with a closing slash,
// because callers append a bare file name, as in configFolder + "ketta.cfg".
TEST(ProgramFoldersTest, DataInShareMeansInstalled) {
    InstalledTree tree;
    const ProgramFolders folders = tree.resolve();
    EXPECT_FALSE(folders.portable);
    EXPECT_EQ(folders.configFolder, qs(tree.config) + "/kettavolo/");
    EXPECT_EQ(folders.appFolder, qs(tree.data) + "/kettavolo/");
    EXPECT_EQ(folders.workFolder, qs(tree.cache) + "/kettavolo/");
    EXPECT_EQ(folders.shareFolder, qs(tree.share) + "/");
}

TEST(ProgramFoldersTest, ReadOnlyProgramFolderWithDataBesideIsInstalled) {
    // Permission bits do not stop root from writing, so the folder would count as writable and the
    // case could not arise.
    if (geteuid() == 0) GTEST_SKIP() << "root may write into a read-only folder";
    InstalledTree tree;
    fs::copy_file(KETTA_DATA_DIR "/all.col", tree.bin / "all.col");
    // all.col now lies in both places, so the missing write permission on bin is the one thing
    // that tells this case from the portable one.
    fs::permissions(tree.bin, fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_FALSE(tree.resolve().portable);
    // Gives the write bit back so that the files in bin can be deleted again. The check above is
    // an EXPECT, not an ASSERT, so that this line is reached even when it fails.
    fs::permissions(tree.bin, fs::perms::owner_write, fs::perm_options::add);
}

TEST(ProgramFoldersTest, FirstUseCopiesTheShippedFilesAndWritesAConfiguration) {
    KeepCurrentDir keep;
    InstalledTree tree;
    const ProgramFolders folders = tree.resolve();
    QString error;
    ASSERT_TRUE(PrepareProgramFolders(folders, error)) << error.toStdString();
    const std::string app = folders.appFolder.toStdString();
    EXPECT_EQ(readFile(app + "all.col"), readFile((tree.share / "all.col").string()));
    EXPECT_EQ(readFile(app + "puzzles.txt"), readFile((tree.share / "puzzles.txt").string()));
    EXPECT_EQ(readFile(app + "ketta.htm"), "<p>help 1</p>");
    const std::string cfg = readFile(folders.configFolder.toStdString() + "ketta.cfg");
    // The new configuration must name the user's copy of the puzzles by its full path, not the
    // shipped one.
    EXPECT_NE(cfg.find(app + "puzzles.txt"), std::string::npos) << cfg;
    // QDir::currentPath has no closing slash while workFolder has one, hence the slash added here.
    EXPECT_EQ(QDir::currentPath() + "/", folders.workFolder);
    // The user's copy is theirs to change.
    EXPECT_TRUE(QFileInfo(folders.appFolder + "all.col").isWritable());
}

TEST(ProgramFoldersTest, LaterStartsKeepTheUsersFilesButFollowTheShippedHelp) {
    KeepCurrentDir keep;
    InstalledTree tree;
    const ProgramFolders folders = tree.resolve();
    QString error;
    ASSERT_TRUE(PrepareProgramFolders(folders, error));
    const std::string app = folders.appFolder.toStdString();
    const std::string cfgPath = folders.configFolder.toStdString() + "ketta.cfg";
    writeFile(app + "puzzles.txt", "mine\r\n");
    writeFile(cfgPath, "edited\r\n");
    writeFile((tree.share / "ketta.htm").string(), "<p>help 2</p>");
    // The second call stands for a later start. The files changed since the first call show the
    // rule: puzzles and configuration are left alone, while the help is copied again from share.
    ASSERT_TRUE(PrepareProgramFolders(folders, error));
    EXPECT_EQ(readFile(app + "puzzles.txt"), "mine\r\n");
    EXPECT_EQ(readFile(cfgPath), "edited\r\n");
    EXPECT_EQ(readFile(app + "ketta.htm"), "<p>help 2</p>");
}

TEST(ProgramFoldersTest, InstalledWindowStartsQuietlyAndSavesOptionsInTheUsersFolder) {
    KeepCurrentDir keep;
    InstalledTree tree;
    const ProgramFolders folders = tree.resolve();
    QString error;
    ASSERT_TRUE(PrepareProgramFolders(folders, error));
    MsgboxSeam boxes;
    Form1 window(folders.appFolder.toStdString());
    // Set between construction and startUp, so that the start already knows the configuration
    // folder is not the program's data folder.
    window.state().ConfigFolder = folders.configFolder.toStdString();
    window.startUp();
    EXPECT_EQ(boxes.count(), 0) << boxes.last().message.toStdString();
    EXPECT_EQ(window.state().PuzFile, folders.appFolder.toStdString() + "puzzles.txt");
    EXPECT_EQ(window.state().PuzCount, 1);

    const std::string cfgPath = folders.configFolder.toStdString() + "ketta.cfg";
    // With the old file gone, whatever is read back below must have been written by the menu
    // action.
    fs::remove(cfgPath);
    window.settings().NodeShape = 1;
    window.menuAction("mnuoptsave")->trigger();
    // A search backwards from position 0 can match only at the very start, so this compares the
    // beginning of the file: the scheme name, then a line opening with 1 and 1.
    EXPECT_EQ(readFile(cfgPath).rfind("xp.col\r\n 1  1  ", 0), 0u) << readFile(cfgPath);
    EXPECT_FALSE(fs::exists(folders.appFolder.toStdString() + "ketta.cfg"));
    EXPECT_FALSE(fs::exists(tree.bin / "ketta.cfg"));
}

TEST(ProgramFoldersTest, SolutionFileStaysBesideAWritableCollection) {
    TempDir dir;
    PuzzleState state;
    state.PuzFile = dir.file("week.ktv");
    // The name is the collection's with "-solution" before the extension: week.ktv gives
    // week-solution.ktv. Filling in the user's folders below must not move it while the
    // collection's own folder is writable.
    EXPECT_EQ(SolutionFileOf(state), dir.file("week-solution.ktv"));
    state.AppFolder = "/home/u/.local/share/kettavolo/";
    state.ConfigFolder = "/home/u/.config/kettavolo/";
    EXPECT_EQ(SolutionFileOf(state), dir.file("week-solution.ktv"));
}

TEST(ProgramFoldersTest, SolutionOfAReadOnlyCollectionGoesToTheUsersDataFolder) {
    if (geteuid() == 0) GTEST_SKIP() << "root may write into a read-only folder";
    TempDir dir;
    fs::create_directories(dir.path() / "shipped");
    fs::permissions(dir.path() / "shipped", fs::perms::owner_write, fs::perm_options::remove);
    PuzzleState state;
    state.PuzFile = (dir.path() / "shipped/puzzles.txt").string();
    state.AppFolder = dir.file("data/");
    // AppFolder alone does not redirect the solution. Only once ConfigFolder is set as well does
    // the same collection yield a path under data/, with the file name unchanged.
    EXPECT_EQ(SolutionFileOf(state), (dir.path() / "shipped/puzzles-solution.txt").string())
        << "a portable program keeps the usual place";
    state.ConfigFolder = dir.file("config/");
    EXPECT_EQ(SolutionFileOf(state), dir.file("data/puzzles-solution.txt"));
    fs::permissions(dir.path() / "shipped", fs::perms::owner_write, fs::perm_options::add);
}

// The solution file beside the collection has no write bit: it would refuse
// the solution, so the user's own folder takes it, for the administrator too.
TEST(ProgramFoldersTest, SolutionBesideThatIsReadOnlyGoesToTheUsersDataFolder) {
    TempDir dir;
    writeFile(dir.file("puzzles-solution.txt"), "");
    // Without an option argument the whole mode is replaced, so no write bit is left for anyone.
    // The folder itself stays writable, so it is the file's own bits that decide, and root needs
    // no skip here.
    fs::permissions(dir.file("puzzles-solution.txt"),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    PuzzleState state;
    state.PuzFile = dir.file("puzzles.txt");
    state.AppFolder = dir.file("data/");
    state.ConfigFolder = dir.file("config/");
    EXPECT_EQ(SolutionFileOf(state), dir.file("data/puzzles-solution.txt"));
}

// What ParseCommandLine should give for one argument list. The number is 1 when none was given and
// 0 when it was refused, and error says only whether there is a message, not its text.
struct CommandLineRow {
    const char* name;
    QStringList arguments;
    QString file;
    int number;
    bool help, version, error;
};

class CommandLineTest : public ::testing::TestWithParam<CommandLineRow> {};

TEST_P(CommandLineTest, ReadsTheArguments) {
    const CommandLineRow& row = GetParam();
    const CommandLine line = ParseCommandLine(row.arguments);
    EXPECT_EQ(line.file, row.file);
    EXPECT_EQ(line.number, row.number);
    EXPECT_EQ(line.help, row.help);
    EXPECT_EQ(line.version, row.version);
    EXPECT_EQ(!line.error.isEmpty(), row.error) << line.error.toStdString();
}

// An error does not clear what was read before it: "a 1 b" still gives file a and number 1. An
// option of Qt's that takes a value uses up the next argument, so after "-platform offscreen" the
// file is week.ktv; "-style" at the end has nothing to take and is an error.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineTest,
    ::testing::Values(
        CommandLineRow{"Nothing", {}, "", 1, false, false, false},
        CommandLineRow{"File", {"week.ktv"}, "week.ktv", 1, false, false, false},
        CommandLineRow{"FileAndNumber", {"week.ktv", "12"}, "week.ktv", 12, false, false, false},
        CommandLineRow{"NumberZero", {"week.ktv", "0"}, "week.ktv", 0, false, false, true},
        CommandLineRow{"NumberWord", {"week.ktv", "x"}, "week.ktv", 0, false, false, true},
        CommandLineRow{"ThreeArguments", {"a", "1", "b"}, "a", 1, false, false, true},
        CommandLineRow{"Help", {"--help"}, "", 1, true, false, false},
        CommandLineRow{"Version", {"--version"}, "", 1, false, true, false},
        CommandLineRow{"UnknownOption", {"--bogus"}, "", 1, false, false, true},
        CommandLineRow{"DashIsAFile", {"-"}, "-", 1, false, false, false},
        // Qt's own options are left for Qt, their values with them.
        CommandLineRow{"QtOptionAndItsValue",
                       {"-platform", "offscreen", "week.ktv"},
                       "week.ktv",
                       1,
                       false,
                       false,
                       false},
        CommandLineRow{"QtOptionWithEquals",
                       {"--style=fusion", "week.ktv", "3"},
                       "week.ktv",
                       3,
                       false,
                       false,
                       false},
        CommandLineRow{"QtFlag", {"-reverse", "week.ktv"}, "week.ktv", 1, false, false, false},
        CommandLineRow{
            "QtOptionWithoutItsValue", {"week.ktv", "-style"}, "week.ktv", 1, false, false, true},
        CommandLineRow{"UnknownSingleDash", {"-foo"}, "", 1, false, false, true}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace ketta
