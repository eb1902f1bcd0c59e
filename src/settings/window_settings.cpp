/*
 * Keeps the window's choices between runs as key and value pairs in one INI file. A WindowSettings
 * object holds only the path: each read or save opens its own QSettings on it, so nothing is
 * cached here and a read picks up what an earlier save stored. Saves end in sync(), which writes
 * the change out at once. The create choice is stored as words, so its writer and its reader must
 * change together.
 */
#include "settings/window_settings.h"

#include <QSettings>
#include <QWidget>

#include "generator/grade.h"
#include "widgets/qt_text.h"

namespace ketta {

namespace {
constexpr const char* GeometryKey = "window/geometry";
constexpr const char* ShowTimerKey = "view/showTimer";
constexpr const char* PrintSolutionsKey = "print/solutions";
constexpr const char* ShowMistakesKey = "view/showMistakes";
constexpr const char* ShowFinishedKey = "view/showFinished";
// "any", "unique", or "unique" and a grade's name.
constexpr const char* CreateKey = "create/puzzles";
}  // namespace

// An empty ConfigFolder means AppFolder is used instead.
std::string WindowSettingsFolder(const PuzzleState& state) {
    return state.ConfigFolder.empty() ? state.AppFolder : state.ConfigFolder;
}

WindowSettings::WindowSettings(const std::string& folder)
    : path_(qs(folder + WindowSettingsFileName)) {}

void WindowSettings::restoreGeometry(QWidget& window) const {
    const QSettings file(path_, QSettings::IniFormat);
    const QByteArray geometry = file.value(GeometryKey).toByteArray();
    // Qt's own record keeps the normal size under a maximised one and moves
    // a window whose screen has gone back onto one that is there.
    if (!geometry.isEmpty()) window.restoreGeometry(geometry);
}

void WindowSettings::saveGeometry(const QWidget& window) {
    QSettings file(path_, QSettings::IniFormat);
    file.setValue(GeometryKey, window.saveGeometry());
    file.sync();
}

bool WindowSettings::showTimer() const {
    const QSettings file(path_, QSettings::IniFormat);
    // The second argument is the answer when the key is absent, so the time shows until it is
    // turned off.
    return file.value(ShowTimerKey, true).toBool();
}

void WindowSettings::setShowTimer(bool on) {
    QSettings file(path_, QSettings::IniFormat);
    file.setValue(ShowTimerKey, on);
    file.sync();
}

QString WindowSettings::printSolutions() const {
    const QSettings file(path_, QSettings::IniFormat);
    return file.value(PrintSolutionsKey).toString();
}

void WindowSettings::setPrintSolutions(const QString& key) {
    QSettings file(path_, QSettings::IniFormat);
    file.setValue(PrintSolutionsKey, key);
    file.sync();
}

void WindowSettings::readPlayMarks(Settings& settings) const {
    const QSettings file(path_, QSettings::IniFormat);
    // A freshly built Settings supplies the defaults, so they stay those of the struct; the other
    // fields of the caller's settings are left alone.
    const Settings first;
    settings.ShowMistakes = file.value(ShowMistakesKey, first.ShowMistakes).toBool();
    settings.ShowFinished = file.value(ShowFinishedKey, first.ShowFinished).toBool();
}

void WindowSettings::savePlayMarks(const Settings& settings) {
    QSettings file(path_, QSettings::IniFormat);
    file.setValue(ShowMistakesKey, settings.ShowMistakes);
    file.setValue(ShowFinishedKey, settings.ShowFinished);
    file.sync();
}

// On false, unique and grade keep the values the caller passed in.
bool WindowSettings::createChoice(bool& unique, int& grade) const {
    const QSettings file(path_, QSettings::IniFormat);
    const QString text = file.value(CreateKey).toString();
    if (text == "any") {
        unique = false;
        grade = 0;
        return true;
    }
    if (text == "unique") {
        unique = true;
        grade = 0;
        return true;
    }
    GradeLevel level = GradeLevel::None;
    // "unique " is seven characters, so mid(7) leaves just the grade's name. The prefix test must
    // come first, and level is meaningful only after ParseGrade has filled it.
    if (!text.startsWith("unique ") || !ParseGrade(text.mid(7).toStdString(), level) ||
        level == GradeLevel::None)
        return false;
    unique = true;
    grade = static_cast<int>(level);
    return true;
}

void WindowSettings::setCreateChoice(bool unique, int grade) {
    QSettings file(path_, QSettings::IniFormat);
    // The grade is dropped when unique is false: (false, 3) is stored as "any" and reads back as
    // false, 0. (true, 0) gives plain "unique".
    const QString text = !unique ? QString("any")
                         : grade == 0
                             ? QString("unique")
                             : QString("unique ") + GradeName(static_cast<GradeLevel>(grade));
    file.setValue(CreateKey, text);
    file.sync();
}

}  // namespace ketta
