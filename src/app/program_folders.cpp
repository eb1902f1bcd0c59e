/*
 * Decides where the program keeps its files and makes those places ready. ResolveProgramFolders
 * only looks at the disk and returns paths; PrepareProgramFolders then makes the folders, copies
 * the shipped files, writes a first configuration and changes the current directory, stopping at
 * the first failure. WritablePlaceOf applies later, file by file, and takes an empty ConfigFolder
 * in the state as the sign of a portable program.
 */
#include "app/program_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/navigation.h"
#include "config/cfg_lines.h"
#include "config/cfg_store.h"
#include "puzzle/puzzle_state.h"
#include "puzzle/text_file.h"
#include "widgets/qt_text.h"

namespace ketta {

namespace {

// Names are appended to folders by plain concatenation, so "/usr/bin" has to become "/usr/bin/".
QString withSlash(const QString& folder) {
    return folder.endsWith('/') ? folder : folder + '/';
}

// A file that cannot be opened counts as different. Sizes are compared first, which spares reading
// both files when they differ.
bool sameContent(const QString& a, const QString& b) {
    QFile fa(a);
    QFile fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly)) return false;
    return fa.size() == fb.size() && fa.readAll() == fb.readAll();
}

bool copyShipped(const QString& from, const QString& to, bool followUpgrades, QString& error) {
    if (!QFileInfo::exists(from)) return true;  // not shipped with this build
    if (QFileInfo::exists(to)) {
        if (!followUpgrades || sameContent(from, to)) return true;
        // QFile::copy refuses to overwrite an existing file, so the old copy has to go first.
        QFile::remove(to);
    }
    // A copy keeps the shipped file's read-only mode; the user's copy is theirs to change.
    if (!QFile::copy(from, to) ||
        !QFile::setPermissions(
            to, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther)) {
        error = "cannot copy " + from + " to " + to;
        return false;
    }
    return true;
}

}  // namespace

const QStringList& ShippedDataFiles() {
    static const QStringList files{"all.col", "puzzles.txt", "ketta.htm"};
    return files;
}

ProgramFolders ResolveProgramFolders(const QString& programDir, const QString& configHome,
                                     const QString& dataHome, const QString& cacheHome) {
    ProgramFolders folders;
    folders.appFolder = withSlash(programDir);
    // A program in /usr/bin looks for its data in /usr/share/kettavolo/.
    const QString share = withSlash(QDir::cleanPath(programDir + "/../share/kettavolo"));
    const bool dataBeside = QFileInfo::exists(folders.appFolder + "all.col");
    const bool dataShared = QFileInfo::exists(share + "all.col");
    // Root may write anywhere, so writability alone cannot tell an installed
    // program; the shipped data standing in share/ rather than beside the
    // program tells it too.
    const bool writable = QFileInfo(programDir).isWritable();
    // Without shared data the program counts as portable even in a read-only folder. This return
    // leaves the config, work and share folders empty.
    if (!dataShared || (writable && dataBeside)) return folders;

    folders.portable = false;
    folders.shareFolder = share;
    folders.configFolder = withSlash(configHome) + "kettavolo/";
    // From here on appFolder is the user's data folder, no longer the program's directory.
    folders.appFolder = withSlash(dataHome) + "kettavolo/";
    folders.workFolder = withSlash(cacheHome) + "kettavolo/";
    return folders;
}

ProgramFolders ResolveProgramFolders(const QString& programDir) {
    return ResolveProgramFolders(
        programDir, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation));
}

bool PrepareProgramFolders(const ProgramFolders& folders, QString& error) {
    if (folders.portable) return true;
    for (const QString& folder : {folders.configFolder, folders.appFolder, folders.workFolder}) {
        if (!QDir().mkpath(folder)) {
            error = "cannot make the folder " + folder;
            return false;
        }
    }
    // Only the help page is replaced when it differs; an existing all.col or puzzles.txt stays as
    // the user left it.
    for (const QString& name : ShippedDataFiles()) {
        if (!copyShipped(folders.shareFolder + name, folders.appFolder + name, name == "ketta.htm",
                         error))
            return false;
    }
    PuzzleState state;
    state.AppFolder = folders.appFolder.toStdString();
    state.ConfigFolder = folders.configFolder.toStdString();
    // An existing configuration is left untouched, whatever it holds.
    if (!QFileInfo::exists(qs(CfgPath(state)))) {
        CfgValues defaults = DefaultCfgValues();
        defaults.PuzFile = state.AppFolder + "puzzles.txt";
        if (!WriteLinesAtomic(CfgPath(state), FormatCfgLines(defaults))) {
            error = "cannot write " + qs(CfgPath(state));
            return false;
        }
    }
    // This comes last, so relative paths used above still resolve against the starting directory.
    if (!folders.workFolder.isEmpty() && !QDir::setCurrent(folders.workFolder)) {
        error = "cannot work in " + folders.workFolder;
        return false;
    }
    return true;
}

std::string SolutionFileOf(const PuzzleState& state) {
    return WritablePlaceOf(state, SolutionFileName(state.PuzFile));
}

// An existing file is judged by its own writability, a missing one by that of its folder. For
// "/usr/share/kettavolo/a.txt" in a read-only folder the result is AppFolder + "a.txt".
std::string WritablePlaceOf(const PuzzleState& state, const std::string& beside) {
    if (state.ConfigFolder.empty()) return beside;
    const QFileInfo target(qs(beside));
    const bool writable =
        target.exists() ? MayWriteFile(beside) : QFileInfo(target.absolutePath()).isWritable();
    if (writable) return beside;
    return state.AppFolder + target.fileName().toStdString();
}

}  // namespace ketta
