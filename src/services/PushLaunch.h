#pragma once

#include <QCommandLineOption>
#include <QJsonObject>
#include <QString>
#include <QUrl>
#include <optional>

// The command-line forms of what the app is started with: a push payload
// (`canyon-guide --push '{json}'`) and an address the app is opened with
// (`canyon-guide 'scheme://...'`, as the desktop hands over a link).
class PushLaunch {
public:
    static constexpr qsizetype kMaxPayloadBytes = 64 * 1024;
    static constexpr qsizetype kMaxAddressBytes = 8 * 1024;
    // The launch options' entry for the address the app was opened with.
    static inline const QString kUrlKey = QStringLiteral("url");

    static QCommandLineOption option();
    // The payload, or nothing with `message` saying why it was refused.
    static std::optional<QJsonObject> parsePayload(const QString &text, QString *message);
    // An absolute address with a scheme, or nothing with `message` saying why
    // it was refused.
    static std::optional<QUrl> parseAddress(const QString &text, QString *message);
    // Launch options holding the payload the app was started with.
    static QJsonObject launchOptions(const QJsonObject &payload);
    // Launch options holding either or both.
    static QJsonObject launchOptions(const std::optional<QJsonObject> &payload, const std::optional<QUrl> &address);
    // The address of launch options, or an empty one.
    static QUrl launchUrl(const QJsonObject &launchOptions);
};
