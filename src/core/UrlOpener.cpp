#include "core/UrlOpener.h"

#include <QDesktopServices>
#include <QStringList>

namespace kit {

namespace {
UrlOpener::Handler g_handler;
}  // namespace

bool UrlOpener::canOpen(const QUrl &url)
{
    static const QStringList schemes{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("itms-apps"),
                                     QStringLiteral("itms-appss")};
    return url.isValid() && !url.host().isEmpty() && schemes.contains(url.scheme().toLower());
}

bool UrlOpener::open(const QUrl &url)
{
    if (!canOpen(url))
        return false;
    if (g_handler)
        return g_handler(url);
    return QDesktopServices::openUrl(url);
}

bool UrlOpener::openMail(const QUrl &url)
{
    if (!url.isValid() || url.scheme().toLower() != QStringLiteral("mailto"))
        return false;
    if (g_handler)
        return g_handler(url);
    return QDesktopServices::openUrl(url);
}

void UrlOpener::setHandler(Handler handler)
{
    g_handler = std::move(handler);
}

}  // namespace kit
