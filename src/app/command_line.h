// What the program is asked on its command line: `kettavolo [FILE [N]]`
// opens puzzle N (default 1) of FILE instead of the last puzzle played, which
// is what a file manager's "open with" passes; --help and --version answer
// and leave. The arguments are read before the window system is, so that a
// wrong option is answered without a display; the options Qt takes for
// itself (-platform NAME, -style NAME ...) are let through for it.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

namespace ketta {

struct CommandLine {
    bool help = false;
    bool version = false;
    QString file;    // empty: the last puzzle of the configuration
    int number = 1;  // puzzle number in file
    QString error;   // not empty: the arguments could not be understood
};

// Reads the arguments after the program's name, Qt's own options among them.
CommandLine ParseCommandLine(const QStringList& arguments);

// The text of --help.
QString CommandLineHelp();

// Why puzzle n of the file named on the command line cannot be opened (the
// file is missing, holds no puzzles, or has fewer than n); empty when it can.
std::string StartFileProblem(const std::string& file, int n);

}  // namespace ketta
