#include "services/LocalShareClient.h"

#include "kit/Pasteboard.h"
#include "services/Later.h"

LocalShareClient::LocalShareClient(QObject *parent) : ShareClient(parent) {}

void LocalShareClient::setAppKey(const QString &) {}

void LocalShareClient::setQQHandler(const QString &, const QString &, const QString &) {}

void LocalShareClient::hideUninstalledPlatforms(const QList<SharePlatform> &) {}

void LocalShareClient::presentShareSheet(QObject *presenter, const QString &, const QString &text, const QPixmap &,
                                         const QList<SharePlatform> &, Done done)
{
    kit::Pasteboard::setString(text);
    postLater(this, presenter, [done = std::move(done)] {
        if (done)
            done(kShared);
    });
}

bool LocalShareClient::handleOpenUrl(const QUrl &)
{
    // No platform app can call back into this one here.
    return false;
}
