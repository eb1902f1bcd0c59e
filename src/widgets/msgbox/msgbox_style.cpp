/*
 * Turns a style string such as "vbYesNo+vbQuestion" into pictures and buttons. ParseMsgboxStyle
 * looks each part up twice, as a picture keyword and as a button keyword, and collects everything
 * asked for. ShownButtons then cuts the list to what the box can hold, and FrameCloseCode works on
 * that cut list, so closing the frame never gives the code of a dropped button.
 */
#include "widgets/msgbox/msgbox_style.h"

#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <utility>

namespace ketta {

namespace {

// Only blanks are trimmed: a tab inside a keyword makes it match nothing.
QString trimBlanks(const QString& text) {
    int first = 0;
    int last = static_cast<int>(text.size());
    while (first < last && text[first] == QLatin1Char(' ')) ++first;
    while (last > first && text[last - 1] == QLatin1Char(' ')) --last;
    // For text of blanks only, first has reached last, and the result is empty.
    return text.mid(first, last - first);
}

// Expects a trimmed, lower-case word and matches it whole. A miss gives -1, because 0 is a real
// place, PicQuestion.
int pictureFor(const QString& word) {
    static const std::pair<const char*, int> table[] = {
        {"vbquestion", PicQuestion},
        {"vbexclamation", PicExclamation},
        {"vbinformation", PicInformation},
        {"vberror", PicError},
        {"vbcritical", PicCritical},
        {"vbhappy", PicHappy},
        {"vbtrash", PicTrash},
        {"vbprint", PicPrint},
        {"vblighton", PicLightOn},
        {"vbexit", PicExit},
        {"vbcustom", PicExit},
        {"vbsave", PicSave},
        {"vbopen", PicOpen},
    };
    for (const auto& [keyword, place] : table)
        if (word == QLatin1String(keyword)) return place;
    return -1;
}

std::vector<MsgButtonSpec> buttonsFor(const QString& word) {
    const MsgButtonSpec ok{QStringLiteral("Ok"), MsgOk};
    const MsgButtonSpec cancel{QStringLiteral("Cancel"), MsgCancel};
    const MsgButtonSpec abort{QStringLiteral("Abort"), MsgAbort};
    const MsgButtonSpec retry{QStringLiteral("Retry"), MsgRetry};
    const MsgButtonSpec ignore{QStringLiteral("Ignore"), MsgIgnore};
    const MsgButtonSpec yes{QStringLiteral("Yes"), MsgYes};
    const MsgButtonSpec no{QStringLiteral("No"), MsgNo};
    if (word == QLatin1String("vbok") || word == QLatin1String("vbokonly")) return {ok};
    // Also reads "Ok" but answers 0 instead of 1, so callers can tell the two apart.
    if (word == QLatin1String("vbnormal")) return {{QStringLiteral("Ok"), MsgNormal}};
    if (word == QLatin1String("vbcancel")) return {cancel};
    if (word == QLatin1String("vbabort")) return {abort};
    if (word == QLatin1String("vbretry")) return {retry};
    if (word == QLatin1String("vbignore")) return {ignore};
    if (word == QLatin1String("vbyes")) return {yes};
    if (word == QLatin1String("vbno")) return {no};
    if (word == QLatin1String("vbokcancel") || word == QLatin1String("vbcancelok"))
        return {ok, cancel};
    if (word == QLatin1String("vbyesno")) return {yes, no};
    if (word == QLatin1String("vbyesnocancel")) return {yes, no, cancel};
    if (word == QLatin1String("vbretrycancel")) return {retry, cancel};
    if (word == QLatin1String("vbabortretryignore")) return {abort, retry, ignore};
    // "Continue" answers with the code of Yes, 6.
    if (word == QLatin1String("vbcontinuecancel"))
        return {{QStringLiteral("Continue"), MsgYes}, cancel};
    return {};
}

}  // namespace

MsgboxStyle ParseMsgboxStyle(const QString& style) {
    MsgboxStyle result;
    // "vbYesNo + vbQuestion" splits into "vbyesno " and " vbquestion"; trimmed, they give the
    // buttons Yes and No and picture 0.
    const QStringList parts = style.toLower().split(QLatin1Char('+'));
    for (const QString& part : parts) {
        const QString word = trimBlanks(part);
        const int place = pictureFor(word);
        if (place >= 0) result.pictures[place] = true;
        // "Continue" comes with its own picture.
        if (word == QLatin1String("vbcontinuecancel")) result.pictures[PicInformation] = true;
        // Buttons add up over the parts, repeats included: "vbOk+vbOk" asks for two. A repeated
        // picture only sets its flag again.
        for (const MsgButtonSpec& button : buttonsFor(word)) result.buttons.push_back(button);
    }
    return result;
}

std::vector<MsgButtonSpec> ShownButtons(const MsgboxStyle& style) {
    if (style.buttons.empty()) return {{QStringLiteral("Ok"), MsgOk}};
    // "vbYesNoCancel+vbRetry" asks for four buttons; Retry, the last, is dropped.
    const auto count = std::min<size_t>(style.buttons.size(), MsgButtonPlaces);
    return {style.buttons.begin(), style.buttons.begin() + static_cast<std::ptrdiff_t>(count)};
}

int FrameCloseCode(const std::vector<MsgButtonSpec>& shown) {
    // Two passes, so that Cancel wins wherever it stands: Yes, No, Cancel gives 2 although No
    // comes first. Abort, Retry, Ignore has neither and gives 3, its first code.
    for (const MsgButtonSpec& b : shown)
        if (b.code == MsgCancel) return MsgCancel;
    for (const MsgButtonSpec& b : shown)
        if (b.code == MsgNo) return MsgNo;
    return shown.empty() ? MsgOk : shown.front().code;
}

}  // namespace ketta
