/*
 * Shows a sheet of platform icons and turns a tap into the desktop action that routeOf picks: a
 * mailto address for the mail program, a web share page with the text in its query, or a copy to
 * the clipboard with a toast. presentShareSheet builds the items in the order of the platforms
 * list, so the tapped index maps back to its platform. share performs the action and builds the
 * response, which is posted to the delegate on a later turn. Only one sheet is up at a time,
 * tracked by m_sheet.
 */
#include "services/LocalShareClient.h"

#include "core/UrlOpener.h"
#include "kit/IconSheet.h"
#include "kit/Pasteboard.h"
#include "kit/Screen.h"
#include "kit/ScrollViewDelegate.h"
#include "kit/Toast.h"
#include "kit/ViewController.h"
#include "kit/Window.h"
#include "services/Later.h"

#include <QUrlQuery>

namespace {

// Where the sheet and toasts go: a view controller's view, the widget itself, or else the current
// screen, which is also what a null presenter gets.
QWidget *hostOf(QObject *presenter)
{
    if (auto *controller = qobject_cast<kit::ViewController *>(presenter))
        return controller->view();
    if (auto *widget = qobject_cast<QWidget *>(presenter))
        return widget;
    return kit::Screen::current();
}

// Every reserved character and all non-ASCII as %XX of its UTF-8 bytes.
QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// Only values are percent-encoded, so text like "a&b=c" becomes "a%26b%3Dc" and cannot split a
// pair or add one. Keys are used as given, and the pair order is kept.
QUrl withQuery(const QString &base, const QList<std::pair<QString, QString>> &pairs)
{
    QStringList parts;
    for (const auto &[key, value] : pairs)
        parts << key + QLatin1Char('=') + encoded(value);
    QUrl url(base);
    url.setQuery(parts.join(QLatin1Char('&')), QUrl::StrictMode);
    return url;
}

// A platform without a case gets a gray icon with no glyph.
kit::IconSheet::Item itemOf(SharePlatform platform)
{
    const QString title = LocalShareClient::titleOf(platform);
    switch (platform) {
    case SharePlatform::SinaWeibo:
        return {title, QColor(0xE6, 0x16, 0x2D), QStringLiteral("微"), {}};
    case SharePlatform::TencentWeibo:
        return {title, QColor(0x2E, 0x9F, 0xE0), QStringLiteral("腾"), {}};
    case SharePlatform::Renren:
        return {title, QColor(0x00, 0x5E, 0xAC), QStringLiteral("人"), {}};
    case SharePlatform::Email:
        return {title, QColor(0x5B, 0x8D, 0xB8), QStringLiteral("@"), {}};
    case SharePlatform::Qzone:
        return {title, QColor(0xF5, 0xB6, 0x00), QStringLiteral("空"), {}};
    case SharePlatform::Douban:
        return {title, QColor(0x2D, 0x96, 0x3D), QStringLiteral("豆"), {}};
    case SharePlatform::QQ:
        return {title, QColor(0x12, 0xB7, 0xF5), QStringLiteral("QQ"), {}};
    case SharePlatform::Sms:
        return {title, QColor(0x4C, 0xC7, 0x5B), QStringLiteral("信"), {}};
    }
    return {title, Qt::gray, QString(), {}};
}

}  // namespace

LocalShareClient::LocalShareClient(QObject *parent) : ShareClient(parent) {}

// Email goes to the mail program, QQ and Sms go to the clipboard, and every other platform goes to
// its web page.
LocalShareClient::Route LocalShareClient::routeOf(SharePlatform platform)
{
    switch (platform) {
    case SharePlatform::Email:
        return Route::Mail;
    case SharePlatform::QQ:
    case SharePlatform::Sms:
        return Route::Copy;
    default:
        return Route::WebPage;
    }
}

QString LocalShareClient::titleOf(SharePlatform platform)
{
    switch (platform) {
    case SharePlatform::SinaWeibo:
        return QStringLiteral("新浪微博");
    case SharePlatform::TencentWeibo:
        return QStringLiteral("腾讯微博");
    case SharePlatform::Renren:
        return QStringLiteral("人人网");
    case SharePlatform::Email:
        return QStringLiteral("邮件");
    case SharePlatform::Qzone:
        return QStringLiteral("QQ空间");
    case SharePlatform::Douban:
        return QStringLiteral("豆瓣");
    case SharePlatform::QQ:
        return QStringLiteral("QQ");
    case SharePlatform::Sms:
        return QStringLiteral("短信");
    }
    return QString();
}

// For example "hi you" gives mailto:?body=hi%20you.
QUrl LocalShareClient::mailAddress(const QString &text)
{
    return withQuery(QStringLiteral("mailto:"), {{QStringLiteral("body"), text}});
}

// The address is added only when it is non-empty, under one key for most platforms and under two
// for Renren. A platform with no share page, such as Email, gets an empty QUrl.
QUrl LocalShareClient::webSharePage(SharePlatform platform, const QString &text, const QString &address)
{
    QList<std::pair<QString, QString>> pairs;
    auto link = [&](const QString &key) {
        if (!address.isEmpty())
            pairs.append({key, address});
    };
    switch (platform) {
    case SharePlatform::SinaWeibo:
        link(QStringLiteral("url"));
        pairs.append({QStringLiteral("title"), text});
        return withQuery(QStringLiteral("https://service.weibo.com/share/share.php"), pairs);
    case SharePlatform::TencentWeibo:
        pairs.append({QStringLiteral("c"), QStringLiteral("share")});
        pairs.append({QStringLiteral("a"), QStringLiteral("index")});
        link(QStringLiteral("url"));
        pairs.append({QStringLiteral("title"), text});
        return withQuery(QStringLiteral("https://share.v.t.qq.com/index.php"), pairs);
    case SharePlatform::Renren:
        link(QStringLiteral("resourceUrl"));
        link(QStringLiteral("srcUrl"));
        pairs.append({QStringLiteral("title"), text});
        return withQuery(QStringLiteral("https://widget.renren.com/dialog/share"), pairs);
    case SharePlatform::Qzone:
        link(QStringLiteral("url"));
        pairs.append({QStringLiteral("title"), text});
        return withQuery(QStringLiteral("https://sns.qzone.qq.com/cgi-bin/qzshare/cgi_qzshare_onekey"), pairs);
    case SharePlatform::Douban:
        link(QStringLiteral("href"));
        pairs.append({QStringLiteral("name"), text});
        return withQuery(QStringLiteral("https://www.douban.com/share/service"), pairs);
    default:
        return QUrl();
    }
}

void LocalShareClient::setAppKey(const QString &) {}

// The app key is ignored, and storeUrl becomes the address put into every web share page.
void LocalShareClient::setQQHandler(const QString &appId, const QString &, const QString &storeUrl)
{
    m_qqAppId = appId;
    m_storeUrl = storeUrl;
}

void LocalShareClient::hideUninstalledPlatforms(const QList<SharePlatform> &)
{
    // Every platform has a desktop way here (Qzone its web page, QQ the
    // clipboard), so none counts as not installed.
}

void LocalShareClient::presentShareSheet(QObject *presenter, const QString &, const QString &text,
                                         const QPixmap &image, const QList<SharePlatform> &platforms,
                                         ShareDelegate *delegate)
{
    QWidget *host = hostOf(presenter);
    // A request made while a sheet is up is dropped. m_sheet clears itself when the sheet is
    // destroyed, so the next request can show one.
    if (!host || m_sheet)
        return;
    QList<kit::IconSheet::Item> items;
    for (SharePlatform platform : platforms)
        items << itemOf(platform);

    // With a null presenter the answer is always sent; with a presenter that was given and later
    // destroyed, the answer is dropped.
    const bool guarded = presenter != nullptr;
    QPointer<QObject> presenterGuard(presenter);
    kit::DelegateRef<ShareDelegate> answerTo;
    answerTo.set(delegate);
    QPointer<QWidget> hostGuard(host);
    m_sheet = kit::IconSheet::show(
        host, QStringLiteral("分享到"), items, QStringLiteral("取消"),
        [this, platforms, text, guarded, presenterGuard, answerTo, hostGuard](int index) {
            // A cancel answers kCancelled without any action. Otherwise the tapped index picks the
            // platform, and its action runs even if the presenter is gone; the toast goes to the
            // current screen if the host widget is gone too.
            ShareResponse response;
            if (index == kit::IconSheet::kCancelled)
                response.responseCode = kCancelled;
            else
                response = share(platforms.value(index), text, hostGuard ? hostGuard.data() : kit::Screen::current());
            // The screen that asked may have gone while the sheet was up.
            if (guarded && !presenterGuard)
                return;
            // The answer reaches the delegate on a later turn, and only if answerTo still yields a
            // delegate when that call runs.
            postLater(this, presenterGuard.data(), [answerTo, response] {
                if (ShareDelegate *to = answerTo.get())
                    to->didFinishShare(response);
            });
        });
    // show may return null, and then there is no sheet to give the preview to.
    if (m_sheet)
        m_sheet->setPreview(image, text);
}

ShareResponse LocalShareClient::share(SharePlatform platform, const QString &text, QWidget *host)
{
    // The response starts as a success naming the platform. done stays true on the clipboard
    // route, which has no failure case.
    ShareResponse response{kShared, {sharePlatformName(platform)}};
    bool done = true;
    switch (routeOf(platform)) {
    case Route::Mail:
        done = kit::UrlOpener::openMail(mailAddress(text));
        if (!done)
            kit::Toast::show(host, QStringLiteral("无法打开邮件程序"));
        break;
    case Route::WebPage:
        done = kit::UrlOpener::open(webSharePage(platform, text, m_storeUrl));
        if (!done)
            kit::Toast::show(host, QStringLiteral("无法打开浏览器"));
        break;
    case Route::Copy:
        kit::Pasteboard::setString(text);
        kit::Toast::showSuccess(host, platform == SharePlatform::QQ
                                          ? QStringLiteral("分享内容已复制，可粘贴到QQ发给好友")
                                          : QStringLiteral("分享内容已复制，可粘贴到短信发给好友"));
        break;
    }
    if (!done)
        response.responseCode = kFailed;
    return response;
}

QString LocalShareClient::qqScheme() const
{
    // For example an app id of 100 gives "tencent100".
    return m_qqAppId.isEmpty() ? QString() : QStringLiteral("tencent") + m_qqAppId;
}

bool LocalShareClient::handleOpenUrl(const QUrl &url)
{
    // Only the QQ handler's own addresses are the client's; on this machine
    // no QQ share is ever waiting for one, so there is nothing more to do.
    const QString scheme = qqScheme();
    // True only when the address's scheme matches, ignoring case; with no handler set, every
    // address is refused.
    return !scheme.isEmpty() && url.scheme().compare(scheme, Qt::CaseInsensitive) == 0;
}
