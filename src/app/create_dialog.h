// Form3, the dialog of Create > Miltiple Puzzles: how many puzzles, their rows
// and columns, the file they are appended to, and which puzzles the create
// commands make (Single Puzzle too): any the solver finishes, or only puzzles
// with one solution, of any grade or of one. It lives hidden for the whole run;
// each opening fills the size lists afresh, while the count and the file name
// keep what they held the last time. The caller reads the outcome from the tag:
// "Y" when Create accepted the entries, "" otherwise.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

#include "widgets/nesting_seam.h"

class QComboBox;
class QVBoxLayout;

namespace ketta {

class BoxControl;
class FNDialog;
class Textx;
struct Settings;

// The entries of CreateKind, in order: the ordinary puzzles, then one
// solution of any grade, then one solution of each grade of the ladder.
QStringList CreateKindTexts();
// The entry for the settings' choice, and the choice an entry stands for.
int CreateKindIndex(const Settings& settings);
void ApplyCreateKind(int index, Settings& settings);

class Form3 : public QDialog {
    Q_OBJECT
  public:
    Form3(const Settings& settings, const std::string& appFolder, QWidget* parent = nullptr);

    QString tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

    // Shows the dialog modally (or hands it to the test seam) and returns
    // when it is hidden again.
    void showModal();

    // The buttons.
    void create();
    void exitDialog();
    void chooseFile();

    QComboBox* Combo1 = nullptr;  // columns
    QComboBox* Combo2 = nullptr;  // rows
    Textx* Text1 = nullptr;       // how many puzzles
    Textx* FileNow = nullptr;
    FNDialog* gf1 = nullptr;
    QComboBox* CreateKind = nullptr;  // which puzzles; see CreateKindTexts
    BoxControl* Command1 = nullptr;   // Create
    BoxControl* Command2 = nullptr;   // Exit

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

  private:
    // A titled frame holding the given controls side by side, as the next
    // row of the dialog.
    void addFrame(const QString& title, std::initializer_list<QWidget*> controls);
    // What opening the dialog fresh does: colours and empty size lists.
    void activate();
    void paint();

    const Settings& settings_;
    std::string appFolder_;
    QString tag_;
    QVBoxLayout* rows_ = nullptr;
};

// Lets tests fill in and press the dialog's controls instead of a person:
// while one lives, showModal runs the script on the prepared dialog.
class Form3Seam : public NestingSeam<Form3Seam> {
  public:
    using Script = std::function<void(Form3& dialog)>;
    explicit Form3Seam(Script script) : script_(std::move(script)) {}

    int count() const { return count_; }
    void run(Form3& dialog) {
        ++count_;
        if (script_) script_(dialog);
    }

  private:
    Script script_;
    int count_ = 0;
};

}  // namespace ketta
