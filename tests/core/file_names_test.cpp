/*
 * Checks that AddExtension, which changes the name in place, adds a dot and the extension only
 * when the last part of the path has no dot. One test body runs for each row of a table of typed
 * and expected names.
 */
#include "puzzle/file_names.h"

#include <gtest/gtest.h>

#include "common/row_print.h"

namespace ketta {
namespace {

using ketta::testing::operator<<;

struct ExtensionCase {
    const char* name;
    const char* typed;
    const char* expected;
};

class AddExtensionTest : public ::testing::TestWithParam<ExtensionCase> {};

TEST_P(AddExtensionTest, AddsTheExtensionOnlyToANameWithoutADot) {
    std::string name = GetParam().typed;
    AddExtension(name, "txt");
    EXPECT_EQ(name, GetParam().expected);
}

// Dots in folder names do not count, but a dot that begins or ends the file name does, so ".mine"
// and "mine." stay as typed.
INSTANTIATE_TEST_SUITE_P(
    Table, AddExtensionTest,
    ::testing::Values(ExtensionCase{"Bare", "mine", "mine.txt"},
                      ExtensionCase{"HasExtension", "mine.ktv", "mine.ktv"},
                      ExtensionCase{"TrailingDot", "mine.", "mine."},
                      ExtensionCase{"FullPath", "/home/a/mine", "/home/a/mine.txt"},
                      ExtensionCase{"DotInFolderOnly", "/home/j.smith/.local/mine",
                                    "/home/j.smith/.local/mine.txt"},
                      ExtensionCase{"HiddenFile", "/home/a/.mine", "/home/a/.mine"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace ketta
