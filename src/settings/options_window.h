// Form2, the options window "Ketta Options": colour scheme, the button colour
// "+-", four drawing colours set from a colour picker, the node shape, which
// lines to draw between cells, the marks shown while playing, and the printer
// line width shown. Scheme choices change
// the scheme slots at once; the other options change only on Apply, which also
// has the main window re-read and re-apply its scheme. Nothing is written to
// the configuration file here.
#pragma once

#include <QDialog>
#include <functional>

#include "config/colour.h"
#include "config/settings.h"

class QCheckBox;
class QComboBox;
class QMainWindow;
class QRadioButton;

namespace ketta {

class BoxControl;
class ColPik;
class FrameX;
class Labelx;
class Textx;

// A short line in one colour: the samples of the puzzle line and user line.
class SampleLine : public QWidget {
    Q_OBJECT
  public:
    explicit SampleLine(QWidget* parent);
    Colour colour() const { return colour_; }
    void setColour(Colour colour);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Colour colour_ = 0;
};

class Form2 : public QDialog {
    Q_OBJECT
  public:
    // main: the window whose menu bar and "SetColors" button Apply uses.
    Form2(Settings& settings, QMainWindow* main);

    // "X" when opened fresh; the opening empties it.
    QString tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

    void fillSchemeList(const std::vector<std::string>& names);
    // Called on Apply to keep the marks options, which live outside the
    // configuration file.
    void setPlayMarksKeeper(std::function<void()> keep) { keepPlayMarks_ = std::move(keep); }

    // Loads scheme name (file name with ".col") into the scheme slots; picked
    // is its background. Tells the user when it is missing.
    void LoadSchemeByName(const std::string& name, Colour& picked);
    // Paints the window's controls from the scheme slots.
    void ColourOptionsWindow();

    // The commands, for tests as for the buttons.
    void chooseScheme();
    void adjustButtonColour(int mouseButton);
    void apply();
    void resetToDefault();
    void exitWindow();

    ColPik* picker() const { return ColPik1; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void build();
    void initialise();
    // The guide lines choice and the two marks boxes from options.
    void showPlayOptions(const Settings& options);

    Settings& settings_;
    QMainWindow* main_;
    QString tag_;
    std::function<void()> keepPlayMarks_;

    QComboBox* Combo1 = nullptr;
    BoxControl* cmdadjust4 = nullptr;
    ColPik* ColPik1 = nullptr;
    BoxControl* cmdgridcol = nullptr;
    BoxControl* cmdgivenfg = nullptr;
    BoxControl* cmdchaincol = nullptr;
    BoxControl* cmdnodecol = nullptr;
    Labelx* Label1 = nullptr;
    Labelx* Label2 = nullptr;
    SampleLine* Line1 = nullptr;
    SampleLine* Line2 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QComboBox* Combo2 = nullptr;  // which guide lines
    QCheckBox* Check2 = nullptr;  // mistakes
    QCheckBox* Check3 = nullptr;  // finished nodes
    Textx* Text3 = nullptr;
    BoxControl* Command1 = nullptr;
    BoxControl* command2 = nullptr;
    BoxControl* reset = nullptr;
    std::vector<FrameX*> frames_;
};

}  // namespace ketta
