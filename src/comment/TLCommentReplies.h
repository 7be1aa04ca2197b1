#pragma once

#include "comment/TLCommentItem.h"

#include <QList>
#include <QString>
#include <optional>

// What the comment service's answers mean to the comment list. Only the
// JSON text is read; a text that is not a JSON object means nothing.
class TLCommentReplies {
public:
    // The comments of a page in the answer's order; none when the answer
    // has no "comments" array. Elements that are not objects are skipped.
    static std::optional<QList<TLCommentItem>> pageComments(const QString &json);
    // "count" of a like answer: the comment's new like count.
    static std::optional<qint64> likeCount(const QString &json);
    // "id" of a submission answer, as text.
    static std::optional<QString> newCommentID(const QString &json);
};
