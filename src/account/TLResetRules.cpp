/*
 * Supplies the password-reset screen's rules: the e-mail check reuses the registration pattern,
 * the request carries fixed mod and flag fields plus the address, and the reply maps to one of
 * three messages.
 */
#include "account/TLResetRules.h"

#include "account/TLRegisterRules.h"
#include "net/TLReplyValue.h"

#include <QJsonObject>

using Style = kit::NotificationBar::Style;

std::optional<TLBarMessage> TLResetRules::inputProblem(const QString &email)
{
    if (email.isEmpty())
        return TLBarMessage{QStringLiteral("请输入您的绑定邮箱"), Style::Error};
    if (!TLRegisterRules::validateEmail(email))
        return TLBarMessage{QStringLiteral("请输入正确格式的邮箱"), Style::Warning};
    return std::nullopt;
}

QVariantMap TLResetRules::fields(const QString &email)
{
    return {{QStringLiteral("mod"), QStringLiteral("lostpasswd")},
            {QStringLiteral("lostpwsubmitkorvashapi"), QStringLiteral("yes")},
            {QStringLiteral("email"), email}};
}

std::optional<TLBarMessage> TLResetRules::replyMessage(const QJsonValue &reply)
{
    if (!reply.isObject())
        return std::nullopt;
    const QJsonObject o = reply.toObject();
    // Only status exactly 1 is success; a msg equal to -1 means the address is unknown, and every
    // other object, status 0 included, gets the contact-the-administrator message.
    if (TLReplyValue::integer(o.value(QStringLiteral("status"))) == 1)
        return TLBarMessage{QStringLiteral("我们已将更改密码邮件发送至您的邮箱,请查收!"), Style::Success};
    if (TLReplyValue::integer(o.value(QStringLiteral("msg"))) == -1)
        return TLBarMessage{QStringLiteral("更改密码失败,该邮箱不存在!"), Style::Error};
    return TLBarMessage{QStringLiteral("更改密码失败,请联系管理员!"), Style::Error};
}

TLBarMessage TLResetRules::networkFailure()
{
    return {QStringLiteral("网络出错了!"), Style::Error};
}
