/*
 * Drives a whole BoardView on a parent window and checks its widgets, its retained image and the
 * mouse events it reports. The view works on the fixture's own state and settings, so a test
 * changes those and then calls a redraw, zoom or fit to make the change show. Fitting and zooming
 * update the geometry as well as the image, while RedrawBoard is enough for colours, links and
 * numbers. Expected positions come from the current geometry in twips and are turned into pixels
 * only when the image is read. The marker and the rubber band are separate child widgets, not part
 * of that image.
 */
#include "board/board_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "board_test_support.h"
#include "widgets/twips.h"

namespace ketta {
namespace {

using namespace ketta::testing;

QColor pixelAt(BoardView& view, double xTwips, double yTwips) {
    const QImage& image = view.surface().image();
    return image.pixelColor(twipsToPixels(xTwips), twipsToPixels(yTwips));
}

// A 7 x 7 puzzle on a window, laid out as a reader would.
class BoardViewTest : public ::testing::Test {
  protected:
    // The starting size of 250 does not last: FitBoardToPuzzle replaces it before each test body
    // runs.
    BoardViewTest()
        : state(MakeState(7, 7, {{1, 1, 2}, {1, 5, 3}, {4, 1, 1}, {4, 5, 2}})),
          settings(MakeSettings(250)),
          view(state, settings, &window) {
        view.FitBoardToPuzzle();
    }
    int cell(int r, int c) const { return state.CellNum(r, c); }
    // Read from the geometry at each call, so the result follows a zoom or a new fit.
    double cx(int r, int c) const { return view.geometry().CellX[cell(r, c)]; }
    double cy(int r, int c) const { return view.geometry().CellY[cell(r, c)]; }

    // Declaration order matters: the view is built last, from the window, state and settings, and
    // is destroyed first, while they still exist.
    QWidget window;
    PuzzleState state;
    Settings settings;
    BoardView view;
};

TEST_F(BoardViewTest, ControlsCarryTheirNamesAndStartHidden) {
    auto* frame = window.findChild<QWidget*>("Picture5");
    auto* picture = window.findChild<QWidget*>("Picture1");
    auto* marker = window.findChild<QWidget*>("Shape1");
    auto* band = window.findChild<QWidget*>("Line1");
    auto* timer = window.findChild<QTimer*>("Timer1");
    // A null here would crash the checks that follow, so the test stops at once.
    ASSERT_TRUE(frame && picture && marker && band && timer);
    EXPECT_EQ(picture->parentWidget(), frame);
    EXPECT_EQ(marker->parentWidget(), picture);
    EXPECT_EQ(band->parentWidget(), picture);
    // 458 pixels at 15 twips each make the 6870-twip frame that the fit works with.
    EXPECT_EQ(frame->size(), QSize(458, 458));
    // No test here shows the window, so isVisible() would tell nothing; isHidden() reads the
    // widget's own state.
    EXPECT_TRUE(marker->isHidden());
    EXPECT_TRUE(band->isHidden());
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_TRUE(timer->isSingleShot());
}

TEST_F(BoardViewTest, LayoutSizesAndPlacesThePictureAndTheMarker) {
    // 7 x 7: 700 twips a cell, a 5635-twip picture at 617.5.
    EXPECT_EQ(settings.CellSize, 700);
    // The fit is remembered unclamped, although the layout limits CellSize to 700.
    EXPECT_EQ(settings.FitCellSize, 763);
    // 5635 / 15 = 375.7 rounds to 376 pixels, and 617.5 / 15 = 41.2 rounds to 41.
    EXPECT_EQ(view.picture()->size(), QSize(376, 376));
    EXPECT_EQ(view.picture()->pos(), QPoint(41, 41));
    EXPECT_EQ(view.picture()->marker()->side(), 700);
    EXPECT_EQ(view.surface().penWidth(), 3);
    EXPECT_DOUBLE_EQ(view.surface().font().size, 14);

    state = MakeState(25, 25);
    view.FitBoardToPuzzle();
    EXPECT_EQ(settings.CellSize, 254);
    EXPECT_EQ(view.picture()->size(), QSize(487, 487));
    // The picture outgrows the frame, so its position is negative: -216.25 / 15 = -14.4 rounds to
    // -14. left() still holds the unrounded twips.
    EXPECT_EQ(view.picture()->pos(), QPoint(-14, -14));
    EXPECT_DOUBLE_EQ(view.picture()->left(), -216.25);
}

TEST_F(BoardViewTest, RetainedImageShowsNodesLinksAndBackground) {
    settings.NodeShape = 0;
    state.UserLinks.set(cell(1, 1), cell(1, 5), 1);
    view.RedrawBoard(ShowPlayerLinks);
    const int half = view.geometry().HalfCell;
    // Inside the node square but clear of its number.
    EXPECT_EQ(pixelAt(view, cx(4, 5) + 0.6 * half, cy(4, 5) + 0.6 * half), toQColor(TestNodeFill));
    // Cell (1, 3) is empty and midway between the linked nodes, so only the link can colour its
    // centre.
    EXPECT_EQ(pixelAt(view, cx(1, 3), cy(1, 3)), toQColor(TestUserLink));
    EXPECT_EQ(pixelAt(view, cx(6, 3) + 0.3 * half, cy(6, 3) + 0.3 * half), toQColor(TestBack));
    // Half a cell from the centre is the cell's border, where the grid line runs; the offset in y
    // keeps the point away from the row's centre line.
    EXPECT_EQ(pixelAt(view, cx(6, 3) - half, cy(6, 3) + 0.3 * half), toQColor(TestGrid));

    settings.NodeShape = 1;
    view.RedrawBoard(ShowPlayerLinks);
    // The earlier point, 0.6 of HalfCell both ways, is about 0.85 of it from the centre. This one
    // stays in the node's row, only 0.6 away.
    EXPECT_EQ(pixelAt(view, cx(4, 5) + 0.6 * half, cy(4, 5)), toQColor(TestNodeFill));
}

TEST_F(BoardViewTest, NumbersAreCentredOnTheNodes) {
    state.NumGrid(4, 4) = 8;
    settings.NodeShape = 0;
    view.RedrawBoard(ShowPlayerLinks);
    const QImage& image = view.surface().image();
    // The bounding box of the number's pixels lies around the cell centre.
    QRect ink;
    const QRect cellRect(twipsToPixels(cx(4, 4) - 350), twipsToPixels(cy(4, 4) - 350),
                         twipsToPixels(700), twipsToPixels(700));
    // QRect's bottom() and right() are the last pixels inside, hence <=. Uniting with the null
    // starting rectangle yields the other one, so ink starts at the first bright pixel found.
    for (int py = cellRect.top(); py <= cellRect.bottom(); ++py)
        for (int px = cellRect.left(); px <= cellRect.right(); ++px)
            if (image.pixelColor(px, py).lightness() > 200) ink |= QRect(px, py, 1, 1);
    ASSERT_FALSE(ink.isEmpty());
    // Kept unrounded, while QRect::center() returns whole pixels; the tolerances below absorb that
    // difference too.
    const double centreX = cx(4, 4) / 15.0, centreY = cy(4, 4) / 15.0;
    EXPECT_NEAR(ink.center().x(), centreX, 2.0);
    EXPECT_NEAR(ink.center().y(), centreY, 2.5);
}

TEST_F(BoardViewTest, ViewSolutionShowsTheStoredLinksWhileHeldAndKeepsShowLines) {
    settings.ShowLines = 0;
    state.SolLinks = {{cell(1, 1), cell(1, 5), KindSingle}, {cell(1, 1), cell(4, 1), KindDouble}};
    // A double link is drawn beside the centre line, so it is probed DoubleGap away from it: 700 /
    // 6 rounds to 117 twips.
    const double gap = view.geometry().DoubleGap;
    view.RedrawBoard(ShowPlayerLinks);
    EXPECT_EQ(pixelAt(view, cx(1, 3), cy(1, 3)), toQColor(TestBack));

    view.viewSolutionPressed();
    // Holding the button must show the links without switching ShowLines on, or they would stay
    // after the release.
    EXPECT_EQ(settings.ShowLines, 0);
    EXPECT_EQ(pixelAt(view, cx(1, 3), cy(1, 3)), toQColor(TestGuide));
    EXPECT_EQ(pixelAt(view, cx(2, 1) + gap, cy(2, 1) + 40), toQColor(TestGuide));

    view.viewSolutionReleased();
    EXPECT_EQ(pixelAt(view, cx(1, 3), cy(1, 3)), toQColor(TestBack));
    EXPECT_EQ(pixelAt(view, cx(2, 1) + gap, cy(2, 1) + 40), toQColor(TestBack));
}

TEST_F(BoardViewTest, ZoomLaysOutAgainAndKeepsThePlayersLinks) {
    state.UserLinks.set(cell(4, 1), cell(4, 5), 2);
    // No redraw is requested after setting the link, so zoomOut() itself has to draw it at the new
    // size: 700 * 0.9 = 630.
    view.zoomOut();
    EXPECT_EQ(settings.CellSize, 630);
    EXPECT_EQ(view.picture()->marker()->side(), 630);
    EXPECT_EQ(view.picture()->size().width(), twipsToPixels(630 * 7 * 1.15));
    EXPECT_EQ(pixelAt(view, cx(4, 3), cy(4, 3)), toQColor(TestUserLink));
    view.resetZoom();
    // Reset starts from the remembered 763, which the layout clamps to 700 again.
    EXPECT_EQ(settings.CellSize, 700);
}

TEST_F(BoardViewTest, SchemeBackgroundIsTakenAtEachRedraw) {
    settings.SchemeColors[2] = 0x00102030;
    view.RedrawBoard(ShowPlayerLinks);
    // One scheme entry colours both the frame and the picture, so both are checked.
    EXPECT_EQ(view.frame()->background(), 0x00102030u);
    EXPECT_EQ(pixelAt(view, cx(6, 3) + 100, cy(6, 3) + 100), toQColor(0x00102030));
}

// Runs the event loop so that timers can fire while the test waits. It returns silently at the
// limit, so the caller must test the condition again.
void waitUntil(const std::function<bool()>& done, int limitMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

TEST_F(BoardViewTest, MarkerPointsAtTheCellForOneSecondThroughARedraw) {
    MarkerShape* marker = view.picture()->marker();
    view.showMarker(cell(4, 5));
    // Asks whether the marker would show if the picture did, which works although the window is
    // never shown.
    EXPECT_TRUE(marker->isVisibleTo(view.picture()));
    // The marker's corner is half of the 700-twip cell from the centre.
    EXPECT_EQ(marker->left(), cx(4, 5) - 350);
    EXPECT_EQ(marker->top(), cy(4, 5) - 350);
    EXPECT_TRUE(view.picture()->markerTimer()->isActive());

    view.RedrawBoard(ShowPlayerLinks);  // a clear leaves the marker alone
    EXPECT_TRUE(marker->isVisibleTo(view.picture()));

    QElapsedTimer clock;
    clock.start();
    waitUntil([&] { return marker->isHidden(); }, 3000);
    EXPECT_TRUE(marker->isHidden());
    // The clock starts after the marker's timer, so a correct run can measure slightly less than
    // 1000 ms.
    EXPECT_GE(clock.elapsed(), 900);
    EXPECT_FALSE(view.picture()->markerTimer()->isActive());
}

// Collects the signals of one test: their names in order of arrival, and the data of the latest
// mouse event.
struct Seen {
    std::vector<std::string> order;
    BoardMouseEvent last;
};

// Delivers the event synchronously, so connected handlers have run when this returns. buttons is
// the set held after the event: it includes the button on a press and leaves it out on a release,
// and a move has no button of its own.
void send(QWidget* w, QEvent::Type type, QPointF pos, Qt::MouseButton button,
          Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
    QMouseEvent e(type, pos, w->mapTo(w->window(), pos), w->mapToGlobal(pos), button, buttons,
                  mods);
    QApplication::sendEvent(w, &e);
}

TEST_F(BoardViewTest, PictureReportsMouseEventsInTwipsAndClicksAfterLeftReleases) {
    Seen seen;
    BoardPicture* picture = view.picture();
    QObject::connect(picture, &BoardPicture::mousePressed, [&](const BoardMouseEvent& e) {
        seen.order.push_back("press");
        seen.last = e;
    });
    QObject::connect(picture, &BoardPicture::mouseMoved, [&](const BoardMouseEvent& e) {
        seen.order.push_back("move");
        seen.last = e;
    });
    QObject::connect(picture, &BoardPicture::mouseReleased, [&](const BoardMouseEvent& e) {
        seen.order.push_back("release");
        seen.last = e;
    });
    QObject::connect(picture, &BoardPicture::clicked, [&] { seen.order.push_back("click"); });

    send(picture, QEvent::MouseButtonPress, {10, 20}, Qt::LeftButton, Qt::LeftButton,
         Qt::ShiftModifier);
    EXPECT_EQ(seen.last.x, 150);
    EXPECT_EQ(seen.last.y, 300);
    // The frame position adds the picture's offset in whole pixels, 41 * 15 = 615, not its exact
    // 617.5 twips.
    EXPECT_EQ(seen.last.frameX, 150 + 41 * 15);
    EXPECT_EQ(seen.last.button, Qt::LeftButton);
    EXPECT_EQ(seen.last.modifiers, Qt::ShiftModifier);
    send(picture, QEvent::MouseMove, {12, 20}, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(seen.last.buttons, Qt::LeftButton);
    send(picture, QEvent::MouseButtonRelease, {12, 21}, Qt::LeftButton, Qt::NoButton,
         Qt::NoModifier);
    EXPECT_EQ(seen.last.x, 180);
    EXPECT_EQ(seen.last.y, 315);
    send(picture, QEvent::MouseButtonPress, {30, 30}, Qt::RightButton, Qt::RightButton,
         Qt::NoModifier);
    send(picture, QEvent::MouseButtonRelease, {30, 30}, Qt::RightButton, Qt::NoButton,
         Qt::NoModifier);
    EXPECT_EQ(seen.last.button, Qt::RightButton);
    // The click comes after the left release, and the right button's press and release bring none.
    EXPECT_EQ(seen.order,
              (std::vector<std::string>{"press", "move", "release", "click", "press", "release"}));
}

TEST_F(BoardViewTest, FrameReportsReleasesOutsideThePicture) {
    BoardMouseEvent got;
    int count = 0;
    QObject::connect(view.frame(), &BoardFrame::mouseReleased, [&](const BoardMouseEvent& e) {
        got = e;
        ++count;
    });
    // Pixel (5, 6) is left of and above the picture, which starts at 41, so the frame itself
    // receives the release.
    send(view.frame(), QEvent::MouseButtonRelease, {5, 6}, Qt::LeftButton, Qt::NoButton,
         Qt::NoModifier);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(got.frameX, 75);
    EXPECT_EQ(got.frameY, 90);
}

TEST_F(BoardViewTest, RubberBandKeepsItsEndsInTwips) {
    RubberBand* band = view.picture()->rubberBand();
    // A line of zero length starts the band; setEnd then moves the second end and leaves the first
    // in place.
    band->setLine(cx(1, 1), cy(1, 1), cx(1, 1), cy(1, 1));
    band->setEnd(2000, 1500);
    EXPECT_EQ(band->x1(), cx(1, 1));
    // Stored as given: going through pixels would give 133 * 15 = 1995.
    EXPECT_EQ(band->x2(), 2000);
    EXPECT_EQ(band->y2(), 1500);
    EXPECT_EQ(band->geometry().left(), twipsToPixels(cx(1, 1)));
    // right() is the last column inside the widget, so both end pixels belong to the band.
    EXPECT_EQ(band->geometry().right(), twipsToPixels(2000));
}

TEST_F(BoardViewTest, NewEmptyGridLaysOutTheCreatorsSize) {
    state.PuzRows = 9;
    state.PuzCols = 15;
    view.NewEmptyGrid();
    EXPECT_EQ(settings.CellSize, 404);
    // Still the fit of the 7 x 7 puzzle, because an empty grid changes CellSize alone.
    EXPECT_EQ(settings.FitCellSize, 763);
    EXPECT_EQ(state.NumGrid(1, 1), 0);
    // 6969 / 15 = 464.6 and 4181.4 / 15 = 278.8, each rounded to the nearest pixel.
    EXPECT_EQ(view.picture()->size(), QSize(465, 279));
}

}  // namespace
}  // namespace ketta
