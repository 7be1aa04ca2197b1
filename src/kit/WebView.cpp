#include "kit/WebView.h"

#include "kit/Screen.h"
#include "kit/Window.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineHttpRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace kit {

namespace {
const QString kScrollLockName = QStringLiteral("kit-scroll-lock");
// Chromium's code for a load that was aborted (by stop or a newer navigation).
constexpr int kAborted = -3;

// Kept in the page's own style sheet so it also holds for every page loaded
// later; runs in an isolated world, out of the page's scripts' way.
const char *kLockScroll = R"JS((function () {
  if (document.getElementById('kit-scroll-lock')) return;
  var s = document.createElement('style');
  s.id = 'kit-scroll-lock';
  s.textContent = 'html, body { overflow: hidden !important; }';
  (document.head || document.documentElement).appendChild(s);
})();)JS";
const char *kUnlockScroll = R"JS((function () {
  var s = document.getElementById('kit-scroll-lock');
  if (s) s.remove();
})();)JS";
}  // namespace

WebView::WebView(QWidget *parent) : View(parent) {}

WebView::WebView(const QRectF &frame, QWidget *parent) : View(frame, parent) {}

WebView::~WebView()
{
    m_life.reset();
    delete m_engine;
    // The full-screen window goes with the content, and says so.
    leaveFullScreen(false);
}

QWebEngineView *WebView::engine()
{
    if (!m_engine) {
        m_engine = new QWebEngineView(this);
        m_engine->setGeometry(rect());
        connect(m_engine->page(), &QWebEnginePage::loadingChanged, this, &WebView::onLoadingChanged);
        connect(m_engine->page(), &QWebEnginePage::urlChanged, this, [this](const QUrl &url) {
            if (!url.isEmpty())
                m_url = url;
        });
        m_engine->settings()->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);
        connect(m_engine->page(), &QWebEnginePage::fullScreenRequested, this, &WebView::onFullScreenRequested);
        if (!m_scrollEnabled)
            applyScrollLock();
        watchForTaps(m_engine);
        m_engine->show();
    }
    return m_engine;
}

void WebView::watchForTaps(QObject *object)
{
    // The engine draws into child widgets it makes later, so new children
    // are watched as they come.
    object->installEventFilter(this);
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
            const QPointF moved = mouse->globalPosition() - m_pressAt;
            // In full screen the content is not where this view is.
            if (moved.manhattanLength() <= 10 && !isFullScreen())
                emit tapped(mapFromGlobal(mouse->globalPosition()));
        }
        break;
    }
    case QEvent::KeyPress:
        // The engine leaves the exit key to its host.
        if (isFullScreen() && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            exitFullScreen();
            return true;
        }
        break;
    case QEvent::Resize:
        if (watched == m_fullScreenWindow && m_engine)
            m_engine->setGeometry(m_fullScreenWindow->rect());
        break;
    default:
        break;
    }
    return View::eventFilter(watched, event);
}

void WebView::layoutSubviews()
{
    if (m_engine && !isFullScreen())
        m_engine->setGeometry(rect());
}

void WebView::onFullScreenRequested(QWebEngineFullScreenRequest request)
{
    if (!request.toggleOn()) {
        request.accept();
        leaveFullScreen();
        return;
    }
    if (isFullScreen()) {
        request.accept();
        return;
    }
    Screen *screen = nullptr;
    if (Window *own = Window::of(this))
        screen = own->screen();
    if (!screen)
        screen = Screen::current();
    // Nowhere to lay the content over: the page stays as it is.
    if (!screen || !m_engine) {
        request.reject();
        return;
    }
    request.accept();
    enterFullScreen(new Window(screen));
}

void WebView::enterFullScreen(Window *window)
{
    window->setBackgroundColor(Qt::black);
    window->installEventFilter(this);
    m_fullScreenWindow = window;
    m_pressed = false;
    m_engine->setParent(window);
    m_engine->setGeometry(window->rect());
    m_engine->show();
    window->show();
    m_engine->setFocus();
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
        m_engine->triggerPageAction(QWebEnginePage::ExitFullScreen);
    leaveFullScreen();
}

void WebView::leaveFullScreen(bool notify)
{
    QPointer<Window> window = m_fullScreenWindow;
    if (!window)
        return;
    m_fullScreenWindow = nullptr;
    m_pressed = false;
    if (m_engine) {
        m_engine->setParent(this);
        m_engine->setGeometry(rect());
        m_engine->show();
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
    m_url = url;
    QWebEngineHttpRequest request(url);
    for (const auto &[name, value] : headers)
        request.setHeader(name, value);
    engine()->load(request);
}

void WebView::loadHtml(const QString &html, const QUrl &baseUrl)
{
    m_url = baseUrl;
    engine()->setHtml(html, baseUrl);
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
    std::weak_ptr<int> life = m_life;
    engine()->page()->runJavaScript(script, QWebEngineScript::MainWorld,
                                    [life, callback = std::move(callback)](const QVariant &result) {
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
        applyScrollLock();
}

void WebView::applyScrollLock()
{
    QWebEnginePage *page = m_engine->page();
    QWebEngineScriptCollection &scripts = page->scripts();
    for (const QWebEngineScript &s : scripts.find(kScrollLockName))
        scripts.remove(s);
    if (!m_scrollEnabled) {
        QWebEngineScript lock;
        lock.setName(kScrollLockName);
        lock.setSourceCode(QString::fromLatin1(kLockScroll));
        lock.setInjectionPoint(QWebEngineScript::DocumentReady);
        lock.setWorldId(QWebEngineScript::ApplicationWorld);
        lock.setRunsOnSubFrames(false);
        scripts.insert(lock);
    }
    // The page already shown changes at once too.
    page->runJavaScript(QString::fromLatin1(m_scrollEnabled ? kUnlockScroll : kLockScroll),
                        QWebEngineScript::ApplicationWorld);
}

void WebView::onLoadingChanged(const QWebEngineLoadingInfo &info)
{
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        m_loading = true;
        emit didStartLoad();
        break;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        m_loading = false;
        emit didFinishLoad();
        break;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        m_loading = false;
        break;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        m_loading = false;
        if (info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain)
            emit didFinishLoad();
        else if (info.errorCode() != kAborted)
            emit didFailLoad(info.errorString());
        break;
    }
}

}  // namespace kit
