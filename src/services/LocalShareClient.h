#pragma once

#include "services/ShareClient.h"

// Sharing on this machine: no social platform is installed, so "sharing"
// puts the text on the clipboard, for the user to paste where they like.
class LocalShareClient : public ShareClient {
    Q_OBJECT
public:
    explicit LocalShareClient(QObject *parent = nullptr);

    void setAppKey(const QString &appKey) override;
    void setQQHandler(const QString &appId, const QString &appKey, const QString &storeUrl) override;
    void hideUninstalledPlatforms(const QList<SharePlatform> &platforms) override;
    void presentShareSheet(QObject *presenter, const QString &appKey, const QString &text, const QPixmap &image,
                           const QList<SharePlatform> &platforms, Done done = {}) override;
    bool handleOpenUrl(const QUrl &url) override;
};
