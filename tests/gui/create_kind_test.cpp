// Which puzzles the create commands make, chosen in the Create menu as in
// the create dialog's list: the two show one choice, the window's settings
// file keeps it from the moment it is made, Single Puzzle and the toolbar's
// button follow it, and the status line then names what was made.
#include <QAction>
#include <QComboBox>
#include <QSettings>
#include <QTest>
#include <atomic>
#include <chrono>
#include <thread>

#include "app/create_dialog.h"
#include "app/grade_show.h"
#include "config/settings.h"
#include "file_test_support.h"
#include "generator/grade.h"
#include "settings/window_settings.h"
#include "widgets/box_control.h"
#include "widgets/msgbox/msgbox_seam.h"
#include "widgets/qt_text.h"
#include "widgets/textx.h"

namespace ketta::testing {
namespace {

// The entry of the kinds for puzzles with one solution of the level given
// (None: of any grade).
int kindOf(GradeLevel level) {
    Settings settings;
    settings.CreateUnique = true;
    settings.CreateGrade = static_cast<int>(level);
    return CreateKindIndex(settings);
}

class CreateKindTest : public WorkFolderTest {
  protected:
    void SetUp() override { startAndSeed(); }
    void startAndSeed() {
        window.reset();
        startWith(FivePuzzles(), 3);
        w().random().reseed(1);
    }

    QAction* kind(int index) { return w().menuAction(QString("mnucreatekind_%1").arg(index)); }
    // The entries of the menu that are checked.
    std::vector<int> checked() {
        std::vector<int> on;
        for (int i = 0; i < CreateKindTexts().size(); ++i)
            if (kind(i)->isChecked()) on.push_back(i);
        return on;
    }
    QString kept() {
        const QSettings ini(qs(file(WindowSettingsFileName)), QSettings::IniFormat);
        return ini.value("create/puzzles").toString();
    }
    // The status line once the new puzzle's solutions are counted.
    QString settledStatus() {
        EXPECT_TRUE(QTest::qWaitFor([this] { return w().gradeShow().known(); }, 30000));
        return status();
    }
};

TEST_F(CreateKindTest, MenuAndDialogShowOneChoiceKeptInTheWindowSettings) {
    EXPECT_EQ(checked(), std::vector<int>{0});  // any puzzle, as before
    const int medium = kindOf(GradeLevel::Medium);
    kind(medium)->trigger();
    EXPECT_EQ(checked(), std::vector<int>{medium});
    EXPECT_TRUE(w().settings().CreateUnique);
    EXPECT_EQ(w().settings().CreateGrade, static_cast<int>(GradeLevel::Medium));
    EXPECT_EQ(kept(), QString("unique ") + GradeName(GradeLevel::Medium));

    // The dialog opens on the menu's choice, and a run it makes with another
    // choice moves the menu's check.
    const int anyGrade = kindOf(GradeLevel::None);
    Form3Seam dialog([&](Form3& form) {
        EXPECT_EQ(form.CreateKind->currentIndex(), medium);
        form.CreateKind->setCurrentIndex(anyGrade);
        form.Text1->setText("1");
        form.Combo2->setEditText("7");
        form.Combo1->setEditText("7");
        form.FileNow->setText(qs(file("one.txt")));
        form.Command1->click();
    });
    trigger("mnucreatemany");
    ASSERT_EQ(dialog.count(), 1);
    EXPECT_EQ(checked(), std::vector<int>{anyGrade});
    EXPECT_EQ(kept(), "unique");

    // Closed by its close box, so ketta.cfg is not saved: the choice is
    // there at the next start all the same.
    startAndSeed();
    EXPECT_EQ(checked(), std::vector<int>{anyGrade});
    EXPECT_TRUE(w().settings().CreateUnique);
    EXPECT_EQ(w().settings().CreateGrade, 0);
}

struct KeptRow {
    const char* name;
    const char* ini;      // create/puzzles, nullptr for none
    const char* cfgLine;  // the fourth line of ketta.cfg
    bool unique;
    GradeLevel grade;
};

void PrintTo(const KeptRow& row, std::ostream* out) {
    *out << row.name;
}

class CreateKindKeptTest : public WorkFolderTest, public ::testing::WithParamInterface<KeptRow> {};

// What the settings file holds wins over the last saved configuration; what
// it cannot read leaves the configuration's choice.
TEST_P(CreateKindKeptTest, StartsWithTheChoiceKept) {
    const KeptRow& row = GetParam();
    writePuzzles("set.txt", FivePuzzles());
    writeFile(file("ketta.cfg"),
              "xp.col\r\n 1  0  250  12  1315860  16777215  128  12632256  1  0 "
              "\r\n" +
                  file("set.txt") + "\r\n" + row.cfgLine + "\r\n");
    if (row.ini != nullptr) {
        QSettings ini(qs(file(WindowSettingsFileName)), QSettings::IniFormat);
        ini.setValue("create/puzzles", row.ini);
    }
    start();
    EXPECT_EQ(w().settings().CreateUnique, row.unique);
    EXPECT_EQ(w().settings().CreateGrade, static_cast<int>(row.grade));
    const int index = CreateKindIndex(w().settings());
    EXPECT_TRUE(w().menuAction(QString("mnucreatekind_%1").arg(index))->isChecked());
}

const std::string HardLine = std::string("create unique ") + GradeName(GradeLevel::Hard);
const std::string EasyText = std::string("unique ") + GradeName(GradeLevel::Easy);

INSTANTIATE_TEST_SUITE_P(
    Table, CreateKindKeptTest,
    ::testing::Values(KeptRow{"NoneKept", nullptr, HardLine.c_str(), true, GradeLevel::Hard},
                      KeptRow{"Any", "any", HardLine.c_str(), false, GradeLevel::None},
                      KeptRow{"AnyGrade", "unique", "", true, GradeLevel::None},
                      KeptRow{"OneGrade", EasyText.c_str(), HardLine.c_str(), true,
                              GradeLevel::Easy},
                      KeptRow{"Junk", "often", HardLine.c_str(), true, GradeLevel::Hard},
                      KeptRow{"UnknownGrade", "unique tricky", "", false, GradeLevel::None}),
    [](const auto& row) { return std::string(row.param.name); });

class CreateOneKindTest : public CreateKindTest, public ::testing::WithParamInterface<int> {
  protected:
    // The puzzle on the board is of the kind checked, and the status line
    // names it as the grade label does.
    void expectMadeAsChecked() {
        ASSERT_EQ(state().PuzRows * 100 + state().PuzCols, 809);
        const QString said = settledStatus();
        const GradeAnswer made = w().gradeShow().answer();
        ASSERT_TRUE(made.decided);
        const Settings& settings = w().settings();
        if (!settings.CreateUnique) {
            EXPECT_EQ(said, "Puzzle created: " +
                                text("PuzGrade").replace(QString::fromUtf8(" · "), ", "));
            return;
        }
        EXPECT_EQ(made.solutions, 1);
        const GradeLevel level =
            settings.CreateGrade != 0 ? static_cast<GradeLevel>(settings.CreateGrade) : made.level;
        EXPECT_EQ(made.level, level);
        EXPECT_EQ(said, QString("Puzzle created: one solution, ") + GradeName(level));
    }
};

// Single Puzzle and the toolbar's button both make what the menu has checked.
TEST_P(CreateOneKindTest, SinglePuzzleAndTheToolbarButtonMakeTheCheckedKind) {
    kind(GetParam())->trigger();
    child<QLineEdit>("GridSize")->setText("8x9");
    pushButton("cmdnew1");
    expectMadeAsChecked();
    w().menuAction("mnunewpuzx")->trigger();
    expectMadeAsChecked();
}

// Named for the menu item: "One solution, joining" becomes OneSolutionJoining.
INSTANTIATE_TEST_SUITE_P(Table, CreateOneKindTest,
                         ::testing::Range(0, static_cast<int>(CreateKindTexts().size())),
                         [](const auto& index) {
                             std::string name;
                             bool upper = true;
                             for (const QChar ch : CreateKindTexts().at(index.param)) {
                                 if (!ch.isLetterOrNumber()) {
                                     upper = true;
                                     continue;
                                 }
                                 name += upper ? ch.toUpper().toLatin1() : ch.toLatin1();
                                 upper = false;
                             }
                             return name;
                         });

// Something said while the count runs is not overwritten by its answer.
TEST_F(CreateKindTest, ALaterStatusStays) {
    std::atomic<bool> go{false};
    w().gradeShow().setWorkerGate([&go] {
        while (!go) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    child<QLineEdit>("GridSize")->setText("7");
    w().menuAction("mnunewpuzx")->trigger();
    EXPECT_EQ(status(), "Puzzle created");
    w().setStatus("Solved");
    go = true;
    EXPECT_EQ(settledStatus(), "Solved");
}

}  // namespace
}  // namespace ketta::testing
