// Printing to a PDF file: the file is replaced whole or not at all. A disk
// that refuses the rest of the file leaves an old PDF byte for byte as it
// was, no temporary file beside it, and a message that says so instead of
// "Printed".
#include <gtest/gtest.h>

#include <filesystem>

#include "common/row_print.h"
#include "print_fixture.h"
#include "widgets/system_question.h"

namespace ketta {
namespace {

using ketta::testing::operator<<;

using namespace ketta::testing;

constexpr const char* OldPdf = "%PDF-1.4 the pages printed last week\n";

class PdfFileTest : public PrintFileTest {
  protected:
    void SetUp() override {
        PrintFileTest::SetUp();
        writeFile(file("range.pdf"), OldPdf);
        before = FolderEntries(folder);
    }

  public:
    void printPage() { printing().printCurrent(); }
    void printFive() { printRange(five(), "1", "5"); }

  protected:
    bool saidPrinted() {
        for (const auto& call : boxes.calls())
            if (call.message.startsWith("Printed")) return true;
        return false;
    }
    void expectRefusedAndKept() {
        const std::string now = readFile(file("range.pdf"));
        EXPECT_TRUE(now == OldPdf) << "the file now begins " << now.substr(0, 30);
        EXPECT_EQ(FolderEntries(folder), before);
        EXPECT_FALSE(saidPrinted());
        ASSERT_GE(boxes.count(), 1);
        EXPECT_EQ(boxes.last().message.toStdString(),
                  "Error writing to file: " + file("range.pdf"));
        EXPECT_EQ(boxes.last().style.toStdString(), "vbcritical+vbok");
    }

    FileDialogSeam files{pdf()};
    SystemQuestionSeam questions{{true}};  // Yes, replace the old file
    std::set<std::string> before;
};

struct PdfJobRow {
    const char* name;
    void (PdfFileTest::*print)();
    int pages;
};

class PdfJobTest : public PdfFileTest, public ::testing::WithParamInterface<PdfJobRow> {
  protected:
    void print() { (this->*GetParam().print)(); }
};

TEST_P(PdfJobTest, AFullDiskLeavesTheOldPdfAsItWas) {
    {
        FileSizeLimit full(1024);
        print();
    }
    expectRefusedAndKept();
    // The range's job gives the board its puzzle back on this way out too.
    EXPECT_EQ(state().PuzFile, file("set.txt"));
    EXPECT_EQ(state().PuzNum, 1);
    EXPECT_EQ(userLinks(2, 2, 2, 5), 1);
    EXPECT_EQ(state().JobBusy, FlagOff);
}

TEST_P(PdfJobTest, AWrittenDocumentReplacesTheOldPdf) {
    print();
    EXPECT_EQ(PdfPageCount(file("range.pdf")), GetParam().pages);
    EXPECT_EQ(FolderEntries(folder), before);
    EXPECT_TRUE(saidPrinted());
    EXPECT_EQ(questions.questions().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Commands, PdfJobTest,
                         ::testing::Values(PdfJobRow{"CurrentPuzzle", &PdfFileTest::printPage, 1},
                                           PdfJobRow{"PuzzlesFromFile", &PdfFileTest::printFive,
                                                     5}),
                         [](const auto& row) { return std::string(row.param.name); });

// Judged by its permission bits, so that root is refused like everyone else.
TEST_F(PdfFileTest, AReadOnlyPdfIsNotReplaced) {
    namespace fs = std::filesystem;
    fs::permissions(file("range.pdf"),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    printPage();
    expectRefusedAndKept();
}

}  // namespace
}  // namespace ketta
