#pragma once

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QUrl>
#include <functional>

enum class SharePlatform { SinaWeibo, TencentWeibo, Renren, Email, Qzone, Douban, QQ, Sms };

// The social-share client with its QQ handler.
class ShareClient : public QObject {
    Q_OBJECT
public:
    static constexpr int kShared = 200;
    // The sheet's outcome, on a later turn of the main loop.
    using Done = std::function<void(int responseCode)>;

    static ShareClient &shared();
    static ShareClient *installed();
    static void install(ShareClient *client);

    virtual void setAppKey(const QString &appKey) = 0;
    virtual void setQQHandler(const QString &appId, const QString &appKey, const QString &storeUrl) = 0;
    virtual void hideUninstalledPlatforms(const QList<SharePlatform> &platforms) = 0;
    // `presenter` is the screen the sheet comes from; no answer reaches a
    // presenter that has gone.
    virtual void presentShareSheet(QObject *presenter, const QString &appKey, const QString &text,
                                   const QPixmap &image, const QList<SharePlatform> &platforms,
                                   Done done = {}) = 0;
    // An address the app was opened with; true when it was the share client's.
    virtual bool handleOpenUrl(const QUrl &url) = 0;

protected:
    using QObject::QObject;
};
