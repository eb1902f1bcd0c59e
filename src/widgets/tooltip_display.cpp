#include "widgets/tooltip_display.h"

#include <QAccessible>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <algorithm>

#include "widgets/labelx.h"
#include "widgets/twips.h"

namespace ketta {

namespace {

QString firstLine(const QString& tip) {
    return tip.section('|', 0, 0);
}

// Marks a name that came from the tip, not from the program or a caption.
constexpr const char* NamedByTip = "kettaNamedByTip";

// Readers of the screen get the whole tip, one line per "|"; a control
// without a caption is named by the tip's first line. A name taken from an
// earlier tip is dropped first, so a caption the control has gained since
// names it again, and a name the program gave stays.
void describe(QWidget* widget, const QString& tip) {
    if (widget->property(NamedByTip).toBool()) {
        widget->setAccessibleName(QString());
        widget->setProperty(NamedByTip, false);
    }
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    const QString name = face ? face->text(QAccessible::Name) : widget->accessibleName();
    if (name.isEmpty()) {
        widget->setAccessibleName(firstLine(tip));
        widget->setProperty(NamedByTip, true);
    }
    widget->setAccessibleDescription(QString(tip).replace('|', '\n'));
}

// Where the label lives and anchors are measured: the main window's client
// area (below its menu bar), or the window itself.
QWidget* hostOf(QWidget* window) {
    if (auto* main = qobject_cast<QMainWindow*>(window); main && main->centralWidget())
        return main->centralWidget();
    return window;
}

}  // namespace

bool TooltipCarrier::carrierEvent(QWidget* self, QEvent* event, const std::function<bool()>& base) {
    const QEvent::Type type = event->type();
    if (type == QEvent::ToolTip) {
        event->accept();
        return true;
    }
    const bool done = base();
    if (type == QEvent::ToolTipChange) {
        props_.TagX = self->toolTip();
        if (!props_.TagX.isEmpty()) describe(self, props_.TagX);
    } else if (type == QEvent::MouseMove) {
        if (TooltipDisplay* display = TooltipDisplay::of(self)) display->hover(self, props_);
    }
    return done;
}

TooltipCarrier* AsTooltipCarrier(QWidget* widget) {
    return dynamic_cast<TooltipCarrier*>(widget);
}

TooltipDisplay::TooltipDisplay(QWidget* window)
    : QObject(window), label_(new Labelx(hostOf(window))), timer_(new QTimer(this)) {
    setObjectName("TooltipDisplay");
    label_->setObjectName("ToolTipLabel");
    label_->setAutoSize(true);
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    label_->hide();
    timer_->setObjectName("ttimer");
    timer_->setInterval(HideAfterMs);
    timer_->setSingleShot(false);
    connect(timer_, &QTimer::timeout, this, &TooltipDisplay::hide);

    // Moving over the bare window hides the tip.
    for (QWidget* bare : {window, hostOf(window)}) {
        bare->setMouseTracking(true);
        bare->installEventFilter(this);
    }
}

TooltipDisplay* TooltipDisplay::of(const QWidget* widget) {
    if (widget == nullptr) return nullptr;
    return widget->window()->findChild<TooltipDisplay*>("TooltipDisplay",
                                                        Qt::FindDirectChildrenOnly);
}

void TooltipDisplay::hover(QWidget* widget, const TooltipProps& props) {
    if (label_->isVisible() && label_->text() == props.TagX) return;
    if (props.TagX.isEmpty()) {
        hide();
        return;
    }
    label_->setCaption(props.TagX);
    const int w = label_->width(), h = label_->height();
    const int x = twipsToPixels(props.Topx), y = twipsToPixels(props.TopY);
    int left = x + widget->width(), top = y + widget->height();
    if (props.ToolTipXY.size() == 2) {
        left = props.ToolTipXY[0] == 'L' ? x - w : x + widget->width();
        top = props.ToolTipXY[1] == 'T' ? y - h : y + widget->height();
    }
    // Kept inside the window: a tip above a control on the window's top edge
    // would otherwise open out of sight.
    const QWidget* host = label_->parentWidget();
    left = std::clamp(left, 0, std::max(0, host->width() - w));
    top = std::clamp(top, 0, std::max(0, host->height() - h));
    label_->move(left, top);
    label_->show();
    label_->raise();
    timer_->start();
}

void TooltipDisplay::hide() {
    label_->setCaption(QString());
    label_->QWidget::hide();
    timer_->stop();
}

bool TooltipDisplay::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove && label_->isVisible()) hide();
    return QObject::eventFilter(watched, event);
}

void PrepareTooltips(QWidget* window) {
    if (TooltipDisplay::of(window) == nullptr) new TooltipDisplay(window);
    QWidget* host = hostOf(window);
    for (QWidget* control : host->findChildren<QWidget*>()) {
        const QString tip = control->toolTip();
        TooltipCarrier* carrier = AsTooltipCarrier(control);
        if (carrier == nullptr) {
            if (tip.isEmpty()) continue;
            describe(control, tip);
            control->setToolTip(QString());
            continue;
        }
        // The anchor is the control's place on the window, so the tip comes
        // up beside it wherever its container sits. Controls whose tip is
        // given later (the file label) get theirs now as well.
        TooltipProps& props = carrier->tooltipProps();
        props.TagX = tip;
        const QPoint at = control->mapTo(host, QPoint(0, 0));
        props.Topx = static_cast<int>(pixelsToTwips(at.x()) + 0.5);
        props.TopY = static_cast<int>(pixelsToTwips(at.y()) + 0.5);
    }
}

}  // namespace ketta
