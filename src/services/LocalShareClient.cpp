#include "services/LocalShareClient.h"

#include "services/Later.h"

#include <QClipboard>
#include <QGuiApplication>

LocalShareClient::LocalShareClient(QObject *parent) : ShareClient(parent) {}

void LocalShareClient::setAppKey(const QString &) {}

void LocalShareClient::setQQHandler(const QString &, const QString &, const QString &) {}

void LocalShareClient::hideUninstalledPlatforms(const QList<SharePlatform> &) {}

void LocalShareClient::presentShareSheet(QObject *presenter, const QString &, const QString &text, const QPixmap &,
                                         const QList<SharePlatform> &, Done done)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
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
