#pragma once

#include "services/Later.h"
#include "services/ShareClient.h"

// Records share sheets instead of showing them; each sheet answers `answer`
// on a later turn.
class RecordingShareClient : public ShareClient {
public:
    struct Sheet {
        QObject *presenter;
        QString appKey;
        QString text;
        QPixmap image;
        QList<SharePlatform> platforms;
    };

    void setAppKey(const QString &key) override { appKey = key; }
    void setQQHandler(const QString &id, const QString &key, const QString &store) override
    {
        qqAppId = id;
        qqAppKey = key;
        qqStoreUrl = store;
    }
    void hideUninstalledPlatforms(const QList<SharePlatform> &platforms) override { hidden = platforms; }
    void presentShareSheet(QObject *presenter, const QString &key, const QString &text, const QPixmap &image,
                           const QList<SharePlatform> &platforms, Done done = {}) override
    {
        sheets.append({presenter, key, text, image, platforms});
        postLater(this, presenter, [done, code = answer] {
            if (done)
                done(code);
        });
    }
    bool handleOpenUrl(const QUrl &url) override
    {
        openedUrls << url;
        return openUrlAnswer;
    }

    QString appKey;
    QString qqAppId;
    QString qqAppKey;
    QString qqStoreUrl;
    QList<SharePlatform> hidden;
    QList<Sheet> sheets;
    QList<QUrl> openedUrls;
    bool openUrlAnswer = false;
    int answer = kShared;
};
