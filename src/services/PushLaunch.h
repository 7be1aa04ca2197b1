#pragma once

#include <QCommandLineOption>
#include <QJsonObject>
#include <QString>
#include <optional>

// `canyon-guide --push '{json}'`: the command-line form of a push payload.
class PushLaunch {
public:
    static constexpr qsizetype kMaxPayloadBytes = 64 * 1024;

    static QCommandLineOption option();
    // The payload, or nothing with `message` saying why it was refused.
    static std::optional<QJsonObject> parsePayload(const QString &text, QString *message);
    // Launch options holding the payload the app was started with.
    static QJsonObject launchOptions(const QJsonObject &payload);
};
