/*
 * Maps share platforms to the service's names and reaches the shared client through ServiceSlot.
 * ServiceSlot returns a client a test installed if there is one, or else a LocalShareClient made
 * on first use and parented to the application.
 */
#include "services/ShareClient.h"

#include "services/LocalShareClient.h"
#include "services/ServiceSlot.h"

QString sharePlatformName(SharePlatform platform)
{
    switch (platform) {
    case SharePlatform::SinaWeibo:
        return QStringLiteral("sina");
    case SharePlatform::TencentWeibo:
        return QStringLiteral("tencent");
    case SharePlatform::Renren:
        return QStringLiteral("renren");
    case SharePlatform::Email:
        return QStringLiteral("email");
    case SharePlatform::Qzone:
        return QStringLiteral("qzone");
    case SharePlatform::Douban:
        return QStringLiteral("douban");
    case SharePlatform::QQ:
        return QStringLiteral("qq");
    case SharePlatform::Sms:
        return QStringLiteral("sms");
    }
    // Reached only for a value outside the listed cases, such as one cast from an out-of-range
    // integer; it gives an empty name.
    return QString();
}

ShareClient &ShareClient::shared()
{
    return ServiceSlot<ShareClient>::get([] { return new LocalShareClient; });
}

ShareClient *ShareClient::installed()
{
    return ServiceSlot<ShareClient>::installed();
}

void ShareClient::install(ShareClient *client)
{
    ServiceSlot<ShareClient>::install(client);
}
