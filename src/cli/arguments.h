// The one parser of kettavolo-cli's command lines and the table of its
// commands. Each command names its options (with or without a value) in the
// table; the parser splits the words after the command's name into
// positional arguments and options, accepting "--opt value" and
// "--opt=value" alike, and the table gives each command its own --help.
// A new command joins by adding a row to Commands().
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace ketta::cli {

struct OptionSpec {
    const char* name;   // with its dashes: "--out"
    const char* value;  // the value's name in the help ("OUT"), nullptr for a flag
    const char* help;
};

class ParsedArgs;

struct CommandSpec {
    const char* name;
    const char* synopsis;     // after "kettavolo-cli "
    const char* description;  // one or more lines, each ended by '\n'
    std::vector<OptionSpec> options;
    int (*run)(const ParsedArgs&);
    bool hidden = false;  // a tool for the developers, left out of the command list
};

// What a command was given: its positional arguments in order, and its
// options, the last of each name counting.
class ParsedArgs {
  public:
    std::vector<std::string> positional;

    bool has(const std::string& name) const;
    // The value of the option, or nullptr when it was not given.
    const std::string* value(const std::string& name) const;
    void add(std::string name, std::string value);

  private:
    std::vector<std::pair<std::string, std::string>> options_;
};

// Splits args by the command's options. A word beginning with "--" is an
// option, unless it comes after "--"; others ("-3", "-") are positional.
// False with the reason for an unknown option, a missing value or a value
// given to a flag.
bool ParseArgs(const std::vector<std::string>& args, const CommandSpec& command, ParsedArgs& out,
               std::string& error);

// Whether the words ask for help ("--help" or "-h" before any "--").
bool AsksForHelp(const std::vector<std::string>& args);

// Every command, in the order the help lists them.
const std::vector<CommandSpec>& Commands();
const CommandSpec* FindCommand(const std::string& name);

// The text of "kettavolo-cli COMMAND --help".
std::string CommandHelp(const CommandSpec& command);

// Says on stderr that the command line of the command cannot be understood
// (its usage line, then why, when given) and returns 2, the exit code of
// every usage error.
int UsageError(const std::string& command, const std::string& why = {});

}  // namespace ketta::cli
