// What the program is asked on its command line: `kettavolo [FILE [N]]`
// opens puzzle N (default 1) of FILE instead of the last puzzle played, which
// is what a file manager's "open with" passes; --help and --version answer
// and leave.
#pragma once

#include <QString>
#include <QStringList>

namespace ketta {

struct CommandLine {
    bool help = false;
    bool version = false;
    QString file;    // empty: the last puzzle of the configuration
    int number = 1;  // puzzle number in file
    QString error;   // not empty: the arguments could not be understood
};

// Reads the arguments after the program's name. Options Qt itself takes
// (-platform, -style ...) are removed by QApplication before this sees them.
CommandLine ParseCommandLine(const QStringList& arguments);

// The text of --help.
QString CommandLineHelp();

}  // namespace ketta
