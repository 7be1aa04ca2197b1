#pragma once

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QUrl>

enum class SharePlatform { SinaWeibo, TencentWeibo, Renren, Email, Qzone, Douban, QQ, Sms };

// The share service's name of a platform: "sina", "tencent", "renren",
// "email", "qzone", "douban", "qq", "sms".
QString sharePlatformName(SharePlatform platform);

// How a share sheet ended: a response code and, by name, the platforms the
// text went to (none when it was cancelled).
struct ShareResponse {
    int responseCode = 0;
    QStringList platformNames;
};

// Told how a share sheet ended. Held non-owning; a delegate that is a QObject
// is not called once it has gone.
class ShareDelegate {
public:
    virtual ~ShareDelegate() = default;
    virtual void didFinishShare(const ShareResponse &response) = 0;
};

// The social-share client with its QQ handler.
class ShareClient : public QObject {
    Q_OBJECT
public:
    static constexpr int kShared = 200;
    static constexpr int kFailed = 500;
    static constexpr int kCancelled = 499;

    static ShareClient &shared();
    static ShareClient *installed();
    static void install(ShareClient *client);

    virtual void setAppKey(const QString &appKey) = 0;
    virtual void setQQHandler(const QString &appId, const QString &appKey, const QString &storeUrl) = 0;
    virtual void hideUninstalledPlatforms(const QList<SharePlatform> &platforms) = 0;
    // `presenter` is the screen the sheet comes from; the outcome goes to
    // `delegate` on a later turn of the main loop, and never once the
    // presenter has gone.
    virtual void presentShareSheet(QObject *presenter, const QString &appKey, const QString &text,
                                   const QPixmap &image, const QList<SharePlatform> &platforms,
                                   ShareDelegate *delegate = nullptr) = 0;
    // An address the app was opened with; true when it was the share client's.
    virtual bool handleOpenUrl(const QUrl &url) = 0;

protected:
    using QObject::QObject;
};
