#pragma once

#include "article/TLArticleBarButton.h"

// The comment button of the article page: finds the article's topic at the
// comment service, then its comment count, which the badge shows; a count
// of 1 or more lights the button and turns the badge blue.
class TLArticleCommentButton : public TLArticleBarButton {
    Q_OBJECT
public:
    explicit TLArticleCommentButton(kit::View *bar, QObject *parent = nullptr);

    // Null until the service has answered.
    QString topicID() const { return m_topicID; }
    QString count() const { return m_count; }

    // Asks the topic of article `aid`; once it is known, its count.
    void getTopicID(const QString &aid);
    void getCommenCount();
    // Another article: no topic and no count yet.
    void reset();

signals:
    // The count has been read (or found unreadable, which counts as "0").
    void countAnswered();

private:
    QString m_topicID;
    QString m_count;
};
