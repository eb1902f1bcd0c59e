// A read-only collection in a folder the user may write to: Save, Export and
// Delete each refuse it with the same message and leave it as it was, the
// board and the current puzzle too. The file has no write bit at all, so the
// administrator is refused as well.
#include <filesystem>

#include "common/row_print.h"
#include "file_test_support.h"
#include "widgets/file_dialog_seam.h"
#include "widgets/system_question.h"

namespace ketta::testing {
namespace {

using ketta::testing::operator<<;

struct CommandRow {
    const char* name;
    const char* item;
};

class ReadOnlyFileTest : public WorkFolderTest, public ::testing::WithParamInterface<CommandRow> {
  protected:
    ~ReadOnlyFileTest() override {
        std::filesystem::permissions(file("set.txt"), std::filesystem::perms::owner_all);
    }
};

TEST_P(ReadOnlyFileTest, IsRefusedAndLeftAsItWas) {
    using std::filesystem::perms;
    startWith(FivePuzzles(), 3);
    const perms readOnly = perms::owner_read | perms::group_read | perms::others_read;
    std::filesystem::permissions(file("set.txt"), readOnly);
    FileDialogSeam dialogs({QString::fromStdString(file("set.txt"))});
    SystemQuestionSeam questions({true});  // Export: overwrite it
    boxes.queue(6);                        // Delete: yes, delete the puzzle
    trigger(GetParam().item);

    ASSERT_GE(boxes.count(), 1);
    EXPECT_EQ(boxes.last().message,
              QString::fromStdString("Error writing to file: " + file("set.txt")));
    EXPECT_EQ(boxes.last().style, "vbcritical+vbok");
    EXPECT_EQ(FileLines(file("set.txt")), FivePuzzles());
    EXPECT_EQ(std::filesystem::status(file("set.txt")).permissions(), readOnly);
    EXPECT_EQ(state().PuzFile, file("set.txt"));
    EXPECT_EQ(state().PuzNum, 3);
    EXPECT_EQ(text("PuzNumber"), " of 5");
    EXPECT_EQ(text("GridSize"), "7x9");
}

INSTANTIATE_TEST_SUITE_P(Commands, ReadOnlyFileTest,
                         ::testing::Values(CommandRow{"Save", "mnusave"},
                                           CommandRow{"Export", "mnuexport"},
                                           CommandRow{"Delete", "mnudelete"}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace ketta::testing
