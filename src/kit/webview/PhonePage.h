#pragma once

#include <QWebEnginePage>

class QWebEngineView;

namespace kit::webview {

// The page of a web view. Its touch script asks for the selection's menu by
// a console line that starts with token(); the page shows the menu then.
class PhonePage final : public QWebEnginePage {
public:
    explicit PhonePage(QWebEngineView *view);

    // Random for each page, so the page's own scripts cannot ask.
    QString token() const { return m_token; }

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                                  const QString &source) override;

private:
    QWebEngineView *m_view;
    QString m_token;
};

// Leaves a web page only what the phone app offers: no scrollbars, a menu
// with copying (and, in a form field, cutting, pasting and selecting) inside
// the window or none at all, media controls without a download entry, and
// no downloads at all.
void limitToPhone(QWebEngineView *view);

}  // namespace kit::webview
