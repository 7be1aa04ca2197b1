#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// The server roles' addresses. Built-in settings unless `--server HOST:PORT`
// points every role at one host (the sample server).
class ServerSettings {
public:
    // Bare host names (with a port when one is given), as the requests take them.
    static QString contentHost();
    static QString accountHost();
    static QString forumHost();
    static QString avatarHost();
    static QString itemDbHost();
    static QString qqAvatarHost();
    // Scheme and host, no trailing "/".
    static QString imageHost();
    // An address from the game data (a hero's video): unchanged, or with
    // `--server` the same path on that server.
    static QUrl routed(const QUrl &address);
    // The three live-stream channel pages, in menu order.
    static QStringList liveStreamUrls();

    // Accepts "HOST:PORT" (PORT 1 to 65535); false and no change otherwise.
    static bool useSingleServer(const QString &hostAndPort);
    static void useBuiltInServers();
    static QString singleServer();
};
