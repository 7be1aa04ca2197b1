/*
 * Answers the sample server's sign-in, registration and password-reset requests, each with a JSON
 * object carrying a status and usually a msg. signIn and registration first check a timed
 * signature: the request's time must parse and lie within context.signatureToleranceSeconds of
 * context.nowSeconds, and its trelvinkey must equal expectedSignature of the signing key and that
 * time. Account data lives in context.store, read through its users list and signIn and changed
 * only by addUser. signIn replies with string statuses, registration with numbers, and
 * passwordReset uses a string status on success and a number otherwise.
 */
#include "AccountRoutes.h"

#include "PasswordHash.h"

#include <QCryptographicHash>
#include <QJsonObject>

namespace {
// Gives the MD5 digest as 32 lowercase hex characters.
QByteArray md5hex(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}
}  // namespace

// Hashes the key, appends the seconds text as sent, then hashes again: for seconds "1000" the
// outer hash reads the key's 32 hex characters followed by "1000".
QString AccountRoutes::expectedSignature(const QString &key, const QString &seconds)
{
    return QString::fromLatin1(md5hex(md5hex(key.toUtf8()) + seconds.toLatin1()));
}

bool AccountRoutes::signatureValid(const SampleRequest &request, const SampleContext &context)
{
    const QString time = request.value(QStringLiteral("time"));
    bool ok = false;
    // An empty or non-numeric time fails to parse and fails the check; qAbs applies the tolerance
    // both before and after now.
    const qint64 t = time.toLongLong(&ok);
    if (!ok || qAbs(t - context.nowSeconds) > context.signatureToleranceSeconds)
        return false;
    // The expected value is built from the time text as received, so "0100" and "100" pass the
    // window alike but need different signatures.
    return PasswordHash::equalInConstantTime(request.value(QStringLiteral("trelvinkey")).toUtf8(),
                                             expectedSignature(context.signingKey, time).toUtf8());
}

SampleReply AccountRoutes::signIn(const SampleRequest &request, SampleContext &context)
{
    if (!signatureValid(request, context))
        return SampleReply::json(QJsonObject{{QStringLiteral("status"), QStringLiteral("-2")},
                                             {QStringLiteral("msg"), QStringLiteral("签名错误")}});
    // store.signIn gives null when nothing matches; on success only uid and username go back to
    // the client.
    const QJsonObject *user =
        context.store.signIn(request.value(QStringLiteral("passUserid")), request.value(QStringLiteral("passPwd")));
    if (user) {
        return SampleReply::json(QJsonObject{
            {QStringLiteral("status"), QStringLiteral("1")},
            {QStringLiteral("msg"), QStringLiteral("登录成功")},
            {QStringLiteral("info"), QJsonObject{{QStringLiteral("uid"), user->value(QStringLiteral("uid"))},
                                                 {QStringLiteral("username"), user->value(QStringLiteral("username"))}}}});
    }
    return SampleReply::json(QJsonObject{{QStringLiteral("status"), QStringLiteral("0")},
                                         {QStringLiteral("msg"), QStringLiteral("用户名或密码错误")}});
}

SampleReply AccountRoutes::registration(const SampleRequest &request, SampleContext &context)
{
    // The method is checked before the signature, so a GET with a good signature still gets -5.
    if (request.method != QLatin1String("POST"))
        return SampleReply::json(QJsonObject{{QStringLiteral("status"), -5}, {QStringLiteral("msg"), QStringLiteral("请求方式错误")}});
    if (!signatureValid(request, context))
        return SampleReply::json(QJsonObject{{QStringLiteral("status"), -4}, {QStringLiteral("msg"), QStringLiteral("签名错误")}});
    // The account fields come from the form body, while the signature fields are read through
    // value.
    const QString name = request.form.value(QStringLiteral("username"));
    const QString email = request.form.value(QStringLiteral("email"));
    const QString password = request.form.value(QStringLiteral("password"));
    if (name.isEmpty() || email.isEmpty() || password.isEmpty())
        return SampleReply::json(QJsonObject{{QStringLiteral("status"), -3}});
    // Within each user the name is tested before the email, so the first stored user matching
    // either decides between -1 and -2.
    for (const QJsonObject &user : context.store.users) {
        if (user.value(QStringLiteral("username")).toString() == name)
            return SampleReply::json(QJsonObject{{QStringLiteral("status"), -1}, {QStringLiteral("msg"), QStringLiteral("用户名已被注册")}});
        if (user.value(QStringLiteral("email")).toString() == email)
            return SampleReply::json(QJsonObject{{QStringLiteral("status"), -2}, {QStringLiteral("msg"), QStringLiteral("邮箱已被注册")}});
    }
    const QString uid = context.store.addUser(name, email, password);
    return SampleReply::json(QJsonObject{{QStringLiteral("status"), 1}, {QStringLiteral("msg"), QStringLiteral("注册成功")},
                                         {QStringLiteral("uid"), uid}});
}

SampleReply AccountRoutes::passwordReset(const SampleRequest &request, SampleContext &context)
{
    // Changes nothing and checks no signature; the reply only says whether the email is on record.
    const QString email = request.value(QStringLiteral("email"));
    if (request.value(QStringLiteral("mod")) != QLatin1String("lostpasswd") || email.isEmpty())
        return SampleReply::json(QJsonObject{{QStringLiteral("status"), 0}, {QStringLiteral("msg"), QStringLiteral("x")}});
    for (const QJsonObject &user : context.store.users) {
        if (user.value(QStringLiteral("email")).toString() == email)
            return SampleReply::json(QJsonObject{{QStringLiteral("status"), QStringLiteral("1")}, {QStringLiteral("msg"), QStringLiteral("1")}});
    }
    return SampleReply::json(QJsonObject{{QStringLiteral("status"), 0}, {QStringLiteral("msg"), QStringLiteral("-1")}});
}
