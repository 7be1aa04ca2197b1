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

// Both scripts are found and removed by these names; setScrollEnabled looks up the scroll lock's
// name to drop an earlier lock before adding another.
const QString kScrollLockName = QStringLiteral("kit-scroll-lock");
const QString kTouchName = QStringLiteral("kit-touch");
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
// Removes the lock's style element from the page already shown. Once the lock script is gone from
// the collection, pages loaded later get no lock, so nothing more is needed to unlock.
const char *kUnlockScroll = R"JS((function () {
  var s = document.getElementById('kit-scroll-lock');
  if (s) s.remove();
})();)JS";

// Touch on the page as on a phone, the mouse standing in for a finger: a
// press dragged scrolls; a press held still, or a double click, selects the
// word under it and asks for the selection's menu; a drag begun on an end of
// the selection moves that end. Form fields and media controls keep the
// mouse as it is. The menu is asked for by a console line that starts with
// the page's token, filled in for %1, which the page's own scripts never see.
const char *kTouch = R"JS((function () {
  if (window.__kitTouch) return;
  window.__kitTouch = true;
  var TOKEN = '%1', HOLD_MS = 500, SLOP = 10, EDGE = 16;
  // The press under way, by mode: 'press' (still a tap, a drag or a hold),
  // 'drag' (scrolling `el`, or the page), 'select' (moving the selection's
  // end; `fixed` is the end that stays) or 'native' (a double or triple
  // click, which selects as the engine does).
  var press = null, hold = 0, eatClick = false;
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
  function within(b, x, y, margin) {
    return x >= b.left - margin && x <= b.right + margin && y >= b.top - margin && y <= b.bottom + margin;
  }
  // The word under (x, y) as a range; null off text or on a space or a mark.
  function wordAt(x, y) {
    var c = document.caretRangeFromPoint(x, y);
    if (!c || c.startContainer.nodeType !== Node.TEXT_NODE) return null;
    var node = c.startContainer, r = document.createRange();
    // The caret falls before or after the character pressed.
    for (var i = c.startOffset; i >= Math.max(0, c.startOffset - 1); i--) {
      if (i >= node.length) continue;
      r.setStart(node, i);
      r.setEnd(node, i + 1);
      if (!within(r.getBoundingClientRect(), x, y, 0)) continue;
      var w = new Intl.Segmenter(document.documentElement.lang || undefined, { granularity: 'word' })
                .segment(node.data).containing(i);
      if (!w || !w.isWordLike) return null;
      r.setStart(node, w.index);
      r.setEnd(node, w.index + w.segment.length);
      return r;
    }
    return null;
  }
  // For a press on an end of the selection, the other end, which stays.
  function otherEnd(x, y) {
    var s = getSelection();
    if (s.isCollapsed || !s.rangeCount) return null;
    var r = s.getRangeAt(0), boxes = r.getClientRects();
    if (!boxes.length) return null;
    var first = boxes[0], last = boxes[boxes.length - 1];
    if (within(last, x, y, EDGE) && Math.abs(x - last.right) <= EDGE) return [r.startContainer, r.startOffset];
    if (within(first, x, y, EDGE) && Math.abs(x - first.left) <= EDGE) return [r.endContainer, r.endOffset];
    return null;
  }
  // Asks for the menu below the selection's end.
  function askForMenu() {
    var s = getSelection();
    if (s.isCollapsed || !s.rangeCount) return;
    var boxes = s.getRangeAt(0).getClientRects(), last = boxes[boxes.length - 1];
    if (last) console.debug(TOKEN + ' ' + Math.round(last.right) + ' ' + Math.round(last.bottom));
  }
  function endPress() {
    clearTimeout(hold);
    press = null;
  }
  window.addEventListener('mousedown', function (e) {
    endPress();
    if (e.button !== 0 || keepsMouse(e.target)) return;
    if (e.detail > 1) {
      press = { mode: 'native' };
      return;
    }
    var fixed = otherEnd(e.clientX, e.clientY);
    if (fixed) {
      // Held rather than traded for a caret at the press.
      e.preventDefault();
      press = { mode: 'select', fixed: fixed };
      return;
    }
    // A press elsewhere lets the selection go, as a tap on a phone does.
    getSelection().removeAllRanges();
    var p = press = { mode: 'press', x: e.clientX, y: e.clientY, el: scroller(e.target) };
    hold = setTimeout(function () {
      var word = press === p && p.mode === 'press' && wordAt(p.x, p.y);
      if (!word) return;
      p.mode = 'select';
      p.fixed = [word.startContainer, word.startOffset];
      getSelection().removeAllRanges();
      getSelection().addRange(word);
    }, HOLD_MS);
  }, true);
  window.addEventListener('mousemove', function (e) {
    if (!press || press.mode === 'native') return;
    if (!(e.buttons & 1)) { endPress(); return; }
    if (press.mode === 'select') {
      var c = document.caretRangeFromPoint(e.clientX, e.clientY);
      if (c) getSelection().setBaseAndExtent(press.fixed[0], press.fixed[1], c.startContainer, c.startOffset);
      e.preventDefault();
      return;
    }
    var dx = e.clientX - press.x, dy = e.clientY - press.y;
    if (press.mode === 'press') {
      if (Math.abs(dx) + Math.abs(dy) <= SLOP) return;
      press.mode = 'drag';
      clearTimeout(hold);
      getSelection().removeAllRanges();
    }
    press.x = e.clientX;
    press.y = e.clientY;
    if (!document.getElementById('kit-scroll-lock')) {
      if (press.el) press.el.scrollBy(-dx, -dy); else window.scrollBy(-dx, -dy);
    }
    e.preventDefault();
  }, true);
  window.addEventListener('mouseup', function (e) {
    var mode = press && press.mode;
    endPress();
    if (mode === 'drag' || mode === 'select') {
      // A drag or a hold is no click.
      eatClick = true;
      setTimeout(function () { eatClick = false; }, 0);
    }
    // The engine would leave a caret where the press ended.
    if (mode === 'select') e.preventDefault();
    if (mode === 'select' || mode === 'native') askForMenu();
  }, true);
  window.addEventListener('click', function (e) {
    if (!eatClick) return;
    eatClick = false;
    e.preventDefault();
    e.stopPropagation();
  }, true);
  // Only the press's own mode selects.
  function refuse(e) { if (press && press.mode !== 'native') e.preventDefault(); }
  document.addEventListener('selectstart', refuse, true);
  document.addEventListener('dragstart', refuse, true);
})();)JS";

// Every script built here runs in the application world, apart from the page's own scripts, and in
// the main frame only; limitToPhone's no-download script is the one that also reaches subframes.
QWebEngineScript makeScript(const QString &name, const QString &source, QWebEngineScript::InjectionPoint at)
{
    QWebEngineScript script;
    script.setName(name);
    script.setSourceCode(source);
    script.setInjectionPoint(at);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(false);
    return script;
}

// One web view and its PhonePage behind the plain kit::WebViewEngine interface. Page signals
// become calls on the client, and the client's calls become calls on the view.
class Engine final : public QObject, public kit::WebViewEngine {
public:
    // The view is parented to `parent` and the page to the view, so the page goes with the view.
    // limitToPhone works on view->page(), so it must come after setPage; otherwise it would change
    // another page than the one this Engine listens to.
    Engine(QWidget *parent, kit::WebViewEngineClient *client) : m_client(client)
    {
        m_view = new QWebEngineView(parent);
        auto *page = new kit::webview::PhonePage(m_view);
        m_view->setPage(page);
        connect(page, &QWebEnginePage::loadingChanged, this, &Engine::onLoadingChanged);
        connect(page, &QWebEnginePage::urlChanged, this, [this](const QUrl &url) { m_client->engineUrlChanged(url); });
        m_view->settings()->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);
        // A failed load shows the app's own words, not the engine's page.
        m_view->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        // The client decides. On refusal the request is rejected and the client hears nothing
        // more. Only after accept() is the client told to move the view, so it moves content the
        // engine has already agreed to show full screen.
        connect(page, &QWebEnginePage::fullScreenRequested, this, [this](QWebEngineFullScreenRequest request) {
            // Accepted before the content moves, as the engine expects.
            if (!m_client->engineFullScreenRequested(request.toggleOn())) {
                request.reject();
                return;
            }
            request.accept();
            m_client->engineFullScreenAccepted(request.toggleOn());
        });
        // QString::arg puts this page's token where '%1' stands, the script's only placeholder.
        // DocumentCreation runs the script before the page's own scripts, so its capturing
        // listeners are added first.
        page->scripts().insert(makeScript(kTouchName, QString::fromLatin1(kTouch).arg(page->token()),
                                          QWebEngineScript::DocumentCreation));
        kit::webview::limitToPhone(m_view);
    }
    // m_view is a QPointer: if the parent widget has already deleted the view, it reads null and
    // the delete does nothing. Otherwise the view, and with it its page, goes here.
    ~Engine() override { delete m_view; }

    QWidget *widget() override { return m_view; }

    void load(const QUrl &url, const Headers &headers) override
    {
        // Each header pair is set on the request before the load starts.
        QWebEngineHttpRequest request(url);
        for (const auto &[name, value] : headers)
            request.setHeader(name, value);
        m_view->load(request);
    }
    void setHtml(const QString &html, const QUrl &baseUrl) override { m_view->setHtml(html, baseUrl); }
    void stop() override { m_view->stop(); }
    // The script runs in the main world, so it sees the page's own globals, unlike the kit's
    // scripts. A given callback gets the result later, once the page has run the script; with
    // none, the overload without a callback is used.
    void runJavaScript(const QString &script, std::function<void(const QVariant &)> callback) override
    {
        if (callback)
            m_view->page()->runJavaScript(script, QWebEngineScript::MainWorld, std::move(callback));
        else
            m_view->page()->runJavaScript(script, QWebEngineScript::MainWorld);
    }
    // Every earlier lock script is removed first, so repeated calls never stack: two calls with
    // false leave one lock script, and kLockScroll's id check leaves one style element. Disabling
    // adds a DocumentReady script so that every later page is locked as well; enabling only
    // removes it. The touch script checks for the same style id and stops its drag-scrolling while
    // it is there.
    void setScrollEnabled(bool enabled) override
    {
        QWebEngineScriptCollection &scripts = m_view->page()->scripts();
        for (const QWebEngineScript &s : scripts.find(kScrollLockName))
            scripts.remove(s);
        if (!enabled)
            scripts.insert(
                makeScript(kScrollLockName, QString::fromLatin1(kLockScroll), QWebEngineScript::DocumentReady));
        // The page already shown changes at once too.
        m_view->page()->runJavaScript(QString::fromLatin1(enabled ? kUnlockScroll : kLockScroll),
                                      QWebEngineScript::ApplicationWorld);
    }
    // Leaves full screen through the page's own web action.
    void exitFullScreen() override { m_view->triggerPageAction(QWebEnginePage::ExitFullScreen); }

private:
    // Maps the engine's four load states to the client's calls. A failure splits three ways. A 404
    // reply, in the HTTP status domain, counts as finished, since its body is shown. Code -3, from
    // a stop or a newer navigation, counts as stopped. Anything else, say a failed name lookup,
    // reaches the client as a failure with the engine's text.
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

    // Guarded because the parent widget owns the view and may delete it before the Engine is
    // deleted.
    QPointer<QWebEngineView> m_view;
    // Not owned and never checked for null; page signals call it for as long as the Engine lives,
    // so it must stay valid that long.
    kit::WebViewEngineClient *m_client;
};

}  // namespace

// The C name keeps the symbol unmangled, so the loader of this library can look it up by name. The
// caller owns the returned Engine, which has no QObject parent.
extern "C" Q_DECL_EXPORT kit::WebViewEngine *canyon_webview_create(QWidget *parent, kit::WebViewEngineClient *client)
{
    return new Engine(parent, client);
}
