// The program's own controls: the button reporting any mouse button's
// release, the keyboard pressing it, and the text box's Escape.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>

#include "widgets/box_control.h"
#include "widgets/framex.h"
#include "widgets/labelx.h"
#include "widgets/msgbox/msgbox.h"
#include "widgets/msgbox/msgbox_seam.h"
#include "widgets/textx.h"

namespace ketta {
namespace {

// The position is in the target's own coordinates. The held buttons are those still down after the
// event, so a release of the only button passes NoButton. The event is handled before this
// returns, and callers can check its effect at once.
void sendMouse(QWidget* target, QEvent::Type type, QPointF at, Qt::MouseButton button,
               Qt::MouseButtons held) {
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Sends the key down and up as a pair, straight to the widget, so it needs neither focus nor a
// visible window.
void key(QWidget* target, Qt::Key code) {
    QKeyEvent down(QEvent::KeyPress, code, Qt::NoModifier);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, code, Qt::NoModifier);
    QApplication::sendEvent(target, &up);
}

class BoxControlButtonTest : public ::testing::TestWithParam<Qt::MouseButton> {};

TEST_P(BoxControlButtonTest, ReleaseOfAnyButtonIsReported) {
    BoxControl button("Go", nullptr);
    button.resize(80, 30);
    QSignalSpy released(&button, &BoxControl::releasedWith);
    QSignalSpy up(&button, &BoxControl::MouseUp);
    sendMouse(&button, QEvent::MouseButtonPress, {10, 10}, GetParam(), GetParam());
    EXPECT_TRUE(button.showsPressed());
    sendMouse(&button, QEvent::MouseButtonRelease, {10, 10}, GetParam(), Qt::NoButton);
    EXPECT_FALSE(button.showsPressed());
    // Buttons are reported as 1 for left, 2 for right and 4 for middle, the same code in both
    // signals.
    const int code = GetParam() == Qt::LeftButton ? 1 : GetParam() == Qt::RightButton ? 2 : 4;
    ASSERT_EQ(released.count(), 1);
    EXPECT_EQ(released.at(0).at(0).toInt(), code);
    ASSERT_EQ(up.count(), 1);
    EXPECT_EQ(up.at(0).at(0).toInt(), code);
    // Both coordinates of the release are 10 pixels, so the position arrives as 10 * 15 = 150.
    EXPECT_EQ(up.at(0).at(2).toInt(), 150);  // twips at 15 per pixel
}

INSTANTIATE_TEST_SUITE_P(Buttons, BoxControlButtonTest,
                         ::testing::Values(Qt::LeftButton, Qt::RightButton, Qt::MiddleButton),
                         [](const auto& row) {
                             // Test names may hold only letters, digits and underscores, so the
                             // button is turned into a word.
                             return std::string(row.param == Qt::LeftButton    ? "Left"
                                                : row.param == Qt::RightButton ? "Right"
                                                                               : "Middle");
                         });

TEST(BoxControlTest, ReleaseOutsideIsLiftedButNotAPress) {
    BoxControl button("Go", nullptr);
    // The size matters: with a width of 80, the release at x = 200 falls outside the button.
    button.resize(80, 30);
    QSignalSpy released(&button, &BoxControl::releasedWith);
    QSignalSpy lifted(&button, &BoxControl::lifted);
    sendMouse(&button, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    sendMouse(&button, QEvent::MouseButtonRelease, {200, 10}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(released.count(), 0);
    // A listener that must know when the button comes up again has to use lifted, because
    // releasedWith stays silent for a release outside.
    EXPECT_EQ(lifted.count(), 1);
}

TEST(BoxControlTest, SpaceActsAsALeftRelease) {
    BoxControl button("Go", nullptr);
    QSignalSpy released(&button, &BoxControl::releasedWith);
    key(&button, Qt::Key_Space);
    ASSERT_EQ(released.count(), 1);
    EXPECT_EQ(released.at(0).at(0).toInt(), 1);
    // The key above was sent directly, past the focus rules, so this checks separately that the
    // button can take the keyboard focus by Tab and by click.
    EXPECT_EQ(button.focusPolicy(), Qt::StrongFocus);
}

TEST(BoxControlTest, ColoursAreThePalettesButtonColours) {
    BoxControl button("Go", nullptr);
    button.setBackColor(Rgb(10, 20, 30));
    EXPECT_EQ(button.palette().color(QPalette::Button), QColor(10, 20, 30));
    QPalette stock = button.palette();
    stock.setColor(QPalette::Button, QColor(1, 2, 3));
    // The other direction: BackColor must report a colour that arrived through the palette, not
    // just the last one given to setBackColor.
    button.setPalette(stock);
    EXPECT_EQ(button.BackColor(), Rgb(1, 2, 3));
}

// Escape on a filled box keeps the text and empties it; Escape on an empty box puts the kept text
// back.
TEST(TextxTest, EscapeEmptiesThenBringsTheTextBack) {
    Textx box;
    box.setText("12x12");
    key(&box, Qt::Key_Escape);
    EXPECT_EQ(box.text(), "");
    key(&box, Qt::Key_Escape);
    EXPECT_EQ(box.text(), "12x12");
    // A new text typed over the empty box is what the next Escape keeps.
    key(&box, Qt::Key_Escape);
    // Replaces the kept "12x12": the next Escape keeps "9x9" and the one after it brings that
    // back.
    box.setText("9x9");
    key(&box, Qt::Key_Escape);
    key(&box, Qt::Key_Escape);
    EXPECT_EQ(box.text(), "9x9");
}

TEST(LabelxTest, AutoSizeFitsTheCaptionLines) {
    Labelx label;
    label.setAutoSize(true);
    // Each "|" starts a new line, and every line gets a blank on both sides. The width follows the
    // widest line, here the middle one, and the height counts all three.
    label.setCaption("a|longer line|b");
    const QFontMetrics metrics(label.font());
    EXPECT_EQ(label.captionLines(), (QStringList{" a ", " longer line ", " b "}));
    EXPECT_EQ(label.width(), metrics.horizontalAdvance(" longer line ") + 2);
    EXPECT_EQ(label.height(), 3 * metrics.height() + 4);
}

// The captions' 8 points and the message box's 9 follow the desktop's font:
// none changes at Qt's default 9 points, all grow and shrink with it.
struct DesktopFontRow {
    double desktop;  // points
    double caption;  // points of a widget of the set and of a frame title
    double message;  // points of the message box's text
};

// The font is changed in the constructor, before the test body builds any widget. It belongs to
// the whole application, so the destructor puts the old one back, even after a failed check, or
// later tests would measure with the wrong size.
class DesktopFontTest : public ::testing::TestWithParam<DesktopFontRow> {
  protected:
    DesktopFontTest() : kept_(QApplication::font()) {
        QFont desktop = kept_;
        desktop.setPointSizeF(GetParam().desktop);
        QApplication::setFont(desktop);
    }
    ~DesktopFontTest() override { QApplication::setFont(kept_); }

  private:
    QFont kept_;
};

TEST_P(DesktopFontTest, CaptionsScaleWithTheDesktopFont) {
    BoxControl button("Apply", nullptr);
    Labelx label("Grid size", nullptr);
    Textx box;
    FrameX frame("Colours", nullptr);
    for (QWidget* widget : std::initializer_list<QWidget*>{&button, &label, &box, &frame})
        EXPECT_NEAR(widget->font().pointSizeF(), GetParam().caption, 0.01)
            << widget->metaObject()->className();
    // The seam must exist before MsgboxA is called: its function receives the form, checks the
    // fonts and gives the answer in place of a user's click.
    MsgboxSeam seam([](MsgForm& form) {
        EXPECT_NEAR(form.label()->font().pointSizeF(), GetParam().message, 0.01);
        // Button text stays one full point below the message at each size, so at 12 points it is
        // 11 and not the 10.67 of the captions.
        EXPECT_NEAR(form.button(0)->font().pointSizeF(), GetParam().message - 1, 0.01);
        return MsgOk;
    });
    MsgboxA("All Done!", "vbhappy+vbok");
}

// Captions are 8/9 of the desktop size: 12 * 8 / 9 = 32 / 3, and 6.75 * 8 / 9 = 6. The message
// text equals the desktop size.
INSTANTIATE_TEST_SUITE_P(Sizes, DesktopFontTest,
                         ::testing::Values(DesktopFontRow{9, 8, 9},
                                           DesktopFontRow{12, 32.0 / 3, 12},
                                           DesktopFontRow{6.75, 6, 6.75}),
                         [](const auto& row) {
                             // Multiplied by 100 because a test name cannot hold a decimal point:
                             // 6.75 becomes Desktop675.
                             return "Desktop" +
                                    std::to_string(static_cast<int>(row.param.desktop * 100));
                         });

}  // namespace
}  // namespace ketta
