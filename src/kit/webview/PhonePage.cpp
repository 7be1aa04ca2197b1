#include "PhonePage.h"

#include "kit/MenuPlacement.h"

#include <QMenu>
#include <QRandomGenerator>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace kit::webview {

namespace {

const QString kNoDownloadName = QStringLiteral("kit-no-download");
const char kRefusesDownloads[] = "kitRefusesDownloads";

// Marks every video and audio element, those of the first parse and those
// added later, so that its controls' menu has no download entry. The DOM is
// shared between worlds, so this runs apart from the page's own scripts.
const char *kNoDownload = R"JS((function () {
  if (window.__kitNoDownload) return;
  window.__kitNoDownload = true;
  function mark(el) {
    if (el.controlsList && !el.controlsList.contains('nodownload')) el.controlsList.add('nodownload');
  }
  function markAll(node) {
    if (node.nodeType !== 1 && node.nodeType !== 9) return;
    if (node.tagName === 'VIDEO' || node.tagName === 'AUDIO') mark(node);
    if (node.querySelectorAll) node.querySelectorAll('video, audio').forEach(mark);
  }
  markAll(document);
  new MutationObserver(function (records) {
    records.forEach(function (r) { r.addedNodes.forEach(markAll); });
  }).observe(document, { childList: true, subtree: true });
})();)JS";

struct Entry {
    QWebEnginePage::WebAction action;
    const char *text;
};

// What the phone's menu holds for the press the engine reports, in the
// system's own words: the engine's would carry mnemonics, and English
// without its catalogue.
QList<Entry> menuEntries(const QWebEngineContextMenuRequest &request)
{
    using Flag = QWebEngineContextMenuRequest::EditFlag;
    const auto flags = request.editFlags();
    QList<Entry> entries;
    if (request.isContentEditable()) {
        if (flags.testFlag(Flag::CanCut))
            entries.append({QWebEnginePage::Cut, "剪切"});
        if (flags.testFlag(Flag::CanCopy))
            entries.append({QWebEnginePage::Copy, "复制"});
        if (flags.testFlag(Flag::CanPaste))
            entries.append({QWebEnginePage::Paste, "粘贴"});
        if (flags.testFlag(Flag::CanSelectAll))
            entries.append({QWebEnginePage::SelectAll, "全选"});
        return entries;
    }
    if (!request.selectedText().isEmpty())
        entries.append({QWebEnginePage::Copy, "复制"});
    const QString scheme = request.linkUrl().scheme();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        entries.append({QWebEnginePage::CopyLinkToClipboard, "复制链接地址"});
    return entries;
}

// Pops the entries up at `pos` in the view, in the size the kit gave the
// view for its menus' text.
void popup(QWebEngineView *view, const QList<Entry> &entries, const QPoint &pos)
{
    if (entries.isEmpty())
        return;
    auto *menu = new QMenu(view);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const Entry &entry : entries) {
        QAction *action = menu->addAction(QString::fromUtf8(entry.text));
        QObject::connect(action, &QAction::triggered, view,
                         [view, which = entry.action] { view->triggerPageAction(which); });
    }
    MenuPlacement::popup(menu, view, view->mapToGlobal(pos),
                         view->property(MenuPlacement::kTextSizeProperty).toDouble());
}

void showMenu(QWebEngineView *view, const QPoint &pos)
{
    if (const QWebEngineContextMenuRequest *request = view->lastContextMenuRequest())
        popup(view, menuEntries(*request), pos);
}

void refuseDownloads(QWebEngineProfile *profile)
{
    // Views share a profile; it is told once.
    if (profile->property(kRefusesDownloads).toBool())
        return;
    profile->setProperty(kRefusesDownloads, true);
    QObject::connect(profile, &QWebEngineProfile::downloadRequested, profile,
                     [](QWebEngineDownloadRequest *download) { download->cancel(); });
}

}  // namespace

PhonePage::PhonePage(QWebEngineView *view)
    : QWebEnginePage(view),
      m_view(view),
      m_token(QStringLiteral("kit-menu-%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0')))
{
}

void PhonePage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                                         const QString &source)
{
    if (!message.startsWith(m_token + QLatin1Char(' '))) {
        QWebEnginePage::javaScriptConsoleMessage(level, message, line, source);
        return;
    }
    // The selection's end, in the page's pixels; the menu offers copying it.
    const QStringList at = message.split(QLatin1Char(' '));
    if (at.size() != 3)
        return;
    const double zoom = zoomFactor();
    const QPoint end(qRound(at[1].toDouble() * zoom), qRound(at[2].toDouble() * zoom));
    popup(m_view, {{QWebEnginePage::Copy, "复制"}}, end);
}

void limitToPhone(QWebEngineView *view)
{
    // A phone lays no scrollbar out; wheel, keys and drags still scroll.
    view->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(view, &QWidget::customContextMenuRequested, view,
                     [view](const QPoint &pos) { showMenu(view, pos); });

    QWebEngineScript script;
    script.setName(kNoDownloadName);
    script.setSourceCode(QString::fromLatin1(kNoDownload));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    // Players of the live-stream pages sit in frames of their own.
    script.setRunsOnSubFrames(true);
    view->page()->scripts().insert(script);

    refuseDownloads(view->page()->profile());
}

}  // namespace kit::webview
