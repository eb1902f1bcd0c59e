/*
 * Checks when ConfirmOverwrite asks before a file is replaced, with SystemQuestionSeam giving
 * scripted answers and recording the questions in place of a real dialog.
 */
#include "widgets/system_question.h"

#include <gtest/gtest.h>

#include "common/temp_dir.h"

namespace ketta {
namespace {

using testing::TempDir;
using testing::writeFile;

TEST(ConfirmOverwriteTest, AsksOnlyAboutAFileWithContent) {
    TempDir dir;
    const QString full = QString::fromStdString(dir.file("full.txt"));
    const QString empty = QString::fromStdString(dir.file("empty.txt"));
    const QString missing = QString::fromStdString(dir.file("missing.txt"));
    writeFile(full.toStdString(), "3.2\r\n");
    writeFile(empty.toStdString(), "");

    SystemQuestionSeam seam({false, true});
    EXPECT_TRUE(ConfirmOverwrite(missing));
    EXPECT_TRUE(ConfirmOverwrite(empty));
    EXPECT_TRUE(seam.questions().empty());

    // Answers are used up in order. Two different results for the same file show that the script
    // was still whole here, so the missing and the empty file took none of it.
    EXPECT_FALSE(ConfirmOverwrite(full));
    EXPECT_TRUE(ConfirmOverwrite(full));
    ASSERT_EQ(seam.questions().size(), 2u);
    EXPECT_EQ(seam.questions()[0], "OverWrite file: " + full + " ?");
}

// With no script the answer is no, which keeps the existing file.
TEST(ConfirmOverwriteTest, AnUnscriptedQuestionIsAnsweredNo) {
    TempDir dir;
    const QString full = QString::fromStdString(dir.file("full.txt"));
    writeFile(full.toStdString(), "x");
    SystemQuestionSeam seam;
    EXPECT_FALSE(ConfirmOverwrite(full));
}

}  // namespace
}  // namespace ketta
