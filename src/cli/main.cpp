/*
 * Holds the table of commands and the program's entry point. main answers the program's own --help
 * and --version first, then looks up the command, answers a request for that command's help,
 * parses the remaining words against its table entry and runs it. The same table feeds the general
 * help text, so a command added there appears in it unless it is marked hidden. What the command's
 * function returns becomes the exit status.
 */
#include <cstring>
#include <iostream>

#include "cli/arguments.h"
#include "cli/cli_commands.h"

namespace ketta::cli {

// Built on the first call and kept for the whole run, so the returned reference stays valid. An
// option without a value, such as --unique, has nullptr in place of the value's name.
const std::vector<CommandSpec>& Commands() {
    static const OptionSpec maxMs{"--max-ms", "N",
                                  "give each puzzle at most N ms (default 5000, 0: no limit)"};
    static const OptionSpec out{"--out", "OUT", "append the lines to OUT instead of printing them"};
    // The further lines of an option's text carry their own indent, unlike those of a command's
    // description, which usage indents itself.
    static const OptionSpec jobs{"--jobs", "N",
                                 "spread the work over N threads (default: every core it\n"
                                 "                 may use); the output is that of one job"};
    static const std::vector<CommandSpec> commands = {
        {"count", "count FILE", "number of puzzles (lines) in FILE\n", {}, cmdCount},
        {"read", "read FILE N", "puzzle N of FILE as a collection line\n", {}, cmdRead},
        {"solve",
         "solve FILE [FROM [TO]] [--out OUT] [--max-ms N] [--jobs N]",
         "solve puzzles FROM..TO (TO: last, all when none) from their numbers;\n"
         "exit 1 when one has no solution, 3 when one ran out of time\n",
         {out, maxMs, jobs},
         cmdSolve},
        {"check", "check FILE", "check the solution stored in every line\n", {}, cmdCheck},
        {"create",
         "create ROWSxCOLS [--count N] [--out OUT] [--seed S] [--unique [--grade LEVEL]] "
         "[--jobs N]",
         "new puzzles with solutions as collection lines (each side 7 to 25)\n",
         {{"--count", "N", "how many puzzles (default 1)"},
          out,
          {"--seed", "S", "the seed of the random choices (default: from the clock)"},
          {"--unique", nullptr, "only puzzles with exactly one solution"},
          {"--grade", "LEVEL",
           "with --unique: only puzzles of LEVEL\n"
           "                 (full-nodes, counting, joining, trials or deep-trials;\n"
           "                 easy, medium, hard, expert: counting to deep-trials)"},
          jobs},
         cmdCreate},
        {"grade",
         "grade FILE [FROM [TO]] [--max-ms N]",
         "solutions (1 or 2 or more) and grade of each puzzle;\n"
         "exit 1 when one has no solution, 3 when one ran out of time\n",
         {maxMs},
         cmdGrade},
        {"hint",
         "hint FILE N [--max-ms N]",
         "the hints that solve puzzle N from no links, one a line;\n"
         "exit 3 when they ran out of time\n",
         {{"--max-ms", "N", "give the puzzle at most N ms (default 5000, 0: no limit)"}},
         cmdHint},
        {"progress",
         "progress FILE [--drop-gone]",
         "the player's progress on each puzzle of FILE\n",
         {{"--drop-gone", nullptr, "forget the games of puzzles no longer in FILE"}},
         cmdProgress},
        {"dense",
         "dense COUNT [--seed S]",
         "COUNT dense random puzzles without solutions, for stress tests of the solver\n",
         {{"--seed", "S", "the seed of the random choices (default 1)"}},
         cmdDense,
         true},
    };
    return commands;
}

}  // namespace ketta::cli

namespace {

// Returns 0 so that main can pass it on as the status of a request for help; where the text
// follows a mistake, main ignores it and returns 2.
int usage(std::ostream& out) {
    out << "Usage: kettavolo-cli COMMAND [ARGS]\n\nCommands:\n";
    for (const auto& command : ketta::cli::Commands()) {
        if (command.hidden) continue;
        // The descriptions start at column 29. "count FILE" makes a line of 12 characters and gets
        // 17 spaces; a synopsis of 27 characters or more already fills the 29 and has its
        // description on the next line.
        std::string line = std::string("  ") + command.synopsis;
        // A short synopsis has its description beside it, a long one below.
        line += line.size() < 29 ? std::string(29 - line.size(), ' ') : "\n" + std::string(29, ' ');
        // Its further lines under the first.
        for (const char* at = command.description; *at != '\0'; ++at)
            line +=
                *at == '\n' && at[1] != '\0' ? "\n" + std::string(29, ' ') : std::string(1, *at);
        // No newline is added here: each description must end with one. The loop above copies that
        // last newline without an indent, so the next command starts at the left edge.
        out << line;
    }
    out << "  --help                     this text\n";
    out << "  --version                  the version\n";
    out << "\nkettavolo-cli COMMAND --help tells more of each command. Options take their\n"
           "value as --opt VALUE or --opt=VALUE. --jobs N spreads solve and create over\n"
           "N threads (default: every core it may use) with the same output as one job.\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace ketta::cli;
    // This must come before the lines below, which read argv[1].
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
    const CommandSpec* command = FindCommand(argv[1]);
    if (command == nullptr) {
        std::cerr << "kettavolo-cli: unknown command '" << argv[1] << "'\n";
        usage(std::cerr);
        return 2;
    }
    // Skips the program's name and the command's; with the command alone the range is empty.
    const std::vector<std::string> words(argv + 2, argv + argc);
    // Asked before ParseArgs, so that a request for help is answered even when required arguments
    // are absent.
    if (AsksForHelp(words)) {
        std::cout << CommandHelp(*command);
        return 0;
    }
    ParsedArgs args;
    std::string error;
    if (!ParseArgs(words, *command, args, error)) return UsageError(command->name, error);
    return command->run(args);
}
