#include "gamedb/TLPictureAddress.h"

#include "AppSettings.h"

namespace {
// A function-local static gives one shared value; an empty string means no override.
QString &overrideBase()
{
    static QString base;
    return base;
}

QString withScheme(const QString &host)
{
    if (host.startsWith(QLatin1String("http://")) || host.startsWith(QLatin1String("https://")))
        return host;
    return QStringLiteral("http://") + host;
}
}  // namespace

QString TLPictureAddress::base()
{
    QString b = overrideBase().isEmpty() ? withScheme(QString::fromUtf8(settings::kImageHost)) : overrideBase();
    while (b.endsWith(QLatin1Char('/')))
        b.chop(1);
    return b;
}

void TLPictureAddress::setBase(const QString &base)
{
    // An empty argument clears the override, and base() falls back to the setting.
    overrideBase() = base.isEmpty() ? QString() : withScheme(base);
}

QString TLPictureAddress::forPath(const QString &path)
{
    if (path.isEmpty())
        return QString();
    return QStringLiteral("%1/%2").arg(base(), path);
}
