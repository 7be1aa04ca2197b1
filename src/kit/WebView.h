#pragma once

#include "kit/View.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <functional>
#include <memory>

class QWebEngineFullScreenRequest;
class QWebEngineLoadingInfo;
class QWebEngineView;

namespace kit {

class Window;

// A view showing web content through the browser engine. The engine is made
// on the first load or script, so screens that never show web content never
// start it.
//
// Every main-frame load, including links followed inside the page, gives
// didStartLoad and then didFinishLoad or didFailLoad. A load cancelled by a
// newer one or by stop() is not a failure and reports nothing further. An
// HTTP error status counts as finished: the page shows the server's answer.
//
// Content may go full screen (a video's full-screen button, or a script's
// requestFullscreen()): it is then shown in a window of its own laid over
// every window of the screen, which is posted as a window becoming visible;
// leaving (the content's own exit, Escape, exitFullScreen()) hides that
// window again, posted as a window becoming hidden, and puts the content
// back in this view.
class WebView : public View {
    Q_OBJECT
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;
    using ScriptCallback = std::function<void(const QVariant &)>;

    explicit WebView(QWidget *parent = nullptr);
    explicit WebView(const QRectF &frame, QWidget *parent = nullptr);
    ~WebView() override;

    void load(const QUrl &url, const Headers &headers = {});
    void loadHtml(const QString &html, const QUrl &baseUrl = {});
    void stop();
    // The address asked for last, or the page's own once it has moved on
    // (a link followed, a redirect).
    QUrl url() const;
    bool isLoading() const { return m_loading; }

    // Runs `script` in the page; `callback` later receives its result (an
    // invalid QVariant for undefined or an error), and never once this view
    // is gone.
    void evaluateJavaScript(const QString &script, ScriptCallback callback = {});

    bool scrollEnabled() const { return m_scrollEnabled; }
    void setScrollEnabled(bool enabled);

    bool hasEngine() const { return !m_engine.isNull(); }

    bool isFullScreen() const { return !m_fullScreenWindow.isNull(); }
    // The window that shows the content while in full screen, else null.
    Window *fullScreenWindow() const;
    // Leaves full screen at once; nothing when not in full screen.
    void exitFullScreen();

    void layoutSubviews() override;

signals:
    void didStartLoad();
    void didFinishLoad();
    void didFailLoad(const QString &error);
    // A short press and release without moving on the web content, in
    // this view's coordinates; the page gets the touch as usual.
    void tapped(QPointF position);
    void fullScreenChanged(bool fullScreen);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWebEngineView *engine();
    void onLoadingChanged(const QWebEngineLoadingInfo &info);
    void onFullScreenRequested(QWebEngineFullScreenRequest request);
    void enterFullScreen(Window *window);
    void leaveFullScreen(bool notify = true);
    void applyScrollLock();

    void watchForTaps(QObject *object);

    QPointer<QWebEngineView> m_engine;
    QPointer<Window> m_fullScreenWindow;
    QPointF m_pressAt;
    bool m_pressed = false;
    QUrl m_url;
    bool m_loading = false;
    bool m_scrollEnabled = true;
    // Script callbacks hold a weak reference, so none runs after the view.
    std::shared_ptr<int> m_life = std::make_shared<int>(0);
};

}  // namespace kit
