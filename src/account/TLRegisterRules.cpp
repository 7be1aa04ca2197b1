/*
 * Holds the registration screen's pure rules: whole-text patterns for e-mail, password and
 * nickname, the first input problem in field order, the request's form fields, and the reading of
 * the server's reply into success plus a notification-bar message. Nothing here keeps state; each
 * function depends only on its arguments.
 */
#include "account/TLRegisterRules.h"

#include "net/TLReplyValue.h"

#include <QJsonObject>
#include <QRegularExpression>

namespace {
// anchoredPattern wraps the pattern so it must match all of `text`; a leading ^ or trailing $
// already in a pattern is then redundant but harmless.
bool matchesWhole(const QString &pattern, const QString &text)
{
    const QRegularExpression re(QRegularExpression::anchoredPattern(pattern));
    return re.match(text).hasMatch();
}

// A whole JSON number in range, or text that is a whole integer.
std::optional<qint64> numericStatus(const QJsonValue &v)
{
    if (v.isDouble())
        return TLReplyValue::integral<qint64>(v);
    if (v.isString()) {
        bool ok = false;
        // Surrounding spaces are dropped first: " 3 " gives 3, while "3.5" gives nothing.
        const qint64 n = v.toString().trimmed().toLongLong(&ok);
        if (ok)
            return n;
    }
    return std::nullopt;
}

using Style = kit::NotificationBar::Style;
}  // namespace

bool TLRegisterRules::validateEmail(const QString &text)
{
    return matchesWhole(QStringLiteral("[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,4}"), text);
}

bool TLRegisterRules::validatePassword(const QString &text)
{
    return matchesWhole(QStringLiteral("^[a-zA-Z0-9]{6,20}+$"), text);
}

bool TLRegisterRules::validateNickname(const QString &text)
{
    // One to sixteen characters drawn from ASCII letters, digits or the CJK range given; spaces
    // and punctuation fail.
    return matchesWhole(QStringLiteral("^[a-zA-Z0-9\\x{4E00}-\\x{9FA5}]{1,16}$"), text);
}

// Each field is checked for emptiness before format, so an empty field gets an Error and a
// malformed one a Warning; an empty e-mail together with a bad password reports only the e-mail.
std::optional<TLBarMessage> TLRegisterRules::inputProblem(const QString &email, const QString &password,
                                                          const QString &nickname)
{
    if (email.isEmpty())
        return TLBarMessage{QStringLiteral("请输入邮箱"), Style::Error};
    if (!validateEmail(email))
        return TLBarMessage{QStringLiteral("邮箱格式不正确"), Style::Warning};
    if (password.isEmpty())
        return TLBarMessage{QStringLiteral("请输入密码"), Style::Error};
    if (!validatePassword(password))
        return TLBarMessage{QStringLiteral("密码应由6~20位字母与数字组成"), Style::Warning};
    if (nickname.isEmpty())
        return TLBarMessage{QStringLiteral("请输入昵称"), Style::Error};
    if (!validateNickname(nickname))
        return TLBarMessage{QStringLiteral("用户名长度应小于16位且不含空格等特殊字符"), Style::Warning};
    return std::nullopt;
}

QVariantMap TLRegisterRules::fields(const QString &email, const QString &password, const QString &nickname,
                                    const QString &signature, quint64 seconds)
{
    // Every value is a string; seconds goes as decimal text, so 42 becomes "42".
    return {{QStringLiteral("json"), QStringLiteral("1")},
            {QStringLiteral("username"), nickname},
            {QStringLiteral("email"), email},
            {QStringLiteral("password"), password},
            {QStringLiteral("trelvinkey"), signature},
            {QStringLiteral("time"), QString::number(seconds)}};
}

TLRegisterRules::Outcome TLRegisterRules::replyOutcome(const QJsonValue &reply)
{
    if (!reply.isObject())
        return {};
    const QJsonObject o = reply.toObject();
    // Status zero or above means success even when msg is present. Otherwise a non-empty msg wins,
    // a missing or non-numeric status falls back to the network message, and status -3 shows the
    // error-code message with -3.
    const std::optional<qint64> status = numericStatus(o.value(QStringLiteral("status")));
    if (status && *status >= 0)
        return {true, TLBarMessage{QStringLiteral("注册成功，请点击返回登陆"), Style::Success}};
    const QString msg = TLReplyValue::text(o.value(QStringLiteral("msg")));
    if (!msg.isEmpty())
        return {false, TLBarMessage{msg, Style::Error}};
    // Without a usable status nobody knows what happened; no account was made.
    if (!status)
        return {false, networkFailure()};
    return {false, TLBarMessage{QStringLiteral("出错了，错误代码%1").arg(*status), Style::Error}};
}

TLBarMessage TLRegisterRules::networkFailure()
{
    return {QStringLiteral("网络出错了!"), Style::Error};
}
