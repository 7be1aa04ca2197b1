#include "services/PushLaunch.h"

#include "services/PushClient.h"

#include <QJsonDocument>
#include <QJsonParseError>

QCommandLineOption PushLaunch::option()
{
    return QCommandLineOption(QStringLiteral("push"),
                              QStringLiteral("Deliver a push payload (a JSON object) to the app."),
                              QStringLiteral("JSON"));
}

std::optional<QJsonObject> PushLaunch::parsePayload(const QString &text, QString *message)
{
    const QByteArray bytes = text.toUtf8();
    auto refuse = [message](const QString &why) -> std::optional<QJsonObject> {
        if (message)
            *message = why;
        return std::nullopt;
    };
    if (bytes.size() > kMaxPayloadBytes)
        return refuse(QStringLiteral("--push: the payload is larger than %1 bytes").arg(kMaxPayloadBytes));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return refuse(QStringLiteral("--push: not valid JSON (%1 at offset %2)")
                          .arg(error.errorString())
                          .arg(error.offset));
    if (!doc.isObject())
        return refuse(QStringLiteral("--push: the payload must be a JSON object"));
    return doc.object();
}

QJsonObject PushLaunch::launchOptions(const QJsonObject &payload)
{
    return QJsonObject{{PushClient::kRemoteNotificationKey, payload}};
}
