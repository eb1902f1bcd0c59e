/*
 * Sorts the arguments into flags, a file name and a puzzle number, and leaves any complaint as
 * text in the returned struct; printing and exiting are up to the caller.
 */
#include "app/command_line.h"

namespace ketta {

CommandLine ParseCommandLine(const QStringList& arguments) {
    CommandLine line;
    QStringList positional;
    for (const QString& argument : arguments) {
        if (argument == "--help" || argument == "-h") {
            line.help = true;
        } else if (argument == "--version" || argument == "-v") {
            line.version = true;
        } else if (argument.startsWith('-') && argument.size() > 1) {
            // A lone "-" is not caught here and counts as a file name, while "-3" is reported as
            // an option, not as a bad number.
            line.error = "unknown option " + argument;
        } else {
            positional << argument;
        }
    }
    if (positional.size() > 2) line.error = "too many arguments";
    if (!positional.isEmpty()) line.file = positional[0];
    if (positional.size() == 2) {
        bool ok = false;
        // toInt gives 0 for text such as "abc", so number is usable only while error is empty.
        line.number = positional[1].toInt(&ok);
        if (!ok || line.number < 1)
            line.error = "puzzle number must be 1 or more: " + positional[1];
    }
    return line;
}

QString CommandLineHelp() {
    return "Usage: kettavolo [FILE [N]]\n"
           "The bridges puzzle program.\n\n"
           "  FILE        a puzzle collection file to open (one puzzle per line)\n"
           "  N           the puzzle of FILE to show first (default 1)\n"
           "  --help      this text\n"
           "  --version   the program's version\n\n"
           "Without FILE the program opens the last puzzle played.\n";
}

}  // namespace ketta
