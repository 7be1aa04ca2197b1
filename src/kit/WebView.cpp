/*
 * Shows web content through an engine that engine() makes on first need. This view sizes the
 * engine's widget, watches it for taps, the wheel and Escape, and hides it behind a failure label.
 * The engine reports back through the WebViewEngineClient methods, which keep m_loading, m_url and
 * the failure label in step and emit the load signals. Full screen moves the engine widget into a
 * black Window made for it and back again. While m_fullScreenWindow is set, isFullScreen() is
 * true, and layout and the failure label leave the widget alone.
 */
#include "kit/WebView.h"

#include "core/Font.h"
#include "kit/EditMenu.h"
#include "kit/Label.h"
#include "kit/MenuPlacement.h"
#include "kit/Screen.h"
#include "kit/Window.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace kit {

namespace {
const char *kNetworkFailed = "网络异常";
}  // namespace

// Both constructors start with the same default failure text; setFailureText replaces it.
WebView::WebView(QWidget *parent) : View(parent), m_failureText(QString::fromUtf8(kNetworkFailed)) {}

WebView::WebView(const QRectF &frame, QWidget *parent)
    : View(frame, parent), m_failureText(QString::fromUtf8(kNetworkFailed))
{
}

WebView::~WebView()
{
    // m_life expires first, so a script result the engine delivers while it is torn down is
    // dropped. m_engineWidget is a QPointer, so leaveFullScreen below copes if the widget went
    // with the engine.
    m_life.reset();
    m_engine.reset();
    // The full-screen window goes with the content, and says so.
    leaveFullScreen(false);
}

WebViewEngine *WebView::engine()
{
    if (!m_engine) {
        // The factory lookup is cached, so while the library is missing every call returns null
        // and m_engine stays empty.
        WebViewEngineFactory make = webViewEngineFactory();
        if (!make)
            return nullptr;
        m_engine.reset(make(this, this));
        m_engineWidget = m_engine->widget();
        m_engineWidget->setProperty(MenuPlacement::kTextSizeProperty, EditMenu::textSize());
        m_engineWidget->setGeometry(rect());
        // The engine is told only when scrolling was turned off before it existed; after that,
        // setScrollEnabled keeps it in step.
        if (!m_scrollEnabled)
            m_engine->setScrollEnabled(false);
        watchForTaps(m_engineWidget);
        // A failure shown before the engine existed keeps the widget hidden until
        // showFailure(false) reveals it.
        if (!isShowingFailure())
            m_engineWidget->show();
    }
    return m_engine.get();
}

QWidget *WebView::engineWidget() const
{
    return m_engineWidget;
}

void WebView::watchForTaps(QObject *object)
{
    // The engine draws into child widgets it makes later, so new children
    // are watched as they come.
    object->installEventFilter(this);
    // Recursion also covers widget children that already exist, at any depth.
    for (QObject *child : object->children())
        if (child->isWidgetType())
            watchForTaps(child);
}

bool WebView::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ChildAdded: {
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (child && child->isWidgetType())
            watchForTaps(child);
        break;
    }
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Only the left button counts. m_pressed keeps a release whose press came before a
        // full-screen move, or came from another button, from counting as a tap.
        if (mouse->button() == Qt::LeftButton) {
            m_pressed = true;
            m_pressAt = mouse->globalPosition();
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (m_pressed && mouse->button() == Qt::LeftButton) {
            m_pressed = false;
            // Press at (100,100) and release at (106,103): the Manhattan length is 9, which is 10
            // or less, so tapped is emitted. A release at (108,104) gives 12, so no tap.
            const QPointF moved = mouse->globalPosition() - m_pressAt;
            // In full screen the content is not where this view is.
            if (moved.manhattanLength() <= 10 && !isFullScreen())
                emit tapped(mapFromGlobal(mouse->globalPosition()));
        }
        break;
    }
    case QEvent::Wheel:
        // A page that does not scroll leaves the wheel to what holds it.
        if (!m_scrollEnabled && !isFullScreen()) {
            passWheelOn(*static_cast<QWheelEvent *>(event));
            // Returning true keeps the engine from scrolling as well.
            return true;
        }
        break;
    case QEvent::KeyPress:
        // The engine leaves the exit key to its host.
        if (isFullScreen() && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            exitFullScreen();
            return true;
        }
        break;
    case QEvent::Resize:
        // Keeps the content filling the full-screen window when that window is resized.
        if (watched == m_fullScreenWindow && m_engineWidget)
            m_engineWidget->setGeometry(m_fullScreenWindow->rect());
        break;
    default:
        break;
    }
    return View::eventFilter(watched, event);
}

void WebView::passWheelOn(const QWheelEvent &wheel)
{
    for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        // A fresh event is built for each ancestor with its own local position. It is ignored
        // first, so isAccepted() afterwards shows whether that widget took it. The walk stops at
        // the top-level window even when nobody accepts.
        QWheelEvent passed(w->mapFromGlobal(wheel.globalPosition()), wheel.globalPosition(), wheel.pixelDelta(),
                           wheel.angleDelta(), wheel.buttons(), wheel.modifiers(), wheel.phase(), wheel.inverted(),
                           wheel.source(), wheel.pointingDevice());
        passed.setTimestamp(wheel.timestamp());
        passed.ignore();
        QCoreApplication::sendEvent(w, &passed);
        if (passed.isAccepted() || w->isWindow())
            return;
    }
}

void WebView::layoutSubviews()
{
    // In full screen the widget belongs to the full-screen window and is sized by the Resize case
    // in eventFilter.
    if (m_engineWidget && !isFullScreen())
        m_engineWidget->setGeometry(rect());
    if (m_failureLabel)
        m_failureLabel->setGeometry(rect());
}

bool WebView::engineFullScreenRequested(bool on)
{
    // Leaving, or entering again, is always accepted. A new entry also needs a screen and an
    // engine widget, which enterFullScreen relies on.
    if (!on || isFullScreen())
        return true;
    // Nowhere to lay the content over: the page stays as it is.
    return fullScreenScreen() && m_engineWidget;
}

void WebView::engineFullScreenAccepted(bool on)
{
    if (!on) {
        leaveFullScreen();
        return;
    }
    // A repeated enter is ignored, so no second window is made.
    if (isFullScreen())
        return;
    if (Screen *screen = fullScreenScreen())
        enterFullScreen(new Window(screen));
}

Screen *WebView::fullScreenScreen() const
{
    // Prefers the screen of the window this view is shown in, and falls back to the current
    // screen.
    if (Window *own = Window::of(this))
        if (own->screen())
            return own->screen();
    return Screen::current();
}

void WebView::enterFullScreen(Window *window)
{
    window->setBackgroundColor(Qt::black);
    // The filter on the window serves the Resize case. Clearing m_pressed drops any press begun
    // before the move.
    window->installEventFilter(this);
    m_fullScreenWindow = window;
    m_pressed = false;
    m_engineWidget->setParent(window);
    m_engineWidget->setGeometry(window->rect());
    m_engineWidget->show();
    // Shown after the content is in place. Window::setVisible posts DidBecomeVisible here.
    window->show();
    m_engineWidget->setFocus();
    emit fullScreenChanged(true);
}

Window *WebView::fullScreenWindow() const
{
    return m_fullScreenWindow;
}

void WebView::exitFullScreen()
{
    if (!isFullScreen())
        return;
    // The page learns it too; its answer finds the content back here.
    if (m_engine)
        m_engine->exitFullScreen();
    leaveFullScreen();
}

void WebView::leaveFullScreen(bool notify)
{
    // The QPointer copy notices if hide() below deletes the window, since hide() posts a
    // notification and makes appearance calls.
    QPointer<Window> window = m_fullScreenWindow;
    if (!window)
        return;
    // Cleared before anything else runs, so isFullScreen() is already false for layout and for any
    // re-entry during hide().
    m_fullScreenWindow = nullptr;
    m_pressed = false;
    if (m_engineWidget) {
        // Reparenting hides the widget, hence the show() after it.
        m_engineWidget->setParent(this);
        m_engineWidget->setGeometry(rect());
        m_engineWidget->show();
    }
    window->removeEventFilter(this);
    // Hidden first, so the window's going is heard while it still exists;
    // deleted later, as this may run inside one of its own events.
    window->hide();
    if (window)
        window->deleteLater();
    if (notify)
        emit fullScreenChanged(false);
}

void WebView::load(const QUrl &url, const Headers &headers)
{
    // Set before loading, so url() answers at once; engineUrlChanged later replaces it with the
    // page's own address.
    m_url = url;
    // A new load clears a failure left by the last one.
    showFailure(false);
    if (WebViewEngine *e = engine()) {
        e->load(url, headers);
        return;
    }
    // Without the engine no page can show; say so as a failed load does.
    emit didStartLoad();
    // Failing here shows the failure label and emits didFailLoad after didStartLoad, the same
    // order a real load failure gives.
    engineLoadFailed(QStringLiteral("the web engine is not available"));
}

void WebView::loadHtml(const QString &html, const QUrl &baseUrl)
{
    m_url = baseUrl;
    showFailure(false);
    if (WebViewEngine *e = engine()) {
        e->setHtml(html, baseUrl);
        return;
    }
    emit didStartLoad();
    engineLoadFailed(QStringLiteral("the web engine is not available"));
}

void WebView::stop()
{
    if (m_engine)
        m_engine->stop();
}

QUrl WebView::url() const
{
    return m_url;
}

void WebView::evaluateJavaScript(const QString &script, ScriptCallback callback)
{
    WebViewEngine *e = engine();
    if (!e) {
        // With no engine the callback runs at once, before this method returns, with an invalid
        // QVariant.
        if (callback)
            callback(QVariant());
        return;
    }
    // Once the destructor resets m_life this copy expires, and the wrapper below drops the result.
    std::weak_ptr<int> life = m_life;
    e->runJavaScript(script, [life, callback = std::move(callback)](const QVariant &result) {
        if (!life.expired() && callback)
            callback(result);
    });
}

void WebView::setScrollEnabled(bool enabled)
{
    if (m_scrollEnabled == enabled)
        return;
    m_scrollEnabled = enabled;
    if (m_engine)
        m_engine->setScrollEnabled(enabled);
}

void WebView::setFailureText(const QString &text)
{
    m_failureText = text;
    if (m_failureLabel)
        m_failureLabel->setText(text);
}

bool WebView::isShowingFailure() const
{
    // isHidden, not isVisible: this stays true while the label was shown even if the view itself
    // is off screen.
    return m_failureLabel && !m_failureLabel->isHidden();
}

void WebView::showFailure(bool show)
{
    if (!show) {
        if (m_failureLabel)
            m_failureLabel->hide();
        if (m_engineWidget && !isFullScreen())
            m_engineWidget->show();
        return;
    }
    // Made on the first failure and reused after that.
    if (!m_failureLabel) {
        m_failureLabel = new Label(this);
        m_failureLabel->setTextAlignment(TextAlignment::Center);
        m_failureLabel->setTextColor(QColor(0x88, 0x88, 0x88));
        m_failureLabel->setNumberOfLines(0);
        m_failureLabel->QWidget::setFont(Font::system(15));
        m_failureLabel->setBackgroundColor(Qt::white);
    }
    m_failureLabel->setText(m_failureText);
    m_failureLabel->setGeometry(rect());
    // What the page showed before goes: the words stand on an empty page.
    if (m_engineWidget && !isFullScreen())
        m_engineWidget->hide();
    m_failureLabel->show();
    // Raised so the label covers the engine widget.
    m_failureLabel->raise();
}

void WebView::engineLoadStarted()
{
    m_loading = true;
    emit didStartLoad();
}

void WebView::engineLoadFinished()
{
    m_loading = false;
    // A finished load removes any failure label left from before.
    showFailure(false);
    emit didFinishLoad();
}

void WebView::engineLoadStopped()
{
    // Stopped loads clear the flag but emit nothing.
    m_loading = false;
}

void WebView::engineLoadFailed(const QString &error)
{
    m_loading = false;
    showFailure(true);
    emit didFailLoad(error);
}

void WebView::engineUrlChanged(const QUrl &url)
{
    // An empty URL is ignored, so m_url keeps the last address asked for.
    if (!url.isEmpty())
        m_url = url;
}

}  // namespace kit
