// The main window at other sizes than its smallest: where the board frame,
// the side panel and the status line go, how the board is fitted, what is
// remembered of the window between starts, drawing at a device pixel ratio
// of 2, and the status line's room for a hint's whole text.
#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QLabel>

#include "app/main_window.h"
#include "board/board_view.h"
#include "editor/edit_surface.h"
#include "main_window_fixture.h"
#include "print/clipboard_picture.h"
#include "settings/window_settings.h"
#include "widgets/tooltip_display.h"

namespace ketta {
namespace {

using testing::Form1Test;
using testing::PlainPuzzle;

// Distances of the controls from the client area's edges.
struct Margins {
    int panelFromRight;  // the side panel's right edge
    int panelFromFrame;  // the side panel's left edge from the frame's right
    int statusFromBottom;
    int statusFromFrame;  // the status line's top from the frame's bottom
    bool operator==(const Margins& o) const {
        return panelFromRight == o.panelFromRight && panelFromFrame == o.panelFromFrame &&
               statusFromBottom == o.statusFromBottom && statusFromFrame == o.statusFromFrame;
    }
};

void PrintTo(const Margins& m, std::ostream* out) {
    *out << "panel " << m.panelFromFrame << " from frame, " << m.panelFromRight
         << " from right; status " << m.statusFromFrame << " from frame, " << m.statusFromBottom
         << " from bottom";
}

struct SizeRow {
    const char* name;
    int width, height;  // of the window; 0 keeps the smallest size
};

class WindowSizeTest : public Form1Test, public ::testing::WithParamInterface<SizeRow> {
  protected:
    Margins margins() {
        const QRect client = w().centralWidget()->rect();
        const QRect frameAt = frame()->geometry();
        const QRect panel = child("Puzfile")->geometry();
        const QRect status = child("pb")->geometry();
        return {client.right() - panel.right(), panel.left() - frameAt.right(),
                client.bottom() - status.bottom(), status.top() - frameAt.bottom()};
    }
};

TEST_P(WindowSizeTest, BoardFitsAndControlsKeepTheirMargins) {
    const SizeRow& row = GetParam();
    startWith({PlainPuzzle(25, 25)}, 1);
    const Margins smallest = margins();
    const QSize smallestSize = w().size();
    const QSize size = row.width > 0 ? QSize(row.width, row.height) : smallestSize;
    w().resize(size);
    QCoreApplication::processEvents();
    EXPECT_EQ(w().size(), size);

    EXPECT_EQ(margins(), smallest);
    // The frame starts where it always does and takes what the window gained.
    EXPECT_EQ(frame()->pos(), QPoint(3, 29));
    EXPECT_EQ(frame()->size() - QSize(458, 458), w().size() - smallestSize);
    // The board is the fit of its frame, and the grid lies inside the frame.
    const BoardGeometry& g = w().board().geometry();
    EXPECT_EQ(w().settings().CellSize, FittedCellSize(25, 25, g.FrameWidth, g.FrameHeight));
    const double left = g.PictureLeft + g.BoardX0 - g.HalfCell;
    const double top = g.PictureTop + g.BoardY0 - g.HalfCell;
    EXPECT_GE(left, 0.0);
    EXPECT_GE(top, 0.0);
    EXPECT_LE(left + 25 * w().settings().CellSize, g.FrameWidth);
    EXPECT_LE(top + 25 * w().settings().CellSize, g.FrameHeight);
    // The picture is drawn at its new size.
    EXPECT_EQ(w().board().surface().image().size(), picture()->size());
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowSizeTest,
                         ::testing::Values(SizeRow{"Smallest", 0, 0}, SizeRow{"Large", 1100, 900},
                                           SizeRow{"Wide", 1400, 700}, SizeRow{"Tall", 800, 1000}),
                         [](const auto& row) { return std::string(row.param.name); });

using WindowLayoutTest = Form1Test;

TEST_F(WindowLayoutTest, ZoomIsKeptInProportionWhenTheWindowGrows) {
    startWith({PlainPuzzle(10, 10)}, 1);
    ASSERT_EQ(w().settings().CellSize, 572);
    pushButton("cmdzoom_1");
    ASSERT_EQ(w().settings().CellSize, 629);
    w().resize(1100, 900);
    QCoreApplication::processEvents();
    const BoardGeometry& g = w().board().geometry();
    const int fit = FittedCellSize(10, 10, g.FrameWidth, g.FrameHeight);
    ASSERT_GT(fit, 700);
    EXPECT_NEAR(w().settings().CellSize, fit * 1.1, 2.0);
    pushButton("cmdzoom_2");
    EXPECT_EQ(w().settings().CellSize, fit);
}

// A 25 x 25 board in a window maximised on a 1280 x 1024 screen (less the
// title bar and a panel) has digits of at least 12 pixels.
TEST_F(WindowLayoutTest, NumbersOfALargeBoardAreReadableInAMaximisedWindow) {
    startWith({PlainPuzzle(25, 25)}, 1);
    w().resize(1280, 960);
    QCoreApplication::processEvents();
    const SurfaceFont& font = w().board().surface().font();
    QFont shown(QString::fromStdString(font.name));
    shown.setPointSizeF(font.size);
    shown.setBold(font.bold);
    const QFontMetricsF metrics(shown);
    for (const char* digit : {"1", "3", "8"})
        EXPECT_GE(metrics.tightBoundingRect(digit).height(), 12.0) << digit;
    // The digits were about 5 pixels in the smallest window.
    EXPECT_GT(font.size, 2.5 * 254 / 50.0);
}

// Two lifetimes of the window in one folder: what the first leaves in its
// own settings file the second starts with, and ketta.cfg is not touched.
TEST_F(WindowLayoutTest, GeometryAndTimerAreKeptAcrossStarts) {
    startWith({testing::PlayPuzzle}, 1);
    const QByteArray cfg = [&] {
        QFile f(QString::fromStdString(file("ketta.cfg")));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    const QSize smallest = w().size();
    QAction* timer = w().menuAction("mnushowtimer");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isChecked());
    EXPECT_TRUE(text("PlayProgress").contains(':'));
    timer->trigger();
    EXPECT_FALSE(text("PlayProgress").contains(':'));
    w().resize(1000, 800);
    w().move(40, 30);
    QCoreApplication::processEvents();
    const QRect shown = w().geometry();
    w().close();
    window.reset();
    EXPECT_TRUE(QFile::exists(QString::fromStdString(file(WindowSettingsFileName))));

    start();
    QCoreApplication::processEvents();
    EXPECT_EQ(w().geometry(), shown);
    EXPECT_FALSE(w().menuAction("mnushowtimer")->isChecked());
    EXPECT_FALSE(text("PlayProgress").contains(':'));
    EXPECT_EQ(frame()->size(), QSize(458, 458) + (QSize(1000, 800) - smallest))
        << "the frame follows the restored size";
    w().menuAction("mnushowtimer")->trigger();
    EXPECT_TRUE(text("PlayProgress").contains(':'));
    QFile f(QString::fromStdString(file("ketta.cfg")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), cfg);
}

TEST_F(WindowLayoutTest, MaximisedStateIsKeptAcrossStarts) {
    startWith({testing::PlayPuzzle}, 1);
    w().showMaximized();
    QCoreApplication::processEvents();
    if (!w().isMaximized()) GTEST_SKIP() << "this platform does not maximise";
    w().close();
    window.reset();
    start();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w().isMaximized());
}

// Every hint's whole reason is on the status line at the smallest size, and
// the line's tip holds it too, in lines the window can show.
class StatusLineTest : public Form1Test, public ::testing::WithParamInterface<const char*> {};

TEST_P(StatusLineTest, ShowsTheWholeText) {
    startWith({testing::PlayPuzzle}, 1);
    const QString said = QString::fromUtf8(GetParam());
    w().setStatus(said);
    auto* pb = child<QLabel>("pb");
    EXPECT_EQ(pb->text(), said);
    EXPECT_TRUE(pb->wordWrap());
    EXPECT_LE(pb->heightForWidth(pb->width()), pb->height());
    const QString tip = AsTooltipCarrier(pb)->tooltipProps().TagX;
    EXPECT_EQ(tip.split('|').join(' '), said);
    for (const QString& line : tip.split('|')) {
        EXPECT_LE(pb->fontMetrics().horizontalAdvance(' ' + line + ' '), w().width())
            << line.toStdString();
    }
    EXPECT_EQ(pb->accessibleDescription(), said);
}

INSTANTIATE_TEST_SUITE_P(
    Hints, StatusLineTest,
    ::testing::Values(
        "Puzzle copied to clipboard",
        // The longest hint of puzzle 200 of the shipped collection.
        "Hint: the 4 in row 23, column 13, still needing 3, has only three neighbours left and "
        "both the 4 in row 23, column 11 and the 3 in row 23, column 15 can take only one more "
        "link, so the third gets at least one more: it is linked to the 5 in row 20, column 13 "
        "(3-3-2 1s connect)"),
    [](const auto& row) { return row.index == 0 ? std::string("Short") : std::string("Longest"); });

// On a screen of two device pixels per pixel.
class PixelRatioTest : public Form1Test {
  protected:
    void SetUp() override { setPixelRatio(2.0); }
    void TearDown() override { setPixelRatio(0.0); }

    // A picture enlarged from one of half the pixels has every 2 x 2 block
    // of one colour.
    static bool isDoubled(const QImage& image) {
        for (int y = 0; y + 1 < image.height(); y += 2)
            for (int x = 0; x + 1 < image.width(); x += 2) {
                const QRgb c = image.pixel(x, y);
                if (image.pixel(x + 1, y) != c || image.pixel(x, y + 1) != c ||
                    image.pixel(x + 1, y + 1) != c)
                    return false;
            }
        return true;
    }
};

TEST_F(PixelRatioTest, BoardImageHasTwiceThePixelsOfItsWidget) {
    startWith({testing::PlayPuzzle}, 1);
    const QImage& image = w().board().surface().image();
    EXPECT_EQ(image.size(), picture()->size() * 2);
    EXPECT_EQ(image.devicePixelRatio(), 2.0);
    EXPECT_FALSE(isDoubled(image));
    // The same after the window grows.
    w().resize(1100, 900);
    QCoreApplication::processEvents();
    EXPECT_EQ(w().board().surface().image().size(), picture()->size() * 2);
    EXPECT_FALSE(isDoubled(w().board().surface().image()));
}

TEST_F(PixelRatioTest, ToolbarPicturesHaveTwiceThePixels) {
    startWith({testing::PlayPuzzle}, 1);
    for (const char* name : {"arrows_1", "cmdverify", "cmdzoom_1"}) {
        auto* button = child<QAbstractButton>(name);
        const QImage image = button->icon().pixmap(button->iconSize(), 2.0).toImage();
        EXPECT_EQ(image.size(), button->iconSize() * 2) << name;
        EXPECT_FALSE(isDoubled(image)) << name;
    }
}

TEST_F(PixelRatioTest, EditorGridAndClipboardPictureHaveTwiceThePixels) {
    startWith({testing::PlayPuzzle}, 1);
    EditSurface surface(nullptr);
    EXPECT_EQ(surface.surface().image().size(), surface.size() * 2);

    ClipboardSeam clipboard;
    w().menuAction("mnucopyclippuz")->trigger();
    ASSERT_EQ(clipboard.images().size(), 1u);
    // 540 x 600 pixels at one device pixel per pixel.
    EXPECT_EQ(clipboard.last().size(), QSize(1080, 1200));
    EXPECT_FALSE(isDoubled(clipboard.last()));
}

}  // namespace
}  // namespace ketta
