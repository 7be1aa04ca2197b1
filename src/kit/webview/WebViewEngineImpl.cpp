// The browser-engine side of kit::WebView, built as its own library so that
// the program loads the engine only when a web view first needs it.
#include "kit/WebViewEngine.h"
#include "PhonePage.h"

#include <QPointer>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineHttpRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <utility>

namespace {

const QString kScrollLockName = QStringLiteral("kit-scroll-lock");
const QString kDragScrollName = QStringLiteral("kit-drag-scroll");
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

// A press dragged on the page scrolls it, as a finger does, instead of
// selecting text; a press that stays put is still a click. Form fields and
// media controls keep the mouse as it is.
const char *kDragScroll = R"JS((function () {
  if (window.__kitDragScroll) return;
  window.__kitDragScroll = true;
  var press = null, dragging = false, eatClick = false;
  function scroller(n) {
    for (; n && n.nodeType === 1 && n !== document.body && n !== document.documentElement; n = n.parentElement) {
      var s = getComputedStyle(n);
      var y = (s.overflowY === 'auto' || s.overflowY === 'scroll') && n.scrollHeight > n.clientHeight;
      var x = (s.overflowX === 'auto' || s.overflowX === 'scroll') && n.scrollWidth > n.clientWidth;
      if (x || y) return n;
    }
    return null;
  }
  function keepsMouse(t) {
    return t && t.closest && t.closest('input, textarea, select, [contenteditable=""], [contenteditable="true"], video[controls], audio');
  }
  window.addEventListener('mousedown', function (e) {
    press = null;
    dragging = false;
    if (e.button !== 0 || keepsMouse(e.target)) return;
    press = { x: e.clientX, y: e.clientY, el: scroller(e.target) };
  }, true);
  window.addEventListener('mousemove', function (e) {
    if (!press) return;
    if (!(e.buttons & 1)) { press = null; return; }
    var dx = e.clientX - press.x, dy = e.clientY - press.y;
    if (!dragging && Math.abs(dx) + Math.abs(dy) <= 10) return;
    if (!dragging) {
      dragging = true;
      var sel = window.getSelection();
      if (sel) sel.removeAllRanges();
    }
    press.x = e.clientX;
    press.y = e.clientY;
    if (!document.getElementById('kit-scroll-lock')) {
      if (press.el) press.el.scrollBy(-dx, -dy); else window.scrollBy(-dx, -dy);
    }
    e.preventDefault();
  }, true);
  window.addEventListener('mouseup', function () {
    if (press && dragging) {
      eatClick = true;
      setTimeout(function () { eatClick = false; }, 0);
    }
    press = null;
    dragging = false;
  }, true);
  window.addEventListener('click', function (e) {
    if (!eatClick) return;
    eatClick = false;
    e.preventDefault();
    e.stopPropagation();
  }, true);
  document.addEventListener('selectstart', function (e) { if (press) e.preventDefault(); }, true);
  document.addEventListener('dragstart', function (e) { if (press) e.preventDefault(); }, true);
})();)JS";

QWebEngineScript makeScript(const QString &name, const char *source, QWebEngineScript::InjectionPoint at)
{
    QWebEngineScript script;
    script.setName(name);
    script.setSourceCode(QString::fromLatin1(source));
    script.setInjectionPoint(at);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(false);
    return script;
}

class Engine final : public QObject, public kit::WebViewEngine {
public:
    Engine(QWidget *parent, kit::WebViewEngineClient *client) : m_client(client)
    {
        m_view = new QWebEngineView(parent);
        QWebEnginePage *page = m_view->page();
        connect(page, &QWebEnginePage::loadingChanged, this, &Engine::onLoadingChanged);
        connect(page, &QWebEnginePage::urlChanged, this, [this](const QUrl &url) { m_client->engineUrlChanged(url); });
        m_view->settings()->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);
        // A failed load shows the app's own words, not the engine's page.
        m_view->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        connect(page, &QWebEnginePage::fullScreenRequested, this, [this](QWebEngineFullScreenRequest request) {
            // Accepted before the content moves, as the engine expects.
            if (!m_client->engineFullScreenRequested(request.toggleOn())) {
                request.reject();
                return;
            }
            request.accept();
            m_client->engineFullScreenAccepted(request.toggleOn());
        });
        page->scripts().insert(makeScript(kDragScrollName, kDragScroll, QWebEngineScript::DocumentCreation));
        kit::webview::limitToPhone(m_view);
    }
    ~Engine() override { delete m_view; }

    QWidget *widget() override { return m_view; }

    void load(const QUrl &url, const Headers &headers) override
    {
        QWebEngineHttpRequest request(url);
        for (const auto &[name, value] : headers)
            request.setHeader(name, value);
        m_view->load(request);
    }
    void setHtml(const QString &html, const QUrl &baseUrl) override { m_view->setHtml(html, baseUrl); }
    void stop() override { m_view->stop(); }
    void runJavaScript(const QString &script, std::function<void(const QVariant &)> callback) override
    {
        if (callback)
            m_view->page()->runJavaScript(script, QWebEngineScript::MainWorld, std::move(callback));
        else
            m_view->page()->runJavaScript(script, QWebEngineScript::MainWorld);
    }
    void setScrollEnabled(bool enabled) override
    {
        QWebEngineScriptCollection &scripts = m_view->page()->scripts();
        for (const QWebEngineScript &s : scripts.find(kScrollLockName))
            scripts.remove(s);
        if (!enabled)
            scripts.insert(makeScript(kScrollLockName, kLockScroll, QWebEngineScript::DocumentReady));
        // The page already shown changes at once too.
        m_view->page()->runJavaScript(QString::fromLatin1(enabled ? kUnlockScroll : kLockScroll),
                                      QWebEngineScript::ApplicationWorld);
    }
    void exitFullScreen() override { m_view->triggerPageAction(QWebEnginePage::ExitFullScreen); }

private:
    void onLoadingChanged(const QWebEngineLoadingInfo &info)
    {
        switch (info.status()) {
        case QWebEngineLoadingInfo::LoadStartedStatus:
            m_client->engineLoadStarted();
            break;
        case QWebEngineLoadingInfo::LoadSucceededStatus:
            m_client->engineLoadFinished();
            break;
        case QWebEngineLoadingInfo::LoadStoppedStatus:
            m_client->engineLoadStopped();
            break;
        case QWebEngineLoadingInfo::LoadFailedStatus:
            // An HTTP error status still shows the server's answer.
            if (info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain)
                m_client->engineLoadFinished();
            else if (info.errorCode() == kAborted)
                m_client->engineLoadStopped();
            else
                m_client->engineLoadFailed(info.errorString());
            break;
        }
    }

    QPointer<QWebEngineView> m_view;
    kit::WebViewEngineClient *m_client;
};

}  // namespace

extern "C" Q_DECL_EXPORT kit::WebViewEngine *canyon_webview_create(QWidget *parent, kit::WebViewEngineClient *client)
{
    return new Engine(parent, client);
}
