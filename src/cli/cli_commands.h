// The commands of kettavolo-cli, the batch tool over the core library. Each
// takes its arguments (without the command name) and returns the exit code.
#pragma once

#include <string>
#include <vector>

namespace ketta::cli {

using Args = std::vector<std::string>;

int cmdCount(const Args& args);
int cmdRead(const Args& args);
int cmdSolve(const Args& args);
int cmdCheck(const Args& args);
int cmdCreate(const Args& args);

// False, after saying so on stderr, when path is not a file that can be read.
bool checkReadable(const std::string& path);

// Parses a whole decimal number; false for anything else.
bool parseInt(const std::string& text, long long& out);

}  // namespace ketta::cli
