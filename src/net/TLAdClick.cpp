/*
 * Reports a tap on an ad to the content server's statistics endpoint and opens the ad's address.
 * The query carries the ad id, the device's advertising id prefixed with "iosad", and the app's
 * bundle id. The report is sent through the shared network tool, and its reply or error only
 * reaches the console log. The address opens at once, without waiting for the report.
 */
#include "net/TLAdClick.h"

#include "common/AppInfo.h"
#include "common/ConsoleLog.h"
#include "common/ServerSettings.h"
#include "core/UrlOpener.h"
#include "net/TLNetworkTool.h"
#include "net/TLReplyValue.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QUrl>

QVariantMap TLAdClick::params(const QString &aid)
{
    return {{QStringLiteral("m"), QStringLiteral("statistics")},
            {QStringLiteral("a"), QStringLiteral("index")},
            {QStringLiteral("aid"), aid},
            {QStringLiteral("idfa"), QStringLiteral("iosad") + AppInfo::idfaString()},
            {QStringLiteral("package"), AppInfo::bunderID()}};
}

void TLAdClick::open(const QString &url, const QString &aid)
{
    TLNetworkTool::shareTool().requestDataDicWithBaseUrl(
        ServerSettings::contentHost(), QStringLiteral("index.php"), params(aid),
        [](const QJsonObject &reply) {
            const QString text = QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact));
            ConsoleLog::write(lcAds(), QStringLiteral("returnValue:") + TLReplyValue::consoleHead(text));
        },
        [](const TLNetError &error) { ConsoleLog::write(lcAds(), QStringLiteral("errorCode:") + error.displayText()); },
        QCoreApplication::instance());
    // The URL opens whether the report succeeds, fails or is still on its way.
    kit::UrlOpener::open(QUrl(url));
}
