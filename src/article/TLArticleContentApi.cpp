/*
 * Builds and reads the content server's article page address and sends the three requests about
 * one article. Every request goes through send, which first checks the id with pageAddress, so
 * pageAddress is both the address builder and the only id check. articleIdOf uses the address of
 * id "1" as the pattern any article page address must match.
 */
#include "article/TLArticleContentApi.h"

#include "common/ServerSettings.h"
#include "common/TLGlobal.h"
#include "net/TLHttpClient.h"

#include <QRegularExpression>
#include <QUrlQuery>

QString TLArticleContentApi::pageAddress(const QString &aid)
{
    // Both checks must pass: the expression allows digits only, so "-1" or "" is refused, and
    // toLongLong refuses a digit run too long for a qint64.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    bool ok = false;
    const qint64 id = aid.toLongLong(&ok);
    if (!digits.match(aid).hasMatch() || !ok)
        return {};
    return TLGlobal::makeUrlWithEnumTypeOrAid(id, 2);
}

QString TLArticleContentApi::articleIdOf(const QUrl &address)
{
    const QUrlQuery query(address);
    // Article 1's address is the pattern: the host, port and path must be the ones pageAddress
    // makes.
    const QUrl ours(pageAddress(QStringLiteral("1")));
    if (address.host() != ours.host() || address.port() != ours.port() || address.path() != ours.path()
        || query.queryItemValue(QStringLiteral("m")) != QStringLiteral("Article")
        || query.queryItemValue(QStringLiteral("a")) != QStringLiteral("show"))
        return {};
    const QString aid = query.queryItemValue(QStringLiteral("aid"));
    // The aid must pass the same check as a request, so "aid=abc" on a matching address still
    // gives "".
    return pageAddress(aid).isEmpty() ? QString() : aid;
}

void TLArticleContentApi::view(const QString &aid, Done done, Failed failed)
{
    send(QStringLiteral("view"), aid, {}, std::move(done), std::move(failed));
}

void TLArticleContentApi::getDing(const QString &aid, Done done, Failed failed)
{
    send(QStringLiteral("getDing"), aid, {}, std::move(done), std::move(failed));
}

void TLArticleContentApi::setDing(const QString &aid, const QString &type, Done done, Failed failed)
{
    send(QStringLiteral("setDing"), aid, {{QStringLiteral("type"), type}}, std::move(done), std::move(failed));
}

void TLArticleContentApi::send(const QString &action, const QString &aid, QVariantMap params, Done done,
                               Failed failed)
{
    // An id that fails the check reaches failed before send returns, and nothing goes out.
    if (pageAddress(aid).isEmpty()) {
        if (failed)
            failed();
        return;
    }
    // These three are inserted after the caller's params, so they replace any key of the same
    // name; setDing adds only "type".
    params.insert(QStringLiteral("m"), QStringLiteral("Article"));
    params.insert(QStringLiteral("a"), action);
    params.insert(QStringLiteral("aid"), aid);
    // The shared client's base address is set to the content host right before each request.
    TLHttpClient::setBaseUri(ServerSettings::contentHost());
    const bool sent = TLHttpClient::shareClient().requestWithPath(
        QStringLiteral("index.php"), params, TLHttpClient::Get,
        [done = std::move(done), failed](const QJsonValue &reply) {
            // Only a JSON object reaches done; an array, text or null reply counts as a failure.
            if (reply.isObject())
                done(reply.toObject());
            else if (failed)
                failed();
        },
        [failed](const TLNetError &) {
            if (failed)
                failed();
        },
        this);
    // A request the client does not send is also reported through failed.
    if (!sent && failed)
        failed();
}
