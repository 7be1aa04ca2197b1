// Reply bytes from a server, through every mapper that turns a reply into
// records or outcomes.
#include "account/TLRegisterRules.h"
#include "comment/TLCommentReplies.h"
#include "net/TLADResponse.h"
#include "net/TLNetworkTool.h"
#include "net/TLReplyValue.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = QString::fromUtf8(bytes);

    (void)TLCommentReplies::pageComments(text);
    (void)TLCommentReplies::likeCount(text);
    (void)TLCommentReplies::newCommentID(text);

    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    const QJsonValue whole = doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
    (void)TLRegisterRules::replyOutcome(whole);
    if (!doc.isObject())
        return 0;
    const QJsonObject reply = doc.object();
    (void)TLNetworkTool::parseJsonWithResponseObject(reply);
    (void)TLNetworkTool::parsePlayersJsonWithResonseObject(reply);
    (void)TLNetworkTool::parseJsonWithResponseObjectFullOutput(reply);
    (void)TLNetworkTool::parseADJsonWithResponseObject(reply);
    (void)TLADResponse::ADResponseWithDictionary(reply);
    for (const QString &key : reply.keys()) {
        (void)TLReplyValue::integer(reply.value(key));
        (void)TLReplyValue::text(reply.value(key));
    }
    return 0;
}
