// The program keeps its texts as std::string in UTF-8 (the core knows no Qt);
// the windows turn them into Qt's texts through this one short helper.
#pragma once

#include <QString>
#include <string>

namespace ketta {

// One of the program's own texts as a Qt text.
inline QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace ketta
