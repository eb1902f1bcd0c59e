#include "widgets/msgbox/msgbox.h"

#include <QApplication>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <memory>
#include <optional>

#include "widgets/desktop_font.h"
#include "widgets/msgbox/msgbox_seam.h"
#include "widgets/product.h"
#include "widgets/twips.h"

namespace ketta {

namespace {

// The box's look is the one piece of program-wide window state: every caller
// shows the same box, and the scheme colours it once for all of them.
struct LookState {
    std::optional<Colour> background;  // none: the list-box background colour
    Colour button = 0;                 // black means not set yet
    Colour text = 0;
    const Settings* settings = nullptr;
};

LookState& lookState() {
    static LookState state;
    return state;
}

QPointer<MsgForm>& sharedForm() {
    static QPointer<MsgForm> form;
    return form;
}

void deleteSharedForm() {
    delete sharedForm().data();
}

QPointer<QWidget>& homeWindow() {
    static QPointer<QWidget> home;
    return home;
}

// Centres the box on the window that asked: the active one, or the main
// window once a box has closed and none is active. Mid-screen only when the
// program shows no window at all.
void placeBox(MsgForm& form) {
    QWidget* owner = QApplication::activeWindow();
    if (owner == &form || (owner && !owner->isVisible())) owner = nullptr;
    if (!owner && homeWindow() && homeWindow()->isVisible()) owner = homeWindow()->window();
    form.winId();
    if (owner && owner->windowHandle() && form.windowHandle())
        form.windowHandle()->setTransientParent(owner->windowHandle());
    QRect area;
    if (owner) {
        area = owner->frameGeometry();
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    if (area.isValid()) form.move(area.center() - QPoint(form.width() / 2, form.height() / 2));
}

}  // namespace

void SetMsgboxColours(Colour background, Colour button, Colour text) {
    LookState& state = lookState();
    state.background = background;
    state.button = button;
    state.text = text;
}

void SetMsgboxHome(QWidget* home) {
    homeWindow() = home;
}

void AttachMsgboxSettings(const Settings* settings) {
    lookState().settings = settings;
}

void ResetMsgboxLook() {
    const Settings* settings = lookState().settings;
    lookState() = LookState{};
    lookState().settings = settings;
}

MsgboxLook CurrentMsgboxLook() {
    LookState& state = lookState();
    if (state.button == 0 && state.settings) {
        const int slot = state.settings->SchemeButtonSlot;
        if (slot >= 0 && slot < static_cast<int>(state.settings->SchemeColors.size()))
            state.button = state.settings->SchemeColors[slot];
    }
    MsgboxLook look;
    look.background = state.background ? toQColor(*state.background)
                                       : QApplication::palette().color(QPalette::Base);
    // A black face would hide the black caption; until a scheme gives a colour
    // the buttons keep the system's face.
    if (state.button != 0) look.button = toQColor(state.button);
    look.text = toQColor(state.text);
    look.font = QFont(QStringLiteral("Arial"));
    look.font.setPointSizeF(DesktopPoints(9.0));
    look.font.setBold(false);
    look.caption = QString::fromLatin1(ProductName);
    return look;
}

MsgForm& SharedMsgForm() {
    QPointer<MsgForm>& form = sharedForm();
    if (!form) {
        form = new MsgForm();
        static bool routineAdded = false;
        if (!routineAdded) {
            qAddPostRoutine(deleteSharedForm);
            routineAdded = true;
        }
    }
    return *form;
}

int MsgboxA(const QString& message, const QString& style) {
    const MsgboxLook look = CurrentMsgboxLook();
    MsgForm* form = &SharedMsgForm();
    // A box asked for while the shared one is up (from events run during a
    // job) gets a window of its own, so the first one's answer is kept.
    std::unique_ptr<MsgForm> second;
    if (form->isVisible()) {
        second = std::make_unique<MsgForm>();
        form = second.get();
    }
    form->prepare(message, style, look);
    placeBox(*form);
    if (MsgboxSeam* seam = MsgboxSeam::active()) return seam->respond(*form, message, style);
    form->exec();
    return form->code();
}

}  // namespace ketta
