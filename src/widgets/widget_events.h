// What the program's widgets hand to their MouseDown, MouseMove and MouseUp
// handlers: button, shift state and the point in twips.
#pragma once

#include <QMouseEvent>

#include "widgets/input_codes.h"
#include "widgets/twips.h"

namespace ketta {

struct MouseArgs {
    int button;
    int shift;
    int x;
    int y;
};

inline MouseArgs mouseArgs(const QMouseEvent& event, bool moving) {
    const QPointF at = event.position();
    return {moving ? MouseButtonsCode(event.buttons()) : MouseButtonCode(event.button()),
            ShiftCode(event.modifiers()), static_cast<int>(pixelsToTwips(at.x()) + 0.5),
            static_cast<int>(pixelsToTwips(at.y()) + 0.5)};
}

// Emits signal(button, shift, x, y) of widget for the event.
#define KETTA_EMIT_MOUSE(signal, event, moving)               \
    do {                                                      \
        const MouseArgs args = mouseArgs(*(event), moving);   \
        emit signal(args.button, args.shift, args.x, args.y); \
    } while (false)

}  // namespace ketta
