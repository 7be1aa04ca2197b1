/*
 * Shows the title and loads the URL once the view loads, and keeps the web view sized to the
 * view's bounds.
 */
#include "home/GameLiveViewController.h"

#include "kit/NavigationItem.h"
#include "kit/View.h"
#include "kit/WebView.h"

#include <QUrl>

GameLiveViewController::GameLiveViewController(QObject *parent) : kit::ViewController(parent) {}

void GameLiveViewController::viewDidLoad()
{
    kit::ViewController::viewDidLoad();
    navigationItem()->setTitle(m_titleName);
    view()->setBackgroundColor(Qt::white);
    m_webView = new kit::WebView(view()->bounds(), view());
    m_webView->load(QUrl(m_url));
}

void GameLiveViewController::viewDidLayoutSubviews()
{
    // Null before viewDidLoad, or after the web view has been destroyed.
    if (m_webView)
        m_webView->setFrame(view()->bounds());
}
