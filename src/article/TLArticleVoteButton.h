#pragma once

#include "article/TLArticleBarButton.h"
#include "article/TLArticleVote.h"

#include <QJsonObject>
#include <functional>

// The like or the dislike button of the article page: its count from the
// server, the per-visit limit, and a tap that sends the vote while a copy
// of the button's picture grows and fades over it. The count shown rises
// when that animation ends; a refused vote is taken back.
class TLArticleVoteButton : public TLArticleBarButton {
    Q_OBJECT
public:
    struct Kind {
        QString type;  // the request's "type"
        int limit;     // counted votes a visit
        QString image;
        QString votedImage;
        bool tintsBadge;  // whether a count of 1 or more turns the badge blue
        QString limitText;
        QString failedText;
        QString doneLine;
    };
    static const Kind &like();
    static const Kind &dislike();

    // Sends the vote of `type`; calls `done` with the server's reply, or
    // `failed`.
    using Send = std::function<void(const QString &type, std::function<void(const QJsonObject &)> done,
                                    std::function<void()> failed)>;

    TLArticleVoteButton(const Kind &kind, kit::View *bar, QWidget *toastHost, Send send, QObject *parent = nullptr);

    QString count() const { return m_vote.count(); }
    int times() const { return m_vote.times(); }
    // The server's count; null when it did not say.
    void setCount(const QString &count);
    // Another article: no count and no votes yet.
    void reset();
    void tap();

    static constexpr double kFlashSeconds = 0.3;

private:
    void showFlash(int tap);
    void answered(int tap, bool ok, const QPixmap &before);

    Kind m_kind;
    QPointer<QWidget> m_toastHost;
    Send m_send;
    TLArticleVote m_vote;
};
