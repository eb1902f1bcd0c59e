// Where the program reads and writes its files. Unpacked into a folder of its
// own (the folder is writable and holds the shipped data), everything stays
// beside the program and work files go to the current directory, as always.
// Installed for all users, the program's folder is read-only and the data
// sits in share/kettavolo: the configuration then lives in the user's
// configuration folder, the puzzles, schemes and help page in the user's data
// folder, the shipped files copied there on first use, and the work files in
// the user's cache folder: they are the program's scratch, not the user's.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

namespace ketta {

struct PuzzleState;

struct ProgramFolders {
    bool portable = true;
    QString appFolder;     // puzzles.txt, all.col, ketta.htm; ends in '/'
    QString configFolder;  // ketta.cfg; empty when it is appFolder
    QString workFolder;    // becomes the current directory; empty: leave it
                           // (the work files are written there)
    QString shareFolder;   // the shipped data of an installed program
};

// The shipped files, in the order they are copied.
const QStringList& ShippedDataFiles();

// Decides between the two cases for a program started from programDir.
// configHome, dataHome and cacheHome are the user's XDG folders (~/.config,
// ~/.local/share and ~/.cache unless the environment says otherwise).
ProgramFolders ResolveProgramFolders(const QString& programDir, const QString& configHome,
                                     const QString& dataHome, const QString& cacheHome);

// The same with the user's folders from the environment.
ProgramFolders ResolveProgramFolders(const QString& programDir);

// For an installed program: makes the user's folders, copies the shipped
// files that are missing there (the help page whenever the shipped one
// differs, so it follows upgrades), writes a default configuration on first
// use so the first start has nothing to report, and makes workFolder the
// current directory. Returns false with a reason when a folder cannot be
// made or a file not copied. Does nothing for a portable program.
bool PrepareProgramFolders(const ProgramFolders& folders, QString& error);

// Where AutoSolve appends the solution of the current puzzle: the usual name
// beside its file; for an installed program (one with a configuration folder
// of its own) whose collection lies where the user may not write, such as
// the shipped collection, the same name in the user's data folder.
std::string SolutionFileOf(const PuzzleState& state);

// The same rule for any file kept beside the collection on the board.
std::string WritablePlaceOf(const PuzzleState& state, const std::string& beside);

}  // namespace ketta
