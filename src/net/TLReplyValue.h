#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1String>
#include <QString>
#include <span>
#include <type_traits>

// Reading reply values the way the servers send them: mostly text, at times
// numbers. A JSON null reads as unset.
class TLReplyValue {
public:
    // Text, or a number's text form; a null QString for missing, null and other types.
    static QString text(const QJsonValue &v);
    // Integer value of a number or of a text's leading digits; 0 otherwise.
    static qint64 integer(const QJsonValue &v);

    // A reply key and the text member of a record it fills.
    template <typename Record>
    struct TextField {
        const char *key;
        QString Record::*member;
    };

    // Sets each member of `fields` to text() of its key in `o`.
    template <typename Record>
    static void fillText(Record &record, const QJsonObject &o,
                         std::span<const TextField<std::type_identity_t<Record>>> fields)
    {
        for (const auto &f : fields)
            record.*f.member = text(o.value(QLatin1String(f.key)));
    }
};
