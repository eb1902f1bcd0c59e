// The program's own tooltips on the main window: where the label comes up for
// each placement code, its size for two lines, staying put while the pointer
// moves inside the same control, and going away again.
#include "widgets/tooltip_display.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "main_window_fixture.h"
#include "widgets/labelx.h"

namespace ketta {
namespace {

class TooltipTest : public testing::Form1Test {
  protected:
    void SetUp() override { startWith(testing::FivePuzzles(), 1); }
    // Valid only once the window has been started, which SetUp does; the pointer is used without a
    // check.
    TooltipDisplay& display() { return *TooltipDisplay::of(&w()); }
    Labelx& label() { return *display().label(); }
    void hover(const QString& name, QPointF at = {3, 3}) { moveOver(child(name), at); }
    // The control's place in the client area, where the label lives.
    QRect placeOf(const QString& name) {
        // A control may sit inside a nested container, so its own position is not comparable with
        // the label's. mapTo needs the label's parent to be an ancestor of the control.
        QWidget* control = child(name);
        return QRect(control->mapTo(label().parentWidget(), QPoint(0, 0)), control->size());
    }
};

// L in the code means left of the control and T above it; without them the label goes right and
// below, so an empty code opens at the lower right.
struct PlaceRow {
    const char* control;
    const char* code;
};

void PrintTo(const PlaceRow& row, std::ostream* out) {
    *out << row.control;
}

class TooltipPlaceTest : public TooltipTest, public ::testing::WithParamInterface<PlaceRow> {};

TEST_P(TooltipPlaceTest, LabelOpensBesideTheControlByItsCode) {
    const QString name = GetParam().control;
    const QString code = GetParam().code;
    EXPECT_EQ(AsTooltipCarrier(child(name))->tooltipProps().ToolTipXY, code);
    hover(name);
    ASSERT_TRUE(label().isVisible());
    const QRect control = placeOf(name);
    // QRect::right() and bottom() give the last pixel inside, hence the + 1: a control at x 10 and
    // 20 wide has right() 29, and the label starts at 30.
    const int left = code.startsWith('L') ? control.left() - label().width() : control.right() + 1;
    const int top = code.endsWith('T') ? control.top() - label().height() : control.bottom() + 1;
    // A tip above the toolbar would be out of sight: it stays inside the window.
    EXPECT_EQ(label().pos(), QPoint(left, std::max(top, 0)));
    EXPECT_TRUE(display().timer()->isActive());
}

INSTANTIATE_TEST_SUITE_P(Codes, TooltipPlaceTest,
                         ::testing::Values(PlaceRow{"arrows_1", ""}, PlaceRow{"cmdzoom_1", "LT"},
                                           PlaceRow{"cmdverify", "RT"}, PlaceRow{"cmdnew1", "LB"}),
                         [](const auto& row) { return std::string(row.param.control); });

TEST_F(TooltipTest, ButtonShowsOurLabelNeverTheSystemTip) {
    QWidget* zoom = child("cmdzoom_1");
    // The event Qt itself sends when a tooltip is due. Delivered directly, it tests the control's
    // answer without waiting for Qt's hover delay.
    QHelpEvent request(QEvent::ToolTip, QPoint(3, 3), zoom->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(zoom, &request);
    EXPECT_FALSE(QToolTip::isVisible());
    hover("cmdzoom_1");
    EXPECT_EQ(label().text(), "Zoom in");
    // Each caption line gets a blank on both sides, while text() keeps the tip as it was given.
    EXPECT_EQ(label().captionLines(), QStringList{" Zoom in "});
    EXPECT_EQ(zoom->accessibleName(), "Zoom in");
}

TEST_F(TooltipTest, TwoLineTipIsAsWideAsItsLongerLine) {
    hover("GridSize");
    const QStringList lines = label().captionLines();
    ASSERT_EQ(lines,
              (QStringList{" Set grid size (7x7 to 25x25) ", " Rightclick to set random size "}));
    const QFontMetrics metrics(label().font());
    const int widest =
        std::max(metrics.horizontalAdvance(lines[0]), metrics.horizontalAdvance(lines[1]));
    // The padding blanks are part of the measured lines. The margins are added once for the whole
    // label, not once for each line.
    EXPECT_EQ(label().width(), widest + twipsToPixels(32));
    EXPECT_EQ(label().height(), 2 * metrics.height() + twipsToPixels(64));
}

TEST_F(TooltipTest, MovingInsideTheSameControlNeitherMovesNorRestartsIt) {
    hover("cmdundo");
    // Moves the label away and stops the timer on purpose: if the second hover placed the label
    // anew or restarted the timer, it would show at once.
    label().move(0, 0);
    display().timer()->stop();
    hover("cmdundo", {6, 8});
    EXPECT_EQ(label().pos(), QPoint(0, 0));
    EXPECT_FALSE(display().timer()->isActive());
    // Another control moves it.
    hover("cmdcancel");
    EXPECT_EQ(label().text(), "Cancel");
    EXPECT_NE(label().pos(), QPoint(0, 0));
}

TEST_F(TooltipTest, BareWindowHidesTheLabel) {
    hover("cmdload");
    ASSERT_TRUE(label().isVisible());
    moveOver(w().centralWidget(), {2, 2});
    EXPECT_FALSE(label().isVisible());
    // The text is cleared as well as hidden, so no tip of the control just left remains behind.
    EXPECT_EQ(label().text(), "");
}

// The tip is the full path of the loaded file, which depends on the test's folder and so cannot be
// a fixed text.
TEST_F(TooltipTest, FileLabelTipFollowsTheFileShown) {
    hover("Puzfile");
    EXPECT_EQ(label().text(), QString::fromStdString(file("set.txt")));
}

// The two waits bracket the interval: still visible at 1300 ms, gone by 1700. qWait keeps the
// event loop running; a plain sleep would keep the timer from firing.
TEST_F(TooltipTest, LabelGoesAwayAfterOneAndAHalfSeconds) {
    EXPECT_EQ(display().timer()->interval(), 1500);
    hover("cmdload");
    ASSERT_TRUE(label().isVisible());
    QTest::qWait(1300);
    EXPECT_TRUE(label().isVisible());
    QTest::qWait(400);
    EXPECT_FALSE(label().isVisible());
    EXPECT_FALSE(display().timer()->isActive());
}

// Works on a bare window, so the result depends on PrepareTooltips alone. In a stock control the |
// of the tip becomes a line break in the description, and only the part before it serves as a
// name. The controls are children of the window and are deleted with it.
TEST(PrepareTooltipsTest, StockControlsLoseTheirTipAndKeepItAsDescription) {
    QWidget window;
    auto* stock = new QLabel("plain", &window);
    stock->setToolTip("First|Second");
    auto* icon = new QPushButton(&window);
    icon->setToolTip("Icon only|More");
    auto* own = new Labelx("own", &window);
    own->setToolTip("Mine");
    own->move(30, 45);
    PrepareTooltips(&window);
    EXPECT_EQ(stock->toolTip(), "");
    EXPECT_EQ(stock->accessibleDescription(), "First\nSecond");
    // A caption names its control; a control without one is named by its tip.
    EXPECT_EQ(stock->accessibleName(), "");
    EXPECT_EQ(icon->accessibleName(), "Icon only");
    EXPECT_EQ(icon->toolTip(), "");
    EXPECT_EQ(own->tooltipProps().TagX, "Mine");
    // Positions are kept in twips as whole numbers; adding 0.5 before the cast rounds to the
    // nearest instead of cutting off.
    EXPECT_EQ(own->tooltipProps().Topx, static_cast<int>(pixelsToTwips(30) + 0.5));
    EXPECT_EQ(own->tooltipProps().TopY, static_cast<int>(pixelsToTwips(45) + 0.5));
    // PrepareTooltips also creates the shared label and its timer as descendants of the window,
    // where they can be found by object name.
    EXPECT_NE(window.findChild<Labelx*>("ToolTipLabel"), nullptr);
    EXPECT_NE(window.findChild<QTimer*>("ttimer"), nullptr);
}

// A label's caption and tip as a load sets them, one after the other.
struct Shown {
    const char* caption;
    const char* tip;
};

struct NamingRow {
    const char* name;
    const char* given;  // a name the program gave the control itself, or ""
    Shown first, then;
    const char* named;  // what a screen reader calls it after both
};

void PrintTo(const NamingRow& row, std::ostream* out) {
    *out << row.name;
}

class TipNamingTest : public ::testing::TestWithParam<NamingRow> {};

// A caption names its control on every change, even after a tip that was the
// same text as the caption; only a control without a caption is named by
// its tip, and a name the program gave stays.
TEST_P(TipNamingTest, CaptionNamesTheControlTheTipOnlyWithoutOne) {
    const NamingRow& row = GetParam();
    QWidget window;
    auto* label = new Labelx(&window);
    if (*row.given) label->setAccessibleName(row.given);
    PrepareTooltips(&window);
    for (const Shown& shown : {row.first, row.then}) {
        label->setText(shown.caption);
        label->setToolTip(shown.tip);
    }
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text(QAccessible::Name).toStdString(), row.named);
    EXPECT_EQ(label->accessibleDescription(), QString(row.then.tip).replace('|', '\n'));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TipNamingTest,
    ::testing::Values(
        NamingRow{"CaptionOnceEqualToTheTip",
                  "",
                  {"tempin.txt", "tempin.txt"},
                  {"week.ktv", "/home/u/week.ktv"},
                  "week.ktv"},
        NamingRow{
            "CaptionFollowsEachLoad", "", {"a.txt", "/d/a.txt"}, {"b.txt", "/d/b.txt"}, "b.txt"},
        NamingRow{"CaptionAfterNone", "", {"", "/d/a.txt"}, {"b.txt", "/d/b.txt"}, "b.txt"},
        NamingRow{
            "TipWithoutCaption", "", {"", "Zoom in"}, {"", "Zoom out|Right-click"}, "Zoom out"},
        NamingRow{
            "GivenNameStays", "Nodes colour", {"", "Zoom in"}, {"x", "Zoom out"}, "Nodes colour"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace ketta
