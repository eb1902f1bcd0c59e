// MsgForm, the message box window: a message label, up to three answer
// buttons and a picture chosen by the style keywords, laid out in twips around
// the text. MsgboxA (msgbox.h) prepares and shows it; tests may drive it
// directly.
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QPushButton>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "widgets/box_control.h"
#include "widgets/msgbox/msgbox_style.h"

class QLabel;

namespace ketta {

// How the box is coloured and lettered for one call.
struct MsgboxLook {
    QColor background;
    std::optional<QColor> button;  // none: the system's button face
    QColor text;
    QFont font;  // the label's; the buttons use one point less
    QString caption;
};

// One answer button, the program's push button in the box's colours. It
// never shows a pressed look; releasing any mouse button pressed on it, or
// Enter while it has the focus, answers with it. Escape on it asks the box for
// its way-out answer.
class MsgButton : public BoxControl {
    Q_OBJECT
  public:
    MsgButton(int place, QWidget* parent);

    int place() const { return place_; }
    int code() const { return code_; }
    void setCode(int code) { code_ = code; }
    void setColours(const std::optional<QColor>& face, const QColor& text);

  signals:
    void answered(int place);
    void focusStep(int place, int step);
    void escaped();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    int place_;
    int code_ = MsgOk;
    bool pressed_ = false;
};

class MsgForm : public QDialog {
    Q_OBJECT
  public:
    static constexpr int LabelLeft = 840;  // twips, repeated as the right margin
    static constexpr int LabelTop = 300;
    static constexpr int PictureLeft = 90;
    static constexpr int PictureTop = 90;
    static constexpr int ButtonWidth = 885;
    static constexpr int ButtonHeight = 345;
    // The window sizes are outer sizes; this much of the height is taken to be
    // the frame's caption band, the rest is the client area Qt lays out.
    static constexpr int CaptionBand = 300;

    explicit MsgForm(QWidget* parent = nullptr);

    // Sets message, pictures, buttons, colours and layout for one call.
    void prepare(const QString& message, const QString& style, const MsgboxLook& look);

    // The answer of the current call: the pressed button's code, or what the
    // frame's close control answers until a button is pressed.
    int code() const { return code_; }

    QLabel* label() const { return label_; }
    MsgButton* button(int place) const { return buttons_[place]; }
    QLabel* picture(int place) const { return pictures_[place]; }
    int buttonCount() const { return buttonCount_; }
    // Outer size in twips, as laid out by the last prepare.
    int widthTwips() const { return widthTwips_; }
    int heightTwips() const { return heightTwips_; }
    int labelHeightTwips() const { return labelHeightTwips_; }
    int buttonTopTwips() const { return buttonTopTwips_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

  private:
    void answer(int place);
    void moveFocus(int place, int step);
    void layOut(const QString& text, int count);

    QLabel* label_ = nullptr;
    std::array<MsgButton*, MsgButtonPlaces> buttons_{};
    std::array<QLabel*, MsgPicturePlaces> pictures_{};
    int buttonCount_ = 0;
    int code_ = MsgOk;
    int widthTwips_ = 0;
    int heightTwips_ = 0;
    int labelHeightTwips_ = 0;
    int buttonTopTwips_ = 0;
};

}  // namespace ketta
