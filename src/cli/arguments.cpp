/*
 * Turns the words after a command's name into a ParsedArgs and answers questions about the command
 * table. ParseArgs checks each option against the CommandSpec it is given and stores what it
 * accepts through add; has and value later search that list from its end. The same specs supply
 * the help text and the usage line of an error, so a change to a table row reaches all three.
 */
#include "cli/arguments.h"

#include <iostream>

namespace ketta::cli {

bool ParsedArgs::has(const std::string& name) const {
    return value(name) != nullptr;
}

// The pointer leads into options_, so a later add may leave it dangling. Searching from the back
// makes "--seed 1 --seed 2" yield 2.
const std::string* ParsedArgs::value(const std::string& name) const {
    for (auto at = options_.rbegin(); at != options_.rend(); ++at)
        if (at->first == name) return &at->second;
    return nullptr;
}

void ParsedArgs::add(std::string name, std::string value) {
    options_.emplace_back(std::move(name), std::move(value));
}

bool ParseArgs(const std::vector<std::string>& args, const CommandSpec& command, ParsedArgs& out,
               std::string& error) {
    // Starting afresh drops results of an earlier parse; after a failure, out still holds the
    // words accepted so far.
    out = ParsedArgs();
    bool optionsEnd = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnd || arg.rfind("--", 0) != 0) {
            out.positional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnd = true;
            continue;
        }
        const size_t equals = arg.find('=');
        // Without '=', equals is npos and substr keeps the whole word.
        const std::string name = arg.substr(0, equals);
        const OptionSpec* spec = nullptr;
        for (const OptionSpec& option : command.options)
            if (name == option.name) spec = &option;
        if (spec == nullptr) {
            error = "unknown option " + name;
            return false;
        }
        if (spec->value == nullptr) {
            if (equals != std::string::npos) {
                error = name + " takes no value";
                return false;
            }
            out.add(name, "");
        } else if (equals != std::string::npos) {
            out.add(name, arg.substr(equals + 1));
        } else if (i + 1 < args.size()) {
            // The next word is taken whatever it looks like, even "--count", and ++i keeps the
            // loop from reading it again.
            out.add(name, args[++i]);
        } else {
            error = name + " needs a value";
            return false;
        }
    }
    return true;
}

bool AsksForHelp(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--") return false;
        if (arg == "--help" || arg == "-h") return true;
    }
    return false;
}

const CommandSpec* FindCommand(const std::string& name) {
    for (const CommandSpec& command : Commands())
        if (name == command.name) return &command;
    return nullptr;
}

std::string CommandHelp(const CommandSpec& command) {
    std::string text = "Usage: kettavolo-cli " + std::string(command.synopsis) + "\n";
    text += command.description;
    if (!command.options.empty()) {
        text += "\nOptions (--opt VALUE or --opt=VALUE):\n";
        for (const OptionSpec& option : command.options) {
            std::string left = std::string("  ") + option.name;
            if (option.value != nullptr) left += std::string(" ") + option.value;
            // Help starts at column 17, in line with the --help row below; a left part of 20
            // characters grows to 21, keeping one space.
            left.resize(std::max<size_t>(left.size() + 1, 17), ' ');
            text += left + option.help + "\n";
        }
    }
    text += "  --help         this text\n";
    return text;
}

int UsageError(const std::string& command, const std::string& why) {
    const CommandSpec* spec = FindCommand(command);
    if (spec != nullptr) std::cerr << "usage: kettavolo-cli " << spec->synopsis << "\n";
    if (!why.empty()) std::cerr << "kettavolo-cli " << command << ": " << why << "\n";
    return 2;
}

}  // namespace ketta::cli
