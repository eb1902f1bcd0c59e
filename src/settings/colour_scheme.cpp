#include "settings/colour_scheme.h"

#include <QApplication>
#include <QPalette>
#include <string>
#include <vector>

#include "widgets/msgbox/msgbox.h"
#include "widgets/qt_text.h"
#include "widgets/readable_ink.h"
#include "widgets/twips.h"

namespace ketta {

namespace {

// The xp block of the shipped "all.col", for when that file is missing or
// broken: the windows must still be readable.
const std::vector<std::string>& builtInXp() {
    static const std::vector<std::string> lines = {
        FallbackScheme, "0;84;227",    "255;255;255", "236;233;216", "254;254;248",
        "244;243;238",  "212;211;206", "49;106;197",  "172;168;153", "255;255;225",
        "0;0;128",      "212;208;200", "128;128;128", "61;149;255"};
    return lines;
}

}  // namespace

void UseBuiltInScheme(Settings& settings) {
    ReadSchemeBlock(builtInXp(), FallbackScheme, settings.SchemeColors);
}

void ReadSchemeFile(Settings& settings, const std::string& name, int& status) {
    status = 1;
    const auto kept = settings.SchemeColors;
    if (ReadSchemeInto(settings, name)) return;
    // A half-read block would leave some slots of the broken scheme.
    settings.SchemeColors = kept;
    MsgboxA(QStringLiteral("Color Scheme: ") + qs(name) + QStringLiteral(" not found"),
            QStringLiteral("vbcritical+vbok"));
    QCoreApplication::processEvents();
    status = 0;
    settings.SchemeFile = FallbackScheme;
    if (name != FallbackScheme && ReadSchemeInto(settings, FallbackScheme)) return;
    settings.SchemeColors = kept;
    UseBuiltInScheme(settings);
}

void ApplySchemeValues(Settings& settings) {
    SettleSchemeValues(settings, fromQColor(QApplication::palette().color(QPalette::Window)));
    SetMsgboxColours(settings.SchemeColors[2], settings.SchemeColors[settings.SchemeButtonSlot],
                     ReadableInk(settings.SchemeColors[2]));
}

}  // namespace ketta
