/*
 * Puts a message box around the core's reading and writing of the configuration file, and turns
 * their true or false into 0 for success and 1 for failure.
 */
#include "settings/cfg_file.h"

#include <QString>

#include "widgets/msgbox/msgbox.h"
#include "widgets/qt_text.h"

namespace ketta {

namespace {

// consequence ends the sentence in the box, so it has to read on after the comma.
void tellCfgTrouble(const PuzzleState& state, const char* consequence) {
    MsgboxA(QStringLiteral("Configuration file:\r\n") + qs(CfgPath(state)) +
                QStringLiteral("\r\ncould not be accessed, ") + QLatin1String(consequence),
            QStringLiteral("vbok"));
}

}  // namespace

int ReadcfgFile(Settings& settings, PuzzleState& state) {
    if (ReadCfgInto(settings, state)) return 0;
    tellCfgTrouble(state, "new file will be created");
    PutCfgDefaults(settings, state);
    return 1;
}

int SavecfgFile(const Settings& settings, const PuzzleState& state) {
    if (WriteCfgFile(settings, state)) return 0;
    tellCfgTrouble(state, "options not saved");
    return 1;
}

}  // namespace ketta
