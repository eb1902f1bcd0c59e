// The program's browser view: a local HTML page shown in a text browser, so
// the help page needs no web engine. Setting Url opens the address.
#pragma once

#include <QTextBrowser>

namespace ketta {

class WebBrowser : public QTextBrowser {
    Q_OBJECT
  public:
    explicit WebBrowser(QWidget* parent = nullptr);

    QString Url() const { return url_; }
    void setUrl(const QString& address);

  private:
    QString url_;
};

}  // namespace ketta
