/*
 * Declares a pager page that shows a titled web page whose title and URL are set before the view
 * loads.
 */
#pragma once

#include "kit/WebView.h"
#include "screen/TLPagerPage.h"
#include "kit/ViewController.h"

#include <QPointer>

namespace kit {
class WebView;
}

// A live-stream site's channel page in a web view; a page of the tab pager.
class GameLiveViewController : public kit::ViewController, public TLPagerPage {
    Q_OBJECT
public:
    explicit GameLiveViewController(QObject *parent = nullptr);

    QString titleName() const override { return m_titleName; }
    void setTitleName(const QString &name) { m_titleName = name; }
    QString url() const { return m_url; }
    void setUrl(const QString &url) { m_url = url; }

    // Null until viewDidLoad has run.
    kit::WebView *GameLiveWebView() const { return m_webView; }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    QString m_titleName;
    QString m_url;
    // QPointer becomes null if the web view is destroyed, which viewDidLayoutSubviews checks for.
    QPointer<kit::WebView> m_webView;
};
