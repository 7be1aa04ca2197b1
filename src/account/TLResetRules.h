#pragma once

#include "account/TLBarMessage.h"

#include <QJsonValue>
#include <QString>
#include <QVariantMap>
#include <optional>

// What the password-reset screen checks, sends and makes of the reply.
class TLResetRules {
public:
    static std::optional<TLBarMessage> inputProblem(const QString &email);
    static QVariantMap fields(const QString &email);
    // Nothing for a reply that is not an object.
    static std::optional<TLBarMessage> replyMessage(const QJsonValue &reply);
    static TLBarMessage networkFailure();
};
