/*
 * Tracks each tap by id in m_taps until both its animation has ended and the server has answered,
 * in either order; settle then forgets it. animationEnded raises the count, and a failed reply
 * takes the tap back, lowering the count only if this tap raised it.
 */
#include "article/TLArticleVote.h"

int TLArticleVote::tap()
{
    // At the limit nothing is recorded and 0 comes back; ids start at 1, so 0 never names a tap.
    if (m_times >= m_limit)
        return 0;
    ++m_times;
    m_taps.insert(++m_lastId, Tap{});
    return m_lastId;
}

bool TLArticleVote::animationEnded(int id)
{
    auto it = m_taps.find(id);
    if (it == m_taps.end() || it->ended)
        return false;
    it->ended = true;
    bool ok = false;
    // A null count does not parse, so a tap made before the count is known never raises it.
    const qlonglong value = m_count.toLongLong(&ok);
    // A tap already refused when its animation ends is not counted. Example: "12" becomes "13".
    if (!it->failed && ok) {
        m_count = QString::number(value + 1);
        it->raised = true;
    }
    const bool raised = it->raised;
    settle(id);
    return raised;
}

bool TLArticleVote::replied(int id, bool success)
{
    auto it = m_taps.find(id);
    if (it == m_taps.end() || it->answered)
        return false;
    it->answered = true;
    bool fell = false;
    if (!success) {
        it->failed = true;
        // A refused tap gives its use of the limit back; qMax keeps times from going below 0.
        m_times = qMax(0, m_times - 1);
        bool ok = false;
        const qlonglong value = m_count.toLongLong(&ok);
        if (it->raised && ok) {
            // Example: "13" raised by this tap goes back to "12"; qMax stops the count at 0.
            m_count = QString::number(qMax(0LL, value - 1));
            fell = true;
        }
    }
    settle(id);
    return fell;
}

void TLArticleVote::settle(int id)
{
    auto it = m_taps.find(id);
    // An entry stays until both events have arrived, so a repeated event finds its flag set and is
    // ignored; once the entry is removed, the unknown id is ignored too.
    if (it != m_taps.end() && it->ended && it->answered)
        m_taps.erase(it);
}
