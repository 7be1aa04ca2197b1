// Reply bytes from a server, through every mapper that turns a reply into
// records or outcomes.
#include "account/TLRegisterRules.h"
#include "comment/TLCommentReplies.h"
#include "net/TLADResponse.h"
#include "net/TLArticleListReader.h"
#include "net/TLNetworkTool.h"
#include "net/TLReplyValue.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Two strings match only when both are null or both are non-null, and their text is equal. So a
// reader that yields an empty string where the other yields a null one counts as a difference.
bool sameText(const QString &a, const QString &b)
{
    return a.isNull() == b.isNull() && a == b;
}

// The direct reader of article lists may decline any body, but what it does
// read must be exactly what the document path makes of the same bytes.
void checkArticleReader(const QByteArray &bytes, const QJsonDocument &doc, bool parsed)
{
    const std::optional<TLArticleListPage> direct = TLReadArticleList(bytes);
    if (!direct)
        return;
    // Once the direct reader accepts a body, the bytes must parse to a top-level object without an
    // "errcode" key, or the run aborts.
    if (!parsed || !doc.isObject() || doc.object().contains(QStringLiteral("errcode")))
        std::abort();
    const QJsonObject reply = doc.object();
    const QList<TLKorvashItem> items = TLNetworkTool::parseJsonWithResponseObject(reply);
    // A missing or non-integral "next" counts as 0, and the direct reader has to reach the same
    // number.
    const int next = TLReplyValue::integral<int>(reply.value(QStringLiteral("next"))).value_or(0);
    // The counts are compared first, so the index loop below stays in bounds for both lists.
    if (direct->next != next || direct->items.size() != items.size())
        std::abort();
    for (qsizetype i = 0; i < items.size(); ++i) {
        const TLKorvashItem &a = direct->items[i];
        const TLKorvashItem &b = items[i];
        if (!sameText(a.aid, b.aid) || !sameText(a.arcurl, b.arcurl) || !sameText(a.arcdescription, b.arcdescription) ||
            !sameText(a.litpic, b.litpic) || !sameText(a.pubdate, b.pubdate) ||
            !sameText(a.shorttitle, b.shorttitle) || !sameText(a.title, b.title))
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // The comment mappers take the UTF-8 text, while the JSON paths below take the raw bytes.
    const QString text = QString::fromUtf8(bytes);

    (void)TLCommentReplies::pageComments(text);
    (void)TLCommentReplies::likeCount(text);
    (void)TLCommentReplies::newCommentID(text);

    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    // Parse success is passed on its own, because a failed parse still yields a document, only a
    // null one.
    checkArticleReader(bytes, doc, parseError.error == QJsonParseError::NoError);
    // A document that is not an object, including the null one from a failed parse, is handed over
    // as its array. So replyOutcome sees both shapes.
    const QJsonValue whole = doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
    (void)TLRegisterRules::replyOutcome(whole);
    // The mappers below need an object at the top.
    if (!doc.isObject())
        return 0;
    const QJsonObject reply = doc.object();
    (void)TLNetworkTool::parseJsonWithResponseObject(reply);
    (void)TLNetworkTool::parsePlayersJsonWithResonseObject(reply);
    (void)TLNetworkTool::parseJsonWithResponseObjectFullOutput(reply);
    (void)TLNetworkTool::parseADJsonWithResponseObject(reply);
    (void)TLADResponse::ADResponseWithDictionary(reply);
    // Every top-level value goes through both the integer and the text reader, whatever its JSON
    // type.
    for (const QString &key : reply.keys()) {
        (void)TLReplyValue::integer(reply.value(key));
        (void)TLReplyValue::text(reply.value(key));
    }
    return 0;
}
