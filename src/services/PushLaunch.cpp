/*
 * Turns the text of a `--push` argument or a launch address into checked values, and packs them
 * into a launch-options object that launchUrl reads back. Both parsers follow the same steps: a
 * size cap measured in UTF-8 bytes, then parsing. The first refusal is reported through the
 * optional message pointer and nothing is returned. The payload goes into the options under the
 * push client's remote-notification key, and the address goes in as its encoded string under
 * kUrlKey.
 */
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
    // The reason is written only when the caller passed a message pointer; with null it is dropped
    // and just nothing is returned.
    auto refuse = [message](const QString &why) -> std::optional<QJsonObject> {
        if (message)
            *message = why;
        return std::nullopt;
    };
    // The cap counts UTF-8 bytes, not characters: 40000 three-byte characters make 120000 bytes,
    // over the 65536 limit, so they are refused.
    if (bytes.size() > kMaxPayloadBytes)
        return refuse(QStringLiteral("--push: the payload is larger than %1 bytes").arg(kMaxPayloadBytes));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return refuse(QStringLiteral("--push: not valid JSON (%1 at offset %2)")
                          .arg(error.errorString())
                          .arg(error.offset));
    // Valid JSON that is an array or a bare number parses without error but is refused here.
    if (!doc.isObject())
        return refuse(QStringLiteral("--push: the payload must be a JSON object"));
    return doc.object();
}

std::optional<QUrl> PushLaunch::parseAddress(const QString &text, QString *message)
{
    auto refuse = [message](const QString &why) -> std::optional<QUrl> {
        if (message)
            *message = why;
        return std::nullopt;
    };
    if (text.toUtf8().size() > kMaxAddressBytes)
        return refuse(QStringLiteral("the address is longer than %1 bytes").arg(kMaxAddressBytes));
    const QUrl url(text, QUrl::StrictMode);
    // A relative reference such as "a/b", or text that strict parsing rejects, is refused; only an
    // absolute address with a scheme passes.
    if (!url.isValid() || url.isRelative() || url.scheme().isEmpty())
        return refuse(QStringLiteral("not an address of the form scheme://..."));
    return url;
}

QJsonObject PushLaunch::launchOptions(const QJsonObject &payload)
{
    return QJsonObject{{PushClient::kRemoteNotificationKey, payload}};
}

QJsonObject PushLaunch::launchOptions(const std::optional<QJsonObject> &payload, const std::optional<QUrl> &address)
{
    QJsonObject options;
    if (payload)
        options.insert(PushClient::kRemoteNotificationKey, *payload);
    // The address is stored in encoded form so that launchUrl can decode it again with
    // QUrl::fromEncoded.
    if (address)
        options.insert(kUrlKey, QString::fromUtf8(address->toEncoded()));
    return options;
}

QUrl PushLaunch::launchUrl(const QJsonObject &launchOptions)
{
    // A missing or non-string entry yields an empty string, which decodes to an empty QUrl.
    return QUrl::fromEncoded(launchOptions.value(kUrlKey).toString().toUtf8(), QUrl::StrictMode);
}
