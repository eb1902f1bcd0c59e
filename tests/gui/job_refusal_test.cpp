// While a job runs, a command that would work on the same puzzle refuses and
// names the job to cancel: each job of the window under its own name, a job
// that gave none as "the running job".
#include <QApplication>
#include <QComboBox>

#include "app/create_dialog.h"
#include "commands/job_guard.h"
#include "during_job.h"
#include "file_test_support.h"
#include "widgets/textx.h"

namespace ketta::testing {
namespace {

struct RefusalRow {
    const char* name;
    const char* start;  // the menu item that starts the job; "" for a guard of the test's own
    const char* refusal;
};

void PrintTo(const RefusalRow& row, std::ostream* out) {
    *out << row.name;
}

class JobRefusalTest : public WorkFolderTest, public ::testing::WithParamInterface<RefusalRow> {};

TEST_P(JobRefusalTest, NamesTheRunningJob) {
    const RefusalRow& row = GetParam();
    startWith({Ring}, 1);
    child<QLineEdit>("GridSize")->setText("7");
    Form3Seam dialog([](Form3& form) {
        form.Text1->setText("1");
        form.Combo2->setEditText("7");
        form.Combo1->setEditText("7");
        form.FileNow->setText("out.txt");
        form.Command1->click();
    });
    QString refused;
    // AutoSolve is the command tried; while AutoSolve itself runs it is
    // refused as any other would be.
    const auto tryAutoSolve = [&] {
        const int before = boxes.count();
        trigger("mnuautosol");
        if (boxes.count() > before) refused = boxes.last().message;
    };
    if (std::string(row.start).empty()) {
        JobHooks hooks;
        JobGuard job(state(), hooks);
        tryAutoSolve();
    } else {
        DuringJob during(&w(), [&] {
            if (state().JobBusy != FlagOn) return false;
            tryAutoSolve();
            pushButton("cmdcancel");
            return true;
        });
        trigger(row.start);
    }
    EXPECT_EQ(refused.toStdString(), row.refusal);
    EXPECT_EQ(state().JobBusy, FlagOff);
}

INSTANTIATE_TEST_SUITE_P(
    Table, JobRefusalTest,
    ::testing::Values(RefusalRow{"AutoSolve", "mnuautosol", "Cancel Autosolve first"},
                      RefusalRow{"CreateOne", "mnunewpuzx", "Cancel the puzzle creation first"},
                      RefusalRow{"CreateMany", "mnucreatemany", "Cancel the puzzle creation first"},
                      RefusalRow{"Hint", "mnuhint", "Cancel the hint first"},
                      RefusalRow{"UnnamedJob", "", "Cancel the running job first"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace ketta::testing
