// A test of the batch tool that runs it on a collection file it writes in a
// folder of its own; skipped when the tool's path (KETTA_CLI) is not set.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/run_command.h"
#include "common/temp_dir.h"

namespace ketta::testing {

class CliFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (std::getenv("KETTA_CLI") == nullptr) GTEST_SKIP() << "KETTA_CLI not set";
    }
    // Writes the file and returns its path quoted for a command line.
    std::string file(const std::string& content) {
        const std::string path = dir_.file("puzzles.txt");
        writeFile(path, content);
        return "'" + path + "'";
    }
    TempDir dir_;
};

}  // namespace ketta::testing
