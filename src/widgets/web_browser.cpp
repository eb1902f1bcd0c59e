/*
 * Remembers the address as given and loads it, leaving external links to the desktop.
 */
#include "widgets/web_browser.h"

#include <QUrl>

namespace ketta {

WebBrowser::WebBrowser(QWidget* parent) : QTextBrowser(parent) {
    setOpenExternalLinks(true);
}

void WebBrowser::setUrl(const QString& address) {
    url_ = address;
    setSource(QUrl(address));
}

}  // namespace ketta
