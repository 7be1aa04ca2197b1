/*
 * Builds the JSON the feedback screen lists and posts: a fixed welcome entry of type master_reply,
 * the fetched list behind it, the side each entry is drawn on, and the dictionary for a new
 * message.
 */
#include "feedback/TLSuggestionConversation.h"

QJsonObject TLSuggestionConversation::welcomeEntry()
{
    return {{QStringLiteral("content"), QStringLiteral("您好，我是产品经理，欢迎您给我们提供产品使用感受和建议。")},
            {QStringLiteral("type"), QStringLiteral("master_reply")}};
}

QJsonArray TLSuggestionConversation::afterFetch(bool succeeded, const QJsonArray &entries)
{
    // The welcome entry always comes first, so even a failed fetch yields one entry.
    QJsonArray out{welcomeEntry()};
    if (succeeded) {
        for (const QJsonValue &entry : entries)
            out.append(entry);
    }
    return out;
}

bool TLSuggestionConversation::isDeveloperSide(int index, const QJsonObject &entry)
{
    if (index == 0)
        return true;
    const QString type = entry.value(QStringLiteral("type")).toString();
    // A missing or unknown type, or user_reply, puts an entry on the user's side.
    return type == QLatin1String("master_reply") || type == QLatin1String("dev_reply");
}

QJsonObject TLSuggestionConversation::message(const QString &text)
{
    // The gender and age_group values are fixed and sent with every message.
    return {{QStringLiteral("content"), text},
            {QStringLiteral("gender"), QStringLiteral("1")},
            {QStringLiteral("age_group"), QStringLiteral("3")},
            {QStringLiteral("type"), QStringLiteral("user_reply")}};
}
