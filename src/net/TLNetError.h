#pragma once

#include <QJsonObject>
#include <QString>

// What an error block receives: nothing, a reply dictionary (such as one
// holding only "errcode"), a server message, or a transport failure.
// Descriptions never carry the request's address.
class TLNetError {
public:
    enum class Kind { Nothing, Reply, Message, Transport };

    static TLNetError nothing() { return TLNetError(Kind::Nothing); }
    static TLNetError reply(const QJsonObject &dictionary);
    static TLNetError message(const QString &text);
    static TLNetError transport(const QString &description, int httpStatus = 0);

    Kind kind() const { return m_kind; }
    bool isNothing() const { return m_kind == Kind::Nothing; }
    const QJsonObject &replyDictionary() const { return m_reply; }
    const QString &messageText() const { return m_text; }
    const QString &description() const { return m_text; }
    int httpStatus() const { return m_status; }

    // The text a screen shows: the server's message or the failure's
    // description, else "网络异常".
    QString displayText() const;

private:
    explicit TLNetError(Kind kind) : m_kind(kind) {}
    Kind m_kind;
    QJsonObject m_reply;
    QString m_text;
    int m_status = 0;
};
