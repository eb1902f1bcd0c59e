// The main window's own settings, kept apart from ketta.cfg (whose lines are
// fixed): where the window was, how large, whether maximised, whether the
// time of play is shown and where printed pages put the solutions. An INI file,
// "kettavolo-window.ini", in the folder of ketta.cfg; a missing or unreadable file gives the
// defaults.
#pragma once

#include <QByteArray>
#include <QString>
#include <string>

class QWidget;

namespace ketta {

inline constexpr const char* WindowSettingsFileName = "kettavolo-window.ini";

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

  private:
    QString path_;
};

}  // namespace ketta
