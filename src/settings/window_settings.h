// The main window's own settings, kept apart from ketta.cfg (whose lines are
// fixed): where the window was, how large, whether maximised, whether the
// time of play is shown, which marks the board draws while playing (mistakes,
// finished nodes), where printed pages put the solutions and what the create
// commands make, kept as soon as it is chosen. An INI file,
// "kettavolo-window.ini", in the folder of ketta.cfg; a missing or unreadable
// file gives the defaults.
#pragma once

#include <QByteArray>
#include <QString>
#include <string>

#include "config/settings.h"
#include "puzzle/puzzle_state.h"

class QWidget;

namespace ketta {

inline constexpr const char* WindowSettingsFileName = "kettavolo-window.ini";

// The folder the file lives in: that of ketta.cfg.
std::string WindowSettingsFolder(const PuzzleState& state);

class WindowSettings {
  public:
    // folder ends in a separator, as PuzzleState's folders do.
    explicit WindowSettings(const std::string& folder);

    QString path() const { return path_; }

    // Puts the window where it was last time (size, place, maximised); a
    // window never saved keeps its own size. The size is kept within the
    // window's smallest size and what the screen shows.
    void restoreGeometry(QWidget& window) const;
    void saveGeometry(const QWidget& window);

    bool showTimer() const;
    void setShowTimer(bool on);

    // The print commands' key for where solutions go; "" when never chosen.
    QString printSolutions() const;
    void setPrintSolutions(const QString& key);

    // ShowMistakes and ShowFinished, both on when never saved.
    void readPlayMarks(Settings& settings) const;
    void savePlayMarks(const Settings& settings);

    // What the create commands make, as last chosen (unique, and the
    // grade's number, 0 any); false when none was kept or it is unreadable.
    bool createChoice(bool& unique, int& grade) const;
    void setCreateChoice(bool unique, int grade);

  private:
    QString path_;
};

}  // namespace ketta
