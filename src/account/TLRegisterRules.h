#pragma once

#include "account/TLBarMessage.h"

#include <QJsonValue>
#include <QString>
#include <QVariantMap>
#include <optional>

// What the registration screen checks, sends and makes of the reply.
class TLRegisterRules {
public:
    // Whole-text matches.
    static bool validateEmail(const QString &text);
    static bool validatePassword(const QString &text);
    static bool validateNickname(const QString &text);

    // The first problem of the three fields, in the order they are checked.
    static std::optional<TLBarMessage> inputProblem(const QString &email, const QString &password,
                                                    const QString &nickname);
    // The six form fields of the registration request.
    static QVariantMap fields(const QString &email, const QString &password, const QString &nickname,
                              const QString &signature, quint64 seconds);

    struct Outcome {
        bool success = false;
        // Nothing is shown for a reply that is not an object.
        std::optional<TLBarMessage> message;
    };
    static Outcome replyOutcome(const QJsonValue &reply);
    static TLBarMessage networkFailure();
};
