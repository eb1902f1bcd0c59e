/*
 * Turns the program's arguments into a CommandLine and, as a separate step, checks that the named
 * puzzle can be opened. ParseCommandLine works on the text alone; only StartFileProblem looks at
 * the disk. A mistake does not end the parse: it is noted in error, where a later one replaces an
 * earlier one. The caller therefore has to look at error before it relies on file and number.
 */
#include "app/command_line.h"

#include <filesystem>

#include "puzzle/num_text.h"
#include "puzzle/puzzle_reader.h"

namespace ketta {

namespace {

// Qt's options for every program (QGuiApplication and QApplication), with
// whether a value follows. Qt reads them with one dash or two.
struct QtOption {
    const char* name;
    // Has to be right for each option: were it false for platform, the NAME in "-platform NAME"
    // would be taken for FILE.
    bool takesValue;
};

constexpr QtOption kQtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"session", true},
    {"display", true},         {"geometry", true},
    {"style", true},           {"stylesheet", true},
    {"qmljsdebugger", true},   {"reverse", false},
    {"widgetcount", false},    {"nograb", false},
    {"dograb", false},         {"sync", false},
};

// The Qt option argument names, or nullptr. "-style=fusion" carries its value.
const QtOption* qtOption(const QString& argument) {
    // Relies on the caller having seen a leading dash, since at least one character is cut.
    // "--style=fusion" becomes "style=fusion" here and "style" on the next line.
    QString name = argument.mid(argument.startsWith("--") ? 2 : 1);
    name = name.section('=', 0, 0);
    for (const QtOption& option : kQtOptions)
        if (name == QLatin1String(option.name)) return &option;
    return nullptr;
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    CommandLine line;
    QStringList positional;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            line.help = true;
        } else if (argument == "--version" || argument == "-v") {
            line.version = true;
        } else if (argument.startsWith('-') && argument.size() > 1) {
            // A lone "-" does not get here and counts as a positional argument. "--" does, leaves
            // an empty name and is reported as unknown.
            const QtOption* qt = qtOption(argument);
            if (qt == nullptr) {
                line.error = "unknown option " + argument;
            } else if (qt->takesValue && !argument.contains('=')) {
                // Stepping i past the value keeps it from being read as an argument of its own,
                // even when it looks like an option: in "-style -h" the -h asks for no help. When
                // nothing follows, i equals the size and the loop ends.
                if (++i == arguments.size()) line.error = "option " + argument + " needs a value";
            }
        } else {
            positional << argument;
        }
    }
    if (positional.size() > 2) line.error = "too many arguments";
    if (!positional.isEmpty()) line.file = positional[0];
    if (positional.size() == 2) {
        bool ok = false;
        // Text that is no number, or one too large for int, clears ok. "-3" never arrives here,
        // because its dash sends it to the options above.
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
           "Without FILE the program opens the last puzzle played. Qt's own options\n"
           "(-platform, -style ...) are understood too.\n";
}

// Does not check that n is at least 1; ParseCommandLine has already reported smaller numbers as an
// error.
std::string StartFileProblem(const std::string& file, int n) {
    std::error_code error;
    // With the error code given, a failing check does not throw but reads as a missing file.
    if (!std::filesystem::exists(file, error)) return "No such file: " + file;
    if (!std::filesystem::is_regular_file(file, error)) return "Not a puzzle file: " + file;
    const int count = CountPuzzles(file);
    if (count < 1) return file + " holds no puzzles";
    if (n > count)
        return file + " holds puzzles 1 to" + PaddedNumText(count) + "; there is no puzzle" +
               PaddedNumText(n);
    return {};
}

}  // namespace ketta
