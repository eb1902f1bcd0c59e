// Runs the command-line tool from tests and captures what it prints.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "common/temp_dir.h"

namespace ketta::testing {

struct CommandResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// The tool built beside the tests, unless the environment names another one.
inline std::string cliPath() {
    const char* path = std::getenv("KETTA_CLI");
#ifdef KETTA_CLI_PATH
    return path ? path : KETTA_CLI_PATH;
#else
    return path ? path : "kettavolo-cli";
#endif
}

// Runs the program at path with the arguments (shell words) after it; prefix
// goes before it, for example "env -u DISPLAY".
inline CommandResult runProgram(const std::string& prefix, const std::string& path,
                                const std::string& args) {
    TempDir dir;
    const std::string outFile = dir.file("out"), errFile = dir.file("err");
    const std::string command =
        prefix + " '" + path + "' " + args + " >'" + outFile + "' 2>'" + errFile + "'";
    CommandResult result;
    const int status = std::system(command.c_str());
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = readFile(outFile);
    result.err = readFile(errFile);
    return result;
}

inline CommandResult runCli(const std::string& args) {
    return runProgram("", cliPath(), args);
}

// Output split into lines, each without its CR.
inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

}  // namespace ketta::testing
