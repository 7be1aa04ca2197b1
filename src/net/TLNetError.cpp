/*
 * Named constructors each set the kind and only the payload that kind carries; displayText shows
 * that text for messages and transport failures, and a fixed line otherwise.
 */
#include "net/TLNetError.h"

TLNetError TLNetError::reply(const QJsonObject &dictionary)
{
    TLNetError e(Kind::Reply);
    e.m_reply = dictionary;
    return e;
}

TLNetError TLNetError::message(const QString &text)
{
    TLNetError e(Kind::Message);
    e.m_text = text;
    return e;
}

TLNetError TLNetError::transport(const QString &description, int httpStatus)
{
    TLNetError e(Kind::Transport);
    e.m_text = description;
    e.m_status = httpStatus;
    return e;
}

QString TLNetError::displayText() const
{
    if ((m_kind == Kind::Message || m_kind == Kind::Transport) && !m_text.isEmpty())
        return m_text;
    return QStringLiteral("网络异常");
}
