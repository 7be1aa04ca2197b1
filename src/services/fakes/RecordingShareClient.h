#pragma once

#include "kit/ScrollViewDelegate.h"
#include "services/Later.h"
#include "services/ShareClient.h"

// Records share sheets instead of showing them; each sheet answers `answer`
// (for the first of its platforms) to its delegate on a later turn.
class RecordingShareClient : public ShareClient {
public:
    struct Sheet {
        QObject *presenter;
        QString appKey;
        QString text;
        QPixmap image;
        QList<SharePlatform> platforms;
        ShareDelegate *delegate;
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
                           const QList<SharePlatform> &platforms, ShareDelegate *delegate = nullptr) override
    {
        sheets.append({presenter, key, text, image, platforms, delegate});
        ShareResponse response{answer, {}};
        if (answer == kShared && !platforms.isEmpty())
            response.platformNames << sharePlatformName(platforms.first());
        // The delegate travels to the posted call inside a DelegateRef. The posted call checks
        // to.get() for null before calling didFinishShare.
        kit::DelegateRef<ShareDelegate> to;
        to.set(delegate);
        postLater(this, presenter, [to, response] {
            if (ShareDelegate *d = to.get())
                d->didFinishShare(response);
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
    // Starts as kShared, so a sheet succeeds unless a test sets another answer before presenting.
    int answer = kShared;
};
