#pragma once

// The seam between the web view and the browser engine. The engine lives in
// a library of its own (canyon_webview), loaded when the first web view makes
// its engine, so a start that shows no web content never loads it. Only Qt
// types cross the seam; the library links nothing of the kit.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <functional>

class QWidget;

namespace kit {

// What the engine tells its web view.
class WebViewEngineClient {
public:
    virtual void engineLoadStarted() = 0;
    virtual void engineLoadFinished() = 0;
    // Stopped by stop() or a newer load: no failure.
    virtual void engineLoadStopped() = 0;
    virtual void engineLoadFailed(const QString &error) = 0;
    virtual void engineUrlChanged(const QUrl &url) = 0;
    // The content asks to enter (on) or leave full screen; true accepts.
    virtual bool engineFullScreenRequested(bool on) = 0;
    // Then, once the engine has been told, the content moves.
    virtual void engineFullScreenAccepted(bool on) = 0;

protected:
    ~WebViewEngineClient() = default;
};

// One page in the engine, shown by widget().
class WebViewEngine {
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    virtual ~WebViewEngine() = default;
    virtual QWidget *widget() = 0;
    virtual void load(const QUrl &url, const Headers &headers) = 0;
    virtual void setHtml(const QString &html, const QUrl &baseUrl) = 0;
    virtual void stop() = 0;
    // In the page's own world; the callback may run after the engine is gone
    // unless the caller guards it.
    virtual void runJavaScript(const QString &script, std::function<void(const QVariant &)> callback) = 0;
    virtual void setScrollEnabled(bool enabled) = 0;
    // Tells the page full screen has ended.
    virtual void exitFullScreen() = 0;
};

// The library's one entry point, looked up by this name.
using WebViewEngineFactory = WebViewEngine *(*)(QWidget *parent, WebViewEngineClient *client);
inline constexpr char kWebViewEngineFactorySymbol[] = "canyon_webview_create";
inline constexpr char kWebViewEngineLibrary[] = "canyon_webview";

// Loads the library on first call and returns its factory, or null (with a
// warning once) when it cannot be found. Searched: $CANYON_WEBVIEW_LIBRARY,
// then beside the program, its ../lib folders, then the build tree.
WebViewEngineFactory webViewEngineFactory();

}  // namespace kit
