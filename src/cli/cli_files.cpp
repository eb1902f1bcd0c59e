// What every command of the batch tool asks of the file it reads.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "cli/cli_commands.h"

namespace ketta::cli {

bool checkReadable(const std::string& path) {
    std::error_code error;
    // A folder opens like a file on some systems and then reads as empty.
    const bool plainFile = std::filesystem::is_regular_file(path, error);
    if (plainFile && std::ifstream(path, std::ios::binary)) return true;
    std::cerr << "kettavolo-cli: cannot read " << path << "\n";
    return false;
}

}  // namespace ketta::cli
