// The pictures of the message box, drawn in code: question, exclamation,
// information, error, critical stop, happy face, waste bin, printer, lit lamp,
// exit, save and open. Most are 32 by 32 pixels; bin, save and open 24 by 24.
#pragma once

#include <QPixmap>

namespace ketta {

// Edge length in pixels of the picture at a place (0 for the empty places).
int MsgPictureSize(int place);

// The picture of a place (see msgbox_style.h), drawn for the given device
// pixel ratio; a null pixmap for the empty places 9 and 13.
QPixmap MsgPicture(int place, qreal devicePixelRatio = 1.0);

}  // namespace ketta
