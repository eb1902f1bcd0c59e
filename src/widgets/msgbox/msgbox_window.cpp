/*
 * Builds the message box window once and refits it for each call. The constructor creates every
 * picture label and button hidden; prepare fills in texts, colours and codes, and layOut measures
 * the text and places everything in twips. Buttons don't close the box themselves: their signals
 * lead to answer, moveFocus or reject. code_ starts each call as the frame-close answer, is
 * replaced when a button answers, and is what the dialog finishes with.
 */
#include "widgets/msgbox/msgbox_window.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "widgets/msgbox/msgbox_pictures.h"
#include "widgets/twips.h"

namespace ketta {

namespace {

int toTwips(double pixels) {
    return static_cast<int>(std::lround(pixelsToTwips(pixels)));
}

QString displayText(const QString& message) {
    QString text = message;
    // The pair must go first; otherwise "\r\n" would turn into two line breaks and add an empty
    // line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Relative luminance, enough to tell a dark face from a light one.
double luminance(const QColor& c) {
    return (0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF());
}

}  // namespace

MsgButton::MsgButton(int place, QWidget* parent) : BoxControl(parent), place_(place) {
    setObjectName(QStringLiteral("cmd%1").arg(place));
    setFocusPolicy(Qt::StrongFocus);
}

// The scheme's text colour, unless the face is too dark to read it on.
void MsgButton::setColours(const std::optional<QColor>& face, const QColor& text) {
    QPalette own = palette();
    const QColor fill = face.value_or(QPalette().color(QPalette::Button));
    QColor ink = text.isValid() ? text : QPalette().color(QPalette::ButtonText);
    // Text too close to the face in brightness is replaced by black or white. On a dark blue face
    // (0, 0, 128), luminance about 0.04, black text differs by less than 0.35 and becomes white;
    // on a grey of 192, about 0.75, black stays.
    if (std::abs(luminance(fill) - luminance(ink)) < 0.35)
        ink = luminance(fill) < 0.5 ? QColor(Qt::white) : QColor(Qt::black);
    own.setColor(QPalette::Button, fill);
    own.setColor(QPalette::ButtonText, ink);
    setPalette(own);
    update();
}

void MsgButton::mousePressEvent(QMouseEvent* event) {
    pressed_ = true;
    setFocus(Qt::MouseFocusReason);
    event->accept();
}

void MsgButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends a double click in place of the second press. Without this, the release that follows
    // would find pressed_ false and be dropped.
    mousePressEvent(event);
}

void MsgButton::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // A release counts only after a press on this button; where the pointer is by then plays no
    // part.
    if (!pressed_) return;
    pressed_ = false;
    emit answered(place_);
}

void MsgButton::keyPressEvent(QKeyEvent* event) {
    // Accepted for every key, so none travels on to the form.
    event->accept();
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit answered(place_);
            break;
        case Qt::Key_Left:
        case Qt::Key_Up:
            emit focusStep(place_, -1);
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            emit focusStep(place_, 1);
            break;
        case Qt::Key_Escape:
            emit escaped();
            break;
        default:
            break;  // Space and every other key do nothing
    }
    update();
}

void MsgButton::keyReleaseEvent(QKeyEvent* event) {
    event->accept();
}

MsgForm::MsgForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("MsgForm"));
    setWindowTitle(QStringLiteral("Message"));
    setModal(true);
    setAutoFillBackground(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    // The pictures are drawn once, for the ratio at construction; prepare only shows or hides
    // them.
    const qreal ratio = devicePixelRatioF();
    for (int place = 0; place < MsgPicturePlaces; ++place) {
        auto* picture = new QLabel(this);
        picture->setObjectName(QStringLiteral("icons%1").arg(place));
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        picture->setPixmap(MsgPicture(place, ratio));
        picture->hide();
        pictures_[place] = picture;
    }
    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("Label1"));
    // Markup in a message, such as "<b>", is shown as typed.
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(false);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setAutoFillBackground(true);
    for (int place = 0; place < MsgButtonPlaces; ++place) {
        auto* button = new MsgButton(place, this);
        connect(button, &MsgButton::answered, this, &MsgForm::answer);
        connect(button, &MsgButton::focusStep, this, &MsgForm::moveFocus);
        // Escape answers as the close box does: No or Cancel, Ok when alone.
        connect(button, &MsgButton::escaped, this, &MsgForm::reject);
        button->hide();
        buttons_[place] = button;
    }
}

void MsgForm::prepare(const QString& message, const QString& style, const MsgboxLook& look) {
    setWindowTitle(look.caption);
    setFont(look.font);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, look.background);
    pal.setColor(QPalette::WindowText, look.text);
    setPalette(pal);

    const QString text = displayText(message);
    // Screen readers and test tools read the box by these; the label and the
    // buttons give their own texts.
    setAccessibleName(look.caption);
    setAccessibleDescription(text);
    label_->setFont(look.font);
    label_->setPalette(pal);
    label_->setText(text);

    QFont buttonFont = look.font;
    // One point less, but at least 1: a font set in pixels reports a point size of -1, and Qt
    // wants a size above zero.
    buttonFont.setPointSizeF(std::max(1.0, look.font.pointSizeF() - 1.0));

    const MsgboxStyle parsed = ParseMsgboxStyle(style);
    // The style may turn on several pictures. They all sit at the same spot, so the one with the
    // highest place lies on top.
    for (int place = 0; place < MsgPicturePlaces; ++place)
        pictures_[place]->setVisible(parsed.pictures[place] && MsgPictureSize(place) > 0);

    const std::vector<MsgButtonSpec> shown = ShownButtons(parsed);
    buttonCount_ = static_cast<int>(shown.size());
    for (int place = 0; place < MsgButtonPlaces; ++place) {
        MsgButton* button = buttons_[place];
        button->setFont(buttonFont);
        button->setColours(look.button, look.text);
        // Buttons past the count keep the caption and code of an earlier call; layOut leaves them
        // hidden.
        if (place < buttonCount_) {
            button->setText(shown[place].caption);
            button->setCode(shown[place].code);
        }
    }
    code_ = FrameCloseCode(shown);
    // Comes after the label's font is set, because layOut measures the text with it.
    layOut(text, buttonCount_);
    buttons_[0]->setFocus(Qt::OtherFocusReason);
}

void MsgForm::layOut(const QString& text, int count) {
    const QFontMetrics metrics(label_->font());
    // An empty message still splits into one empty line, so the height below is never less than
    // one line.
    const QStringList lines = text.split(QLatin1Char('\n'));
    int textWidth = 0;
    for (const QString& line : lines)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(line));
    // The first line takes the full font height, each further one the line spacing: three lines at
    // height 16 and spacing 17 need 16 + 2 * 17 = 50 pixels.
    const int textHeight =
        metrics.height() + static_cast<int>(lines.size() - 1) * metrics.lineSpacing();

    const int labelWidthTwips = toTwips(textWidth);
    // At least as wide as three buttons, 2655 twips. A text of 600 twips would need only 2 * 840 +
    // 600 = 2280, so 2655 is used.
    widthTwips_ = std::max(2 * LabelLeft + labelWidthTwips, MsgButtonPlaces * ButtonWidth);
    // For a text 240 twips high the label gets 360, the buttons start at 300 + 360 + 120 = 780 and
    // the window is 780 + 345 + 600 = 1725 high.
    labelHeightTwips_ = toTwips(textHeight) + 120;
    buttonTopTwips_ = LabelTop + labelHeightTwips_ + 120;
    heightTwips_ = buttonTopTwips_ + ButtonHeight + 600;

    label_->setGeometry(twipsToPixels(LabelLeft), twipsToPixels(LabelTop), textWidth,
                        twipsToPixels(labelHeightTwips_));
    for (int place = 0; place < MsgPicturePlaces; ++place) {
        const int side = twipsToPixels(MsgPictureSize(place) == 24 ? 360 : 480);
        pictures_[place]->setGeometry(twipsToPixels(PictureLeft), twipsToPixels(PictureTop), side,
                                      side);
    }

    // Centres the row of visible buttons: two in 2655 twips start at (2655 - 1770) / 2 = 442.5 and
    // 1327.5.
    const double firstLeft = (widthTwips_ - count * ButtonWidth) / 2.0;
    for (int place = 0; place < MsgButtonPlaces; ++place) {
        MsgButton* button = buttons_[place];
        // All are hidden first, so a call with fewer buttons leaves none over from the call
        // before.
        button->hide();
        const double left = firstLeft + place * ButtonWidth;
        // The width is the right edge minus the left, each converted to pixels. The next button
        // starts from the same edge value, so rounding leaves neither gap nor overlap.
        button->setGeometry(twipsToPixels(left), twipsToPixels(buttonTopTwips_),
                            twipsToPixels(left + ButtonWidth) - twipsToPixels(left),
                            twipsToPixels(ButtonHeight));
    }
    for (int place = 0; place < count; ++place) buttons_[place]->show();

    setFixedSize(twipsToPixels(widthTwips_), twipsToPixels(heightTwips_ - CaptionBand));
}

void MsgForm::answer(int place) {
    code_ = buttons_[place]->code();
    // The dialog's result is the answer code itself, not Qt's accepted or rejected; MsgNormal, 0,
    // equals QDialog::Rejected.
    done(code_);
}

void MsgForm::moveFocus(int place, int step) {
    if (buttonCount_ <= 1) return;
    // In C++ the remainder of a negative number is negative, hence the second round. With three
    // buttons, place 0 and step -1 give -1, then 2; place 2 and step 1 give 0.
    const int next = ((place + step) % buttonCount_ + buttonCount_) % buttonCount_;
    buttons_[next]->setFocus(Qt::TabFocusReason);
    for (MsgButton* button : buttons_) button->update();
}

void MsgForm::keyPressEvent(QKeyEvent* event) {
    // Keeps keys from QDialog, which has its own handling of Enter and Escape.
    event->accept();
}

// QDialog calls this for the close control as well. Its own version would finish with 0, which
// here means MsgNormal.
void MsgForm::reject() {
    // code_ still holds the frame-close answer set by prepare.
    done(code_);
}

}  // namespace ketta
