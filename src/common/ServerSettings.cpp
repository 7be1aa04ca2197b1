/*
 * Keeps one optional override server in g_single. While it is set, every host accessor, the image
 * host, routed addresses and the live-stream pages use it instead of the built-in settings.
 * Switching affects later calls only, not strings already returned.
 */
#include "common/ServerSettings.h"

#include "AppSettings.h"

namespace {
// Empty means the built-in hosts; otherwise "host:port" as rebuilt by useSingleServer.
QString g_single;

QString pick(const char *builtIn)
{
    return g_single.isEmpty() ? QString::fromUtf8(builtIn) : g_single;
}
}  // namespace

QString ServerSettings::contentHost() { return pick(settings::kContentHost); }
QString ServerSettings::accountHost() { return pick(settings::kAccountHost); }
QString ServerSettings::forumHost() { return pick(settings::kForumHost); }
QString ServerSettings::avatarHost() { return pick(settings::kAvatarHost); }
QString ServerSettings::itemDbHost() { return pick(settings::kItemDbHost); }
QString ServerSettings::qqAvatarHost() { return pick(settings::kQQAvatarHost); }

QString ServerSettings::imageHost()
{
    return g_single.isEmpty() ? QString::fromUtf8(settings::kImageHost) : QStringLiteral("http://") + g_single;
}

QUrl ServerSettings::routed(const QUrl &address)
{
    if (g_single.isEmpty() || !address.isValid() || address.isRelative())
        return address;
    // Scheme, host and port come from the override. Only path and query are carried over, so any
    // fragment is dropped.
    QUrl local(QStringLiteral("http://") + g_single);
    local.setPath(address.path());
    local.setQuery(address.query());
    return local;
}

QStringList ServerSettings::liveStreamUrls()
{
    return {QStringLiteral("http://%1/directory/game/wzry").arg(pick(settings::kLiveHost1)),
            QStringLiteral("http://%1/g/2336").arg(pick(settings::kLiveHost2)),
            QStringLiteral("http://%1/m/channels/wzry").arg(pick(settings::kLiveHost3))};
}

bool ServerSettings::useSingleServer(const QString &hostAndPort)
{
    // Split at the last colon, so "localhost:8080" gives host "localhost" and port 8080, and a
    // leading colon means no host. A host that still holds a colon, as in "a:b:80", fails the
    // character check below.
    const int colon = hostAndPort.lastIndexOf(QLatin1Char(':'));
    if (colon <= 0)
        return false;
    const QString host = hostAndPort.left(colon);
    bool ok = false;
    const int port = hostAndPort.mid(colon + 1).toInt(&ok);
    if (!ok || port < 1 || port > 65535)
        return false;
    for (QChar c : host) {
        if (!(c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('-')))
            return false;
    }
    // Rebuilt from the parsed number, so "host:08080" is stored as "host:8080".
    g_single = QStringLiteral("%1:%2").arg(host).arg(port);
    return true;
}

void ServerSettings::useBuiltInServers()
{
    g_single.clear();
}

QString ServerSettings::singleServer()
{
    return g_single;
}
