#pragma once

#include <QJsonValue>
#include <QString>

// Reading reply values the way the servers send them: mostly text, at times
// numbers. A JSON null reads as unset.
class TLReplyValue {
public:
    // Text, or a number's text form; a null QString for missing, null and other types.
    static QString text(const QJsonValue &v);
    // Integer value of a number or of a text's leading digits; 0 otherwise.
    static qint64 integer(const QJsonValue &v);
};
