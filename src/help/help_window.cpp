#include "help/help_window.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>

#include "widgets/twips.h"
#include "widgets/web_browser.h"

namespace ketta {

namespace {

constexpr int BrowserLeft = 60, BrowserTop = 60;  // twips

// A plain widget reads as a filler to assistive technology; the help window
// is a window of its own beside the main one.
QAccessibleInterface* helpWindowFace(const QString& className, QObject* object) {
    if (className != QLatin1String("ketta::Form4") || !object->isWidgetType()) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

}  // namespace

Form4::Form4(const Settings& settings) : settings_(settings), WebBrowser1(new WebBrowser(this)) {
    static const bool faceInstalled = [] {
        QAccessible::installFactory(helpWindowFace);
        return true;
    }();
    (void)faceInstalled;
    setObjectName("Form4");
    setWindowTitle("Quenty Help");
    setAccessibleName("Quenty Help");
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    WebBrowser1->setObjectName("WebBrowser1");
    WebBrowser1->setAccessibleName("Help page");
    WebBrowser1->move(twipsToPixels(BrowserLeft), twipsToPixels(BrowserTop));
    resize(twipsToPixels(9000), twipsToPixels(8000));
}

void Form4::open(const QString& address) {
    WebBrowser1->setUrl(address);
}

// A scheme applied while the window is open shows the next time it comes up.
bool Form4::event(QEvent* event) {
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) {
        QPalette own = palette();
        own.setColor(QPalette::Window, toQColor(settings_.SchemeColors[2]));
        setPalette(own);
    }
    return QWidget::event(event);
}

// Escape closes the window from wherever the focus is inside it, the page
// included.
void Form4::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form4::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int w = width() - twipsToPixels(120);
    const int h = height() - twipsToPixels(180) - WebBrowser1->y();
    // A window too small for the view leaves the view as it was.
    if (w > 0 && h > 0) WebBrowser1->resize(w, h);
}

}  // namespace ketta
