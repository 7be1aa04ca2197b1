#pragma once

#include "kit/View.h"
#include "kit/WebViewEngine.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <functional>
#include <memory>

class QWheelEvent;

namespace kit {

class Label;
class Screen;
class Window;

// A view showing web content through the browser engine. The engine is made
// on the first load or script, so screens that never show web content never
// start it; its library is loaded then too (see WebViewEngine.h).
//
// The mouse acts as a finger on the phone: a press dragged on the page
// scrolls it and selects no text; a click still clicks; a press held still
// on text, or a double click, selects the word and offers 复制 in a menu; a
// drag begun on an end of the selection moves that end. With scrolling off
// the wheel scrolls whatever holds the view (a table, a page). Menus' text
// has the size of the device's body text (EditMenu::textSize()). A failed
// load shows failureText() over an empty page, never the engine's own error
// page.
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
class WebView : public View, private WebViewEngineClient {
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

    bool hasEngine() const { return m_engine != nullptr; }

    // Shown over an empty page when a load fails.
    QString failureText() const { return m_failureText; }
    void setFailureText(const QString &text);
    bool isShowingFailure() const;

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
    // this view's coordinates; the page gets the touch as usual. Unlike a
    // control's tap it carries where it landed: the listener asks the page
    // what lies under the finger there.
    void tapped(const QPointF &position);
    void fullScreenChanged(bool fullScreen);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Null when the engine's library cannot be loaded.
    WebViewEngine *engine();
    QWidget *engineWidget() const;
    // The screen full-screen content is laid over, or null.
    Screen *fullScreenScreen() const;
    void enterFullScreen(Window *window);
    void leaveFullScreen(bool notify = true);
    void showFailure(bool show);

    void engineLoadStarted() override;
    void engineLoadFinished() override;
    void engineLoadStopped() override;
    void engineLoadFailed(const QString &error) override;
    void engineUrlChanged(const QUrl &url) override;
    bool engineFullScreenRequested(bool on) override;
    void engineFullScreenAccepted(bool on) override;

    void watchForTaps(QObject *object);
    // Offers the wheel to each widget that holds this view, nearest first,
    // until one takes it.
    void passWheelOn(const QWheelEvent &wheel);

    std::unique_ptr<WebViewEngine> m_engine;
    QPointer<QWidget> m_engineWidget;
    QPointer<Label> m_failureLabel;
    QString m_failureText;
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
