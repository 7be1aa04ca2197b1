#pragma once

#include <QHash>
#include <QString>

// The like (or dislike) button's count and its per-visit limit. A tap
// counts against the limit at once; its +1 shows when the button's animation
// ends, when the count is known; a refused or failed request takes both back.
class TLArticleVote {
public:
    explicit TLArticleVote(int limit) : m_limit(limit) {}

    // The count as decimal text; null until the server has told it.
    QString count() const { return m_count; }
    void setCount(const QString &count) { m_count = count; }
    bool isCountKnown() const { return !m_count.isEmpty(); }
    int times() const { return m_times; }
    int limit() const { return m_limit; }

    // A tap id, or 0 when the limit is reached (nothing is sent then).
    int tap();
    // The tap's animation has ended: true when the shown count rose.
    bool animationEnded(int tap);
    // The server's answer to the tap: false (refused or failed) takes the
    // tap back. Returns true when the shown count fell back.
    bool replied(int tap, bool ok);

private:
    struct Tap {
        bool ended = false;
        bool raised = false;
        bool answered = false;
        bool failed = false;
    };
    void settle(int id);

    int m_limit;
    int m_times = 0;
    int m_lastId = 0;
    QString m_count;
    QHash<int, Tap> m_taps;
};
