#pragma once

#include "kit/IconSheet.h"
#include "services/ShareClient.h"

#include <QPointer>

// Sharing on this machine, where no platform's app is installed: the sheet
// offers every platform and each does what a desktop can. E-mail opens the
// mail program with the text; the weibos, Renren, Qzone and Douban open
// their public web share pages in the browser; QQ and SMS put the text on
// the clipboard and say so.
class LocalShareClient : public ShareClient {
    Q_OBJECT
public:
    enum class Route { Mail, WebPage, Copy };

    explicit LocalShareClient(QObject *parent = nullptr);

    static Route routeOf(SharePlatform platform);
    // The sheet's title for a platform.
    static QString titleOf(SharePlatform platform);
    // A mailto: address whose body is the text.
    static QUrl mailAddress(const QString &text);
    // The platform's public share page for the text and the shared address
    // (left out when empty); an empty address for a platform without one.
    static QUrl webSharePage(SharePlatform platform, const QString &text, const QString &address);

    void setAppKey(const QString &appKey) override;
    void setQQHandler(const QString &appId, const QString &appKey, const QString &storeUrl) override;
    void hideUninstalledPlatforms(const QList<SharePlatform> &platforms) override;
    void presentShareSheet(QObject *presenter, const QString &appKey, const QString &text, const QPixmap &image,
                           const QList<SharePlatform> &platforms, ShareDelegate *delegate = nullptr) override;
    bool handleOpenUrl(const QUrl &url) override;

    // The address scheme the QQ handler answers: "tencent" and the QQ app
    // id; empty until the handler is set.
    QString qqScheme() const;
    // What a tap on a platform's icon does; `host` carries the toast.
    ShareResponse share(SharePlatform platform, const QString &text, QWidget *host);
    // The sheet now up, or null.
    kit::IconSheet *sheet() const { return m_sheet; }

private:
    QString m_qqAppId;
    QString m_storeUrl;
    QPointer<kit::IconSheet> m_sheet;
};
