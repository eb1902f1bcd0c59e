// Reading the style string of a message box: which pictures it shows and which
// buttons, with their captions and answer codes, it offers. Kept apart from the
// window so the keyword table can be checked on its own.
#pragma once

#include <QString>
#include <vector>

namespace ketta {

// Answer codes of the message box buttons; callers compare results with these.
constexpr int MsgNormal = 0;
constexpr int MsgOk = 1;
constexpr int MsgCancel = 2;
constexpr int MsgAbort = 3;
constexpr int MsgRetry = 4;
constexpr int MsgIgnore = 5;
constexpr int MsgYes = 6;
constexpr int MsgNo = 7;

// Picture places of the box; 9 and 13 exist but never hold a picture.
constexpr int MsgPicturePlaces = 14;
constexpr int PicQuestion = 0;
constexpr int PicExclamation = 1;
constexpr int PicInformation = 2;
constexpr int PicError = 3;
constexpr int PicCritical = 4;
constexpr int PicHappy = 5;
constexpr int PicTrash = 6;
constexpr int PicPrint = 7;
constexpr int PicLightOn = 8;
constexpr int PicExit = 10;
constexpr int PicSave = 11;
constexpr int PicOpen = 12;

// The box has room for this many buttons.
constexpr int MsgButtonPlaces = 3;

struct MsgButtonSpec {
    QString caption;
    int code = MsgOk;
    bool operator==(const MsgButtonSpec& o) const { return caption == o.caption && code == o.code; }
};

struct MsgboxStyle {
    std::vector<bool> pictures = std::vector<bool>(MsgPicturePlaces, false);
    std::vector<MsgButtonSpec> buttons;  // every button asked for, in order
};

// Lower-cases the style, splits it at "+", trims each part and looks it up;
// unknown and empty parts are skipped.
MsgboxStyle ParseMsgboxStyle(const QString& style);

// The buttons the box shows: the first three asked for, or one "Ok" (1) when
// the style asks for none.
std::vector<MsgButtonSpec> ShownButtons(const MsgboxStyle& style);

// The answer when the box is closed by its frame rather than a button: Cancel
// when offered, else No when offered, else the first button's code.
int FrameCloseCode(const std::vector<MsgButtonSpec>& shown);

}  // namespace ketta
