#include <cstring>
#include <iostream>

#include "cli/cli_commands.h"

namespace {

struct Command {
    const char* name;
    const char* usage;
    int (*run)(const ketta::cli::Args&);
};

const Command kCommands[] = {
    {"count", "count FILE                 number of puzzles (lines) in FILE", ketta::cli::cmdCount},
    {"read", "read FILE N                puzzle N of FILE as a collection line",
     ketta::cli::cmdRead},
    {"solve",
     "solve FILE [FROM [TO]] [--out OUT] [--max-ms N] [--jobs N]\n"
     "                             solve puzzles FROM..TO (TO: last, all when none),\n"
     "                             giving each at most N ms (default 5000, 0: no limit);\n"
     "                             exit 1 when one has no solution, 3 when one ran out of time",
     ketta::cli::cmdSolve},
    {"check", "check FILE                 check the solution stored in every line",
     ketta::cli::cmdCheck},
    {"create",
     "create ROWSxCOLS [--count N] [--out OUT] [--seed S] [--unique [--grade LEVEL]]\n"
     "       [--jobs N]            new puzzles with solutions as collection lines",
     ketta::cli::cmdCreate},
    {"grade", "grade FILE [FROM [TO]]     solutions (1 or 2 or more) and grade of each puzzle",
     ketta::cli::cmdGrade},
    {"hint", "hint FILE N                the hints that solve puzzle N from no links, one a line",
     ketta::cli::cmdHint},
    {"progress",
     "progress FILE [--drop-gone] the player's progress on each puzzle of FILE;\n"
     "                             --drop-gone forgets puzzles no longer in it",
     ketta::cli::cmdProgress},
};

int usage(std::ostream& out) {
    out << "Usage: kettavolo-cli COMMAND [ARGS]\n\nCommands:\n";
    for (const auto& command : kCommands) out << "  " << command.usage << "\n";
    out << "  --help                     this text\n";
    out << "  --version                  the version\n";
    out << "\n--jobs N spreads solve and create over N threads (default: every core) with the\n"
           "same output as one job.\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        usage(std::cerr);
        return 2;
    }
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)
        return usage(std::cout);
    if (std::strcmp(argv[1], "--version") == 0) {
        std::cout << "kettavolo-cli " << KETTA_VERSION << "\n";
        return 0;
    }
    ketta::cli::Args args(argv + 2, argv + argc);
    for (const auto& command : kCommands)
        if (std::strcmp(argv[1], command.name) == 0) return command.run(args);
    std::cerr << "kettavolo-cli: unknown command '" << argv[1] << "'\n";
    usage(std::cerr);
    return 2;
}
