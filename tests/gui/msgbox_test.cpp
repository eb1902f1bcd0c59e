/*
 * Runs message boxes in three ways: shown for real and answered by synthetic events, prepared for
 * layout checks without being shown, and answered from a script. showBox queues an action, then
 * blocks in MsgboxA until that action or a guard timer closes the shared form. While a MsgboxSeam
 * is alive it takes the calls instead, and no box has to be closed. The box colours outlive a
 * test, so the test that changes them resets them.
 */
#include "widgets/msgbox/msgbox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <functional>

#include "param_name.h"
#include "widgets/msgbox/msgbox_seam.h"
#include "widgets/twips.h"

namespace ketta {
namespace {

// Shows the real box modally and lets act work on it once it is up. A guard
// closes a box that act left open, so a broken test fails instead of hanging.
int showBox(const QString& message, const QString& style, std::function<void(MsgForm&)> act) {
    bool acted = false;
    // A zero timer fires once an event loop runs, which happens inside the modal MsgboxA call
    // below, when the form is up. The captured locals are still alive then because this function
    // is blocked.
    QTimer::singleShot(0, [&] {
        acted = true;
        act(SharedMsgForm());
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { SharedMsgForm().close(); });
    guard.start(5000);
    const int code = MsgboxA(message, style);
    EXPECT_TRUE(acted);
    // A single-shot timer turns inactive when it fires, so still being active proves that the
    // guard did not close the box.
    EXPECT_TRUE(guard.isActive()) << "the box had to be closed by the guard";
    return code;
}

// Delivers press and release straight to the widget, without the event queue, so the effect is
// complete when this returns. A key may move the focus, which is why callers ask for focusWidget()
// again before the next one.
void key(QWidget* target, int key) {
    ASSERT_NE(target, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

void mouse(QWidget* target, Qt::MouseButton button) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    const QPointF global = target->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, button, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

TEST(MsgboxTest, EnterAnswersWithTheFirstButton) {
    EXPECT_EQ(showBox("Exit?", "vbYesNo+vbexit",
                      [](MsgForm& f) { key(f.focusWidget(), Qt::Key_Return); }),
              6);
    EXPECT_EQ(
        showBox("Go on?", "vbokcancel", [](MsgForm& f) { key(f.focusWidget(), Qt::Key_Enter); }),
        1);
}

TEST(MsgboxTest, ArrowsMoveTheFocusAndOtherKeysDoNothing) {
    const int code = showBox("Save?", "vbyesnocancel", [](MsgForm& f) {
        EXPECT_EQ(f.focusWidget(), f.button(0));
        // Space would press an ordinary Qt button; here it must leave the box open, like a letter
        // key.
        key(f.focusWidget(), Qt::Key_Space);
        key(f.focusWidget(), Qt::Key_A);
        EXPECT_TRUE(f.isVisible());
        key(f.focusWidget(), Qt::Key_Right);
        key(f.focusWidget(), Qt::Key_Down);
        EXPECT_EQ(f.focusWidget(), f.button(2));
        key(f.focusWidget(), Qt::Key_Right);  // round to the first
        // From button 0, Up wraps back to 2 and Left steps to 1, which is No, so Return gives 7.
        key(f.focusWidget(), Qt::Key_Up);
        key(f.focusWidget(), Qt::Key_Left);
        EXPECT_EQ(f.focusWidget(), f.button(1));
        key(f.focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(code, 7);
}

TEST(MsgboxTest, AnyMouseButtonAnswers) {
    EXPECT_EQ(
        showBox("Again?", "vbretrycancel", [](MsgForm& f) { mouse(f.button(1), Qt::RightButton); }),
        2);
    EXPECT_EQ(showBox("Sure?", "vbYesNo", [](MsgForm& f) { mouse(f.button(1), Qt::LeftButton); }),
              7);
    // vbnormal gives its lone Ok the code 0, so 0 is a real answer here and not a sign of failure.
    EXPECT_EQ(showBox("Ok.", "vbnormal", [](MsgForm& f) { mouse(f.button(0), Qt::MiddleButton); }),
              0);
}

struct FrameRow {
    const char* style;
    int code;
};

void PrintTo(const FrameRow& row, std::ostream* out) {
    *out << "style \"" << row.style << "\"";
}

class MsgboxFrameCloseTest : public ::testing::TestWithParam<FrameRow> {};

TEST_P(MsgboxFrameCloseTest, ClosingByTheFrameNeverGivesAnEarlierAnswer) {
    // An earlier answer that must not come back.
    ASSERT_EQ(showBox("First", "vbyesno", [](MsgForm& f) { mouse(f.button(1), Qt::LeftButton); }),
              7);
    // The answer has to be worked out from the second box's own buttons, not left over from the 7
    // just given.
    EXPECT_EQ(showBox("Second", GetParam().style, [](MsgForm& f) { f.close(); }), GetParam().code);
}

// Escape is the way out: No or Cancel, Ok in a box of one button; from
// whichever button holds the focus, and never an earlier answer.
TEST_P(MsgboxFrameCloseTest, EscapeGivesTheWayOutAnswer) {
    ASSERT_EQ(showBox("First", "vbyesno", [](MsgForm& f) { mouse(f.button(1), Qt::LeftButton); }),
              7);
    EXPECT_EQ(showBox("Second", GetParam().style,
                      [](MsgForm& f) {
                          key(f.focusWidget(), Qt::Key_Right);
                          key(f.focusWidget(), Qt::Key_Escape);
                      }),
              GetParam().code);
}

// Both tests use these rows, so the frame and Escape must agree. Abort, Retry, Ignore holds
// neither No nor Cancel and gives 3, its first button.
INSTANTIATE_TEST_SUITE_P(Styles, MsgboxFrameCloseTest,
                         ::testing::Values(FrameRow{"vbok", 1}, FrameRow{"vbokcancel", 2},
                                           FrameRow{"vbyesnocancel", 2}, FrameRow{"vbnormal", 0},
                                           FrameRow{"vbabortretryignore", 3},
                                           FrameRow{"vbyes+vbno", 7}, FrameRow{"vbYesNo", 7},
                                           FrameRow{"vbretrycancel", 2},
                                           FrameRow{"vbcontinuecancel", 2}),
                         [](const auto& row) { return testing::ParamName(row.param.style); });

TEST(MsgboxTest, WindowShowsTextCaptionPicturesAndButtons) {
    // The checks sit inside the action because isVisible() holds only while the box is up. The CR
    // LF in the message must reach the label as a plain line feed.
    showBox("You have changed the Numbers\r\nExit without saving?", "vbYesNo+vbquestion",
            [](MsgForm& f) {
                EXPECT_EQ(f.objectName(), "MsgForm");
                EXPECT_EQ(f.windowTitle(), "Kettavolo");
                EXPECT_EQ(f.label()->text(), "You have changed the Numbers\nExit without saving?");
                EXPECT_TRUE(f.picture(PicQuestion)->isVisible());
                EXPECT_FALSE(f.picture(PicExit)->isVisible());
                EXPECT_EQ(f.button(0)->text(), "Yes");
                EXPECT_EQ(f.button(1)->text(), "No");
                EXPECT_TRUE(f.button(1)->isVisible());
                EXPECT_FALSE(f.button(2)->isVisible());
                EXPECT_EQ(f.label()->font().family(), "Arial");
                EXPECT_DOUBLE_EQ(f.label()->font().pointSizeF(), 9.0);
                EXPECT_DOUBLE_EQ(f.button(0)->font().pointSizeF(), 8.0);
                key(f.focusWidget(), Qt::Key_Return);
            });
}

TEST(MsgboxTest, ABoxAskedForWhileOneIsUpLeavesTheFirstAlone) {
    const int code = showBox("Outer", "vbyesno", [](MsgForm& f) {
        // The outer box was opened before this seam existed, so it is truly shown; the inner call
        // goes to the seam, which has no script and answers with the first button, Ok, code 1. The
        // shared form must still hold the outer text and buttons afterwards.
        MsgboxSeam inner;
        EXPECT_EQ(MsgboxA("Inner", "vbokcancel"), 1);
        EXPECT_EQ(f.label()->text(), "Outer");
        EXPECT_EQ(f.button(1)->text(), "No");
        key(f.focusWidget(), Qt::Key_Right);
        key(f.focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(code, 7);
}

// Layout, through the seam: the window is prepared but never shown.
struct LayoutFixture : ::testing::Test {
    // The handler keeps the prepared form and answers 1 whatever the style. form stays null until
    // a test calls MsgboxA, so metrics() must not be used before that.
    MsgboxSeam seam{[this](MsgForm& f) {
        form = &f;
        return 1;
    }};
    MsgForm* form = nullptr;
    QFontMetrics metrics() const { return QFontMetrics(form->label()->font()); }
};

TEST_F(LayoutFixture, ShortMessageKeepsTheWidthOfThreeButtons) {
    MsgboxA("Hi", "vbok");
    ASSERT_NE(form, nullptr);
    // Twips are 15 to the pixel here. 975 is the text width at which the margins just fill the
    // least window: 2655 - 1680, where 2655 is three buttons of 885. "Hi" is narrower, so the
    // width stays 2655, or 177 pixels.
    EXPECT_LT(metrics().horizontalAdvance("Hi") * 15, 975);
    EXPECT_EQ(form->widthTwips(), 2655);
    EXPECT_EQ(form->width(), 177);
    EXPECT_EQ(form->buttonCount(), 1);
    // One 885-twip button centred: (2655 - 885) / 2.
    EXPECT_EQ(form->button(0)->geometry(), QRect(59, form->buttonTopTwips() / 15, 59, 23));
}

TEST_F(LayoutFixture, LongLineWidensTheWindowByTwiceTheMargin) {
    const QString line = "Puzzle file could not be read, the previous puzzle is shown again";
    MsgboxA(line, "vbyesnocancel");
    const int lineTwips = metrics().horizontalAdvance(line) * 15;
    ASSERT_GT(lineTwips, 975);
    EXPECT_EQ(form->label()->width() * 15, lineTwips);
    EXPECT_EQ(form->widthTwips(), lineTwips + 1680);
    EXPECT_EQ(form->label()->pos(), QPoint(56, 20));
    // Three buttons side by side, no gaps, centred.
    const int left = (form->widthTwips() - 3 * 885) / 2 / 15;
    // One pixel of slack covers the rounding from twips. With a text of 6000 twips the window is
    // 7680 wide and left is (7680 - 2655) / 2 / 15 = 167.
    EXPECT_NEAR(form->button(0)->x(), left, 1);
    EXPECT_EQ(form->button(1)->x(), form->button(0)->x() + form->button(0)->width());
    EXPECT_EQ(form->button(2)->x(), form->button(1)->x() + form->button(1)->width());
}

TEST_F(LayoutFixture, TwoLinesMakeTheLabelTwoTextLinesHigh) {
    MsgboxA("One line", "");
    const int oneLine = form->labelHeightTwips();
    EXPECT_EQ(oneLine, metrics().height() * 15 + 120);
    MsgboxA("You have changed the Numbers\r\nExit without saving?", "vbYesNo");
    const int twoLines = form->labelHeightTwips();
    EXPECT_EQ(twoLines, oneLine + metrics().lineSpacing() * 15);
    EXPECT_EQ(form->buttonTopTwips(), 300 + twoLines + 120);
    EXPECT_EQ(form->heightTwips(), form->buttonTopTwips() + 345 + 600);
    EXPECT_EQ(form->button(0)->y(), form->buttonTopTwips() / 15);
}

TEST(MsgboxSeamTest, RecordsEveryCallAndAnswersAsScripted) {
    MsgboxSeam seam{6, 2};
    EXPECT_EQ(MsgboxA("a", "vbyesno"), 6);
    EXPECT_EQ(MsgboxA("b", "vbokcancel"), 2);
    EXPECT_EQ(MsgboxA("c", "vbnormal"), 0);  // script used up: the first button
    {
        // The newest seam takes the calls until its scope ends, so "d" is counted by inner and the
        // outer count stays at 3. This one computes its answer from the form: button 1 is Cancel,
        // code 2.
        MsgboxSeam inner([](MsgForm& f) { return f.button(1)->code(); });
        EXPECT_EQ(MsgboxA("d", "vbretrycancel"), 2);
        EXPECT_EQ(inner.count(), 1);
    }
    ASSERT_EQ(seam.count(), 3);
    EXPECT_EQ(seam.calls()[1].message, "b");
    EXPECT_EQ(seam.calls()[1].style, "vbokcancel");
    EXPECT_EQ(seam.calls()[2].answer, 0);
}

TEST(MsgboxLookTest, ColoursComeFromTheSchemeOrTheAttachedSettings) {
    Settings settings;
    settings.SchemeColors[4] = Rgb(1, 2, 3);
    AttachMsgboxSettings(&settings);
    // The look is reset after each change of the attached settings, before it is read again; slot
    // 4 supplies the button colour.
    ResetMsgboxLook();
    MsgboxLook look = CurrentMsgboxLook();
    ASSERT_TRUE(look.button.has_value());
    EXPECT_EQ(fromQColor(*look.button), Rgb(1, 2, 3));
    EXPECT_EQ(look.caption, "Kettavolo");
    AttachMsgboxSettings(nullptr);
    ResetMsgboxLook();
    EXPECT_FALSE(CurrentMsgboxLook().button.has_value());  // black: the system face

    SetMsgboxColours(Rgb(236, 233, 216), Rgb(250, 250, 250), DefDarkColor);
    MsgboxSeam seam([](MsgForm& f) {
        EXPECT_EQ(fromQColor(f.palette().color(QPalette::Window)), Rgb(236, 233, 216));
        EXPECT_EQ(fromQColor(f.label()->palette().color(QPalette::WindowText)), DefDarkColor);
        const QImage shot = f.grab().toImage();
        EXPECT_EQ(fromQColor(shot.pixelColor(shot.width() - 3, 3)), Rgb(236, 233, 216));
        const QRect face = f.button(0)->geometry();
        // Five pixels in from the left edge misses the caption, and a tolerance of 8 allows for
        // shading on the face.
        EXPECT_NEAR(shot.pixelColor(face.left() + 5, face.center().y()).red(), 250, 8);
        return 1;
    });
    MsgboxA("Coloured", "vbinformation+vbok");
    // Clears the colours set above so that later tests get the usual look.
    ResetMsgboxLook();
}

}  // namespace
}  // namespace ketta
