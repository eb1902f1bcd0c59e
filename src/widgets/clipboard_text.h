// Reading text from the clipboard, for Paste. While a ClipboardTextSeam
// lives, ClipboardText returns the seam's text instead of the system
// clipboard's, so tests paste without touching the desktop. Seams nest; the
// newest one answers.
#pragma once

#include <QString>
#include <utility>

#include "widgets/nesting_seam.h"

namespace ketta {

// The clipboard's plain text as the platform hands it over ("" when it holds
// none).
QString ClipboardText();

class ClipboardTextSeam : public NestingSeam<ClipboardTextSeam> {
  public:
    explicit ClipboardTextSeam(QString text = QString()) : text_(std::move(text)) {}

    void setText(const QString& text) { text_ = text; }
    int reads() const { return reads_; }

    // Used by the real code while the seam is in force.
    QString respond() {
        ++reads_;
        return text_;
    }

  private:
    QString text_;
    int reads_ = 0;
};

}  // namespace ketta
