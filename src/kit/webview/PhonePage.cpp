#include "PhonePage.h"

#include <QMenu>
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

// What the phone's menu holds for the press the engine reports.
QList<QWebEnginePage::WebAction> menuActions(const QWebEngineContextMenuRequest &request)
{
    using Flag = QWebEngineContextMenuRequest::EditFlag;
    const auto flags = request.editFlags();
    QList<QWebEnginePage::WebAction> actions;
    if (request.isContentEditable()) {
        if (flags.testFlag(Flag::CanCut))
            actions.append(QWebEnginePage::Cut);
        if (flags.testFlag(Flag::CanCopy))
            actions.append(QWebEnginePage::Copy);
        if (flags.testFlag(Flag::CanPaste))
            actions.append(QWebEnginePage::Paste);
        if (flags.testFlag(Flag::CanSelectAll))
            actions.append(QWebEnginePage::SelectAll);
        return actions;
    }
    if (!request.selectedText().isEmpty())
        actions.append(QWebEnginePage::Copy);
    const QString scheme = request.linkUrl().scheme();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        actions.append(QWebEnginePage::CopyLinkToClipboard);
    return actions;
}

void showMenu(QWebEngineView *view, const QPoint &pos)
{
    const QWebEngineContextMenuRequest *request = view->lastContextMenuRequest();
    if (!request)
        return;
    const QList<QWebEnginePage::WebAction> actions = menuActions(*request);
    if (actions.isEmpty())
        return;
    auto *menu = new QMenu(view);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QWebEnginePage::WebAction action : actions)
        menu->addAction(view->page()->action(action));
    menu->popup(view->mapToGlobal(pos));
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
