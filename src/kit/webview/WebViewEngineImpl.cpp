// The browser-engine side of kit::WebView, built as its own library so that
// the program loads the engine only when a web view first needs it.
#include "kit/WebViewEngine.h"
#include "PhonePage.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineHttpRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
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

const QUrl kSpareUrl(QStringLiteral("about:blank"));

class Engine final : public QObject, public kit::WebViewEngine {
public:
    // A null client makes a spare: a page readied ahead of need, which
    // reports nothing until adopt() gives it a view to serve.
    Engine(QWidget *parent, kit::WebViewEngineClient *client) : m_client(client)
    {
        m_view = new QWebEngineView(parent);
        QWebEnginePage *page = m_view->page();
        connect(page, &QWebEnginePage::loadingChanged, this, &Engine::onLoadingChanged);
        connect(page, &QWebEnginePage::urlChanged, this, [this](const QUrl &url) {
            if (m_client && !(m_spareLoading && url == kSpareUrl))
                m_client->engineUrlChanged(url);
        });
        m_view->settings()->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);
        // A failed load shows the app's own words, not the engine's page.
        m_view->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        connect(page, &QWebEnginePage::fullScreenRequested, this, [this](QWebEngineFullScreenRequest request) {
            // Accepted before the content moves, as the engine expects.
            if (!m_client || !m_client->engineFullScreenRequested(request.toggleOn())) {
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
    bool isAlive() const { return !m_view.isNull(); }
    // Whether the spare's own empty page is still loading.
    bool isSpareLoading() const { return m_spareLoading; }

    // Starts the spare's empty page, which brings up its renderer.
    void startSpare()
    {
        m_spareLoading = true;
        m_view->load(kSpareUrl);
    }
    // The spare, its own page loaded, goes to serve `client` inside `parent`.
    void adopt(QWidget *parent, kit::WebViewEngineClient *client)
    {
        m_spareLoading = false;
        m_view->hide();
        m_view->setParent(parent);
        m_client = client;
    }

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
        if (m_spareLoading && info.url() == kSpareUrl) {
            if (info.status() != QWebEngineLoadingInfo::LoadStartedStatus)
                m_spareLoading = false;
            return;
        }
        if (!m_client)
            return;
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
    bool m_spareLoading = false;
};

// The engine's start, in steps (see canyon_webview_warm_step), and the
// spare page it leaves for the first web view. Steps given to the spare's
// empty page to load (a step is about a frame).
constexpr int kSpareLoadSteps = 600;
struct WarmUp {
    int step = 0;
    bool engineMade = false;
    Engine *spare = nullptr;
};

WarmUp &warmUp()
{
    static WarmUp w;
    return w;
}

void dropSpare()
{
    delete std::exchange(warmUp().spare, nullptr);
}

}  // namespace

extern "C" Q_DECL_EXPORT kit::WebViewEngine *canyon_webview_create(QWidget *parent, kit::WebViewEngineClient *client)
{
    WarmUp &w = warmUp();
    w.engineMade = true;
    if (w.spare && w.spare->isAlive() && !w.spare->isSpareLoading()) {
        Engine *engine = std::exchange(w.spare, nullptr);
        engine->adopt(parent, client);
        return engine;
    }
    dropSpare();
    return new Engine(parent, client);
}

// Each call does one step of the engine's start and returns whether steps
// remain; each is short, so the window answers between them. First the
// engine itself (its browser process threads and helper process), then a
// spare page in `host`, whose renderer and drawing surface come up while it
// is shown for a moment, one point in size, under the host's other
// children. A web view made meanwhile ends the warm-up: it pays for the
// rest itself.
extern "C" Q_DECL_EXPORT bool canyon_webview_warm_step(QWidget *host)
{
    WarmUp &w = warmUp();
    if (w.engineMade || !host) {
        if (w.spare && !w.engineMade)
            w.spare->widget()->hide();
        return false;
    }
    switch (w.step++) {
    case 0:
        (void)QWebEngineProfile::defaultProfile();
        // A page left at exit would outlive the engine's own clean-up.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &dropSpare);
        return true;
    case 1:
        w.spare = new Engine(host, nullptr);
        w.spare->widget()->setGeometry(0, 0, 1, 1);
        w.spare->widget()->lower();
        w.spare->startSpare();
        return true;
    case 2:
        if (w.spare && w.spare->isAlive())
            w.spare->widget()->show();
        return true;
    default:
        if (!w.spare || !w.spare->isAlive()) {
            dropSpare();
            return false;
        }
        w.spare->widget()->hide();
        // Handed over only once its own page is in, so nothing it reports
        // reaches the web view that takes it; one that never loads is dropped.
        if (!w.spare->isSpareLoading())
            return false;
        if (w.step > kSpareLoadSteps)
            dropSpare();
        return w.spare != nullptr;
    }
}
