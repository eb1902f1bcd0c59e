// The main window's keyboard beyond its menu shortcuts: F10 opens the menu
// bar, the window's Ctrl shortcuts (undo, redo, first and last puzzle ...)
// win over the text boxes' own editing keys, so they act wherever the focus
// is, and Enter in the puzzle number box hands the focus back to the board.
#pragma once

#include <QObject>
#include <vector>

class QKeyEvent;
class QLineEdit;
class QMainWindow;
class QWidget;

namespace ketta {

// "&Load Puzzle File" as read aloud and as the tests name it: "Load Puzzle
// File" ("&&" stays one "&").
QString PlainCaption(const QString& caption);

class WindowKeys : public QObject {
    Q_OBJECT
  public:
    // boxes are the window's text boxes; numberBox is the one whose Enter
    // loads a puzzle.
    WindowKeys(QMainWindow& window, const std::vector<QLineEdit*>& boxes, QLineEdit* numberBox,
               QWidget* board);

    // True when a window shortcut with Ctrl must act although a text box has
    // the focus (Ctrl+V stays the box's paste).
    bool windowWins(const QKeyEvent& key) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QMainWindow& window_;
};

}  // namespace ketta
