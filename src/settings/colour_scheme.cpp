/*
 * Finds the colours of a scheme and puts them into the settings. ReadSchemeFile tries the list
 * file first, then for the desktop scheme a block made from the palette, then the fallback scheme,
 * and last the colours built in here. ApplySchemeValues works on whatever slots that left, so it
 * belongs after the reading.
 */
#include "settings/colour_scheme.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>
#include <array>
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

bool IsDesktopScheme(const std::string& schemeFile) {
    return schemeFile == DesktopScheme;
}

std::vector<std::string> DesktopSchemeBlock() {
    const QPalette palette = QApplication::palette();
    std::array<Colour, 14> colours{};
    const QPalette::ColorRole roles[SchemeSlotsRead] = {
        QPalette::Highlight, QPalette::HighlightedText, QPalette::Window, QPalette::Window,
        QPalette::Button,    QPalette::Button,          QPalette::Base,   QPalette::Text,
        QPalette::Mid,       QPalette::ToolTipBase,     QPalette::Link,   QPalette::Dark,
        QPalette::Light};
    // The Active group is named so that the colours do not depend on which window has the focus.
    // The array's last entry has no role and stays 0.
    for (int slot = 0; slot < SchemeSlotsRead; ++slot)
        colours[slot] = fromQColor(palette.color(QPalette::Active, roles[slot]));
    return FormatSchemeBlock(DesktopScheme, colours);
}

bool LoadSchemeNames(Settings& settings) {
    const bool read = LoadSchemeList(settings);
    auto& names = settings.SchemeNames;
    // Done even when the file could not be read, so the list offers at least this scheme.
    if (std::find(names.begin(), names.end(), DesktopSchemeListName) == names.end())
        names.push_back(DesktopSchemeListName);
    return read;
}

void UseBuiltInScheme(Settings& settings) {
    ReadSchemeBlock(builtInXp(), FallbackScheme, settings.SchemeColors);
}

void ReadSchemeFile(Settings& settings, const std::string& name, int& status) {
    status = 1;
    const auto kept = settings.SchemeColors;
    if (ReadSchemeInto(settings, name)) return;
    // Reached only when the file gave no whole block of this name, which is how a block in the
    // file wins over the palette.
    if (IsDesktopScheme(name) && ReadSchemeBlock(DesktopSchemeBlock(), name, settings.SchemeColors))
        return;
    // A half-read block would leave some slots of the broken scheme.
    settings.SchemeColors = kept;
    MsgboxA(QStringLiteral("Color Scheme: ") + qs(name) + QStringLiteral(" not found"),
            QStringLiteral("vbcritical+vbok"));
    QCoreApplication::processEvents();
    status = 0;
    settings.SchemeFile = FallbackScheme;
    // When the fallback is the very scheme that failed, it is not read a second time.
    if (name != FallbackScheme && ReadSchemeInto(settings, FallbackScheme)) return;
    // Undoes a half-read fallback block as well. The built-in colours then replace slots 0 to 12,
    // and slot 13 keeps the value it had on entry.
    settings.SchemeColors = kept;
    UseBuiltInScheme(settings);
}

void ApplySchemeValues(Settings& settings) {
    const QPalette desktop = QApplication::palette();
    // Runs first because the message box colours below use the button slot it settles, and because
    // the desktop's drawing colours must replace those it may set.
    SettleSchemeValues(settings, fromQColor(desktop.color(QPalette::Window)));
    if (IsDesktopScheme(settings.SchemeFile)) {
        settings.NumberColor = fromQColor(desktop.color(QPalette::HighlightedText));
        settings.NodeFillColor = fromQColor(desktop.color(QPalette::Highlight));
        settings.UserLinkColor = fromQColor(desktop.color(QPalette::Link));
        settings.GuideColor = fromQColor(desktop.color(QPalette::Mid));
    }
    SetMsgboxColours(settings.SchemeColors[2], settings.SchemeColors[settings.SchemeButtonSlot],
                     ReadableInk(settings.SchemeColors[2]));
}

}  // namespace ketta
