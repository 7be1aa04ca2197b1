/*
 * Asks the comment service in two steps, first the article's topic id and then that topic's
 * comment count, and keeps both on the button. getTopicID goes on to getCommenCount only once an
 * id has been read. A successful count reply is turned into decimal text by countIn, switches the
 * button to its counted image and colour when atLeastOne accepts it, and emits countAnswered.
 * reset puts both values back to null and restores the plain image.
 */
#include "article/TLArticleCommentButton.h"

#include "net/TLReplyValue.h"
#include "services/CommentService.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
const char *const kImage = "pinglun";
const char *const kCountedImage = "22";

// The count in a comment-count answer, or "0" when it cannot be read.
QString countIn(const QString &json)
{
    // A reply that is not JSON, or that has no non-empty object under "result", reads as "0".
    const QJsonValue result = QJsonDocument::fromJson(json.toUtf8()).object().value(QStringLiteral("result"));
    if (!result.isObject() || result.toObject().isEmpty())
        return QStringLiteral("0");
    // Only the first entry of "result" is read, and QJsonObject iterates its keys in sorted order.
    // Example: {"result":{"t1":{"comments":3}}} gives "3".
    const QJsonValue entry = *result.toObject().begin();
    if (!entry.isObject())
        return QStringLiteral("0");
    const QJsonValue comments = entry.toObject().value(QStringLiteral("comments"));
    if (!comments.isDouble())
        return QStringLiteral("0");
    // A number that integral cannot turn into a qint64 falls back to 0.
    return QString::number(TLReplyValue::integral<qint64>(comments).value_or(0));
}
}  // namespace

TLArticleCommentButton::TLArticleCommentButton(kit::View *bar, QObject *parent)
    : TLArticleBarButton(QString::fromLatin1(kImage), bar, parent)
{
}

void TLArticleCommentButton::getTopicID(const QString &aid)
{
    // The service may answer after the button is gone; the guarded pointer lets the callback see
    // that and do nothing.
    QPointer<TLArticleCommentButton> self(this);
    CommentService::shared().loadTopic(QStringLiteral(""), QString(), aid, this, [self](int, const QString &json) {
        if (!self)
            return;
        const QJsonObject answer = QJsonDocument::fromJson(json.toUtf8()).object();
        const QString id = TLReplyValue::text(answer.value(QStringLiteral("topic_id")));
        // With no readable topic id the chain stops here: the count is never asked for and
        // countAnswered is not emitted.
        if (id.isNull())
            return;
        self->m_topicID = id;
        self->getCommenCount();
    });
}

void TLArticleCommentButton::getCommenCount()
{
    QPointer<TLArticleCommentButton> self(this);
    CommentService::shared().topicCommentCount(m_topicID, this, [self](int status, const QString &json) {
        // A request that did not succeed leaves m_count as it was and emits nothing.
        if (!self || status != CommentService::kSuccess)
            return;
        self->m_count = countIn(json);
        if (atLeastOne(self->m_count))
            self->markCounted(QString::fromLatin1(kCountedImage), countedColor());
        emit self->countAnswered();
    });
}

void TLArticleCommentButton::reset()
{
    // clear() makes both strings null again, which is what the accessors report before any answer.
    m_topicID.clear();
    m_count.clear();
    TLArticleBarButton::reset(QString::fromLatin1(kImage));
}
