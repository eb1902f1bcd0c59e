// The same play with the mouse events coming through the window system, so
// the widget under the pointer gets them as it would for a person: the
// overlays lying over the nodes must let them through, a press on the frame
// beside the picture must bring its release to the frame, and a drag must
// keep the release with the picture that moved.
#include <QTest>
#include <QWindow>

#include "main_window_fixture.h"

namespace ketta {
namespace {

using testing::PlayTest;

class PlayWindowTest : public PlayTest {
  protected:
    QWindow* handle() { return w().windowHandle(); }
    // A point of the picture in the window's pixels.
    QPoint onWindow(QWidget* widget, QPointF at) { return widget->mapTo(&w(), at.toPoint()); }
    QPoint cellOnWindow(int row, int col) { return onWindow(picture(), centre(row, col)); }
    void clickAt(QPoint at, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers keys = Qt::NoModifier) {
        QTest::mouseMove(handle(), at);
        QTest::mouseClick(handle(), button, keys, at);
    }
};

TEST_F(PlayWindowTest, ClicksThroughTheRubberBandMakeLinks) {
    ASSERT_NE(handle(), nullptr);
    clickAt(cellOnWindow(2, 2));
    ASSERT_TRUE(bandShown());
    // The band now runs from A to B and lies over B's centre.
    clickAt(cellOnWindow(2, 5));
    EXPECT_EQ(userLinks(2, 2, 2, 5), 1);
    EXPECT_EQ(onLink(2, 2, 5), userColour());

    clickAt(cellOnWindow(2, 2));
    clickAt(cellOnWindow(2, 5), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(userLinks(2, 2, 2, 5), 2);
    clickAt(cellOnWindow(2, 2));
    clickAt(cellOnWindow(2, 5), Qt::RightButton);
    EXPECT_EQ(userLinks(2, 2, 2, 5), 0);
    expectNoAnchor();
    EXPECT_EQ(undoEntries(), QStringList({" 9, 12, 2", " 9, 12, 1", " 9, 12, 0"}));

    QTest::mouseClick(handle(), Qt::LeftButton, Qt::NoModifier,
                      onWindow(child("cmdundo"), QRectF(child("cmdundo")->rect()).center()));
    EXPECT_EQ(userLinks(2, 2, 2, 5), 2);
}

TEST_F(PlayWindowTest, ClickOnTheFrameBesideThePictureInvalidatesTheAnchor) {
    clickAt(cellOnWindow(2, 2));
    ASSERT_GT(picture()->x(), 6);
    clickAt(onWindow(frame(), QPointF(3, 3)));
    EXPECT_EQ(state().AnchorRow, -1);
    EXPECT_EQ(state().PointerRow, -1);
    clickAt(cellOnWindow(2, 5));
    EXPECT_EQ(userLinks(2, 2, 2, 5), 0);
    EXPECT_TRUE(undoEntries().isEmpty());
}

TEST_F(PlayWindowTest, DragCarriesThePictureAndEndsInAClick) {
    const QPoint start = picture()->pos();
    const QPoint a = cellOnWindow(2, 2);
    QTest::mouseMove(handle(), a);
    QTest::mousePress(handle(), Qt::LeftButton, Qt::NoModifier, a);
    QTest::mouseMove(handle(), a + QPoint(6, 3));
    QTest::mouseMove(handle(), a + QPoint(12, 6));
    EXPECT_EQ(picture()->pos(), start + QPoint(12, 6));
    QTest::mouseRelease(handle(), Qt::LeftButton, Qt::NoModifier, a + QPoint(12, 6));
    EXPECT_EQ(state().AnchorRow, 2);
    EXPECT_EQ(state().AnchorCol, 2);

    clickAt(cellOnWindow(5, 2));
    EXPECT_EQ(userLinks(2, 2, 5, 2), 1);
}

TEST_F(PlayWindowTest, ArrowButtonsByTheirMouseButton) {
    auto arrowAt = [&](int i) {
        QWidget* arrow = child(QString("arrows_%1").arg(i));
        return onWindow(arrow, QRectF(arrow->rect()).center());
    };
    QTest::mouseClick(handle(), Qt::LeftButton, Qt::NoModifier, arrowAt(2));
    EXPECT_EQ(state().PuzNum, 2);
    QTest::mouseClick(handle(), Qt::RightButton, Qt::NoModifier, arrowAt(0));
    EXPECT_EQ(state().PuzNum, 1);
    QTest::mouseClick(handle(), Qt::LeftButton, Qt::NoModifier, arrowAt(0));
    EXPECT_EQ(state().PuzNum, 2);
}

}  // namespace
}  // namespace ketta
