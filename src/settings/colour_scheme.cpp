#include "settings/colour_scheme.h"

#include <QApplication>
#include <QPalette>

#include "widgets/msgbox.h"
#include "widgets/twips.h"

namespace ketta {

void ReadSchemeFile(Settings& settings, const std::string& name, int& status) {
    status = 1;
    if (ReadSchemeInto(settings, name)) return;
    MsgboxA(QStringLiteral("Color Scheme: ") + QString::fromStdString(name) +
                QStringLiteral(" not found"),
            QStringLiteral("vbcritical+vbok"));
    QCoreApplication::processEvents();
    status = 0;
    settings.SchemeFile = FallbackScheme;
}

void ApplySchemeValues(Settings& settings) {
    SettleSchemeValues(settings, fromQColor(QApplication::palette().color(QPalette::Window)));
    SetMsgboxColours(settings.SchemeColors[2], settings.SchemeColors[settings.SchemeButtonSlot],
                     DefDarkColor);
}

}  // namespace ketta
