/*
 * Keeps observers in one list in the order they were added, each with an increasing token. post
 * first collects the tokens of matching live observers, then looks each one up again before
 * calling it, so callbacks may add or remove observers mid-post. Observers whose guard has died
 * are skipped at once and are dropped from the list on the next add.
 */
#include "core/NotificationCenter.h"

namespace kit {

NotificationCenter &NotificationCenter::defaultCenter()
{
    static NotificationCenter center;
    return center;
}

NotificationCenter::Token NotificationCenter::addObserver(const QString &name, QObject *guard, Callback callback)
{
    prune();
    // Tokens start at 1 and are never reused, so a stale token cannot remove a later observer.
    const Token token = m_next++;
    // The guarded flag tells a destroyed guard, whose pointer reads null, apart from an observer
    // given no guard.
    m_observers.append({token, name, guard, guard != nullptr, std::move(callback)});
    return token;
}

void NotificationCenter::removeObserver(Token token)
{
    const int i = indexOf(token);
    if (i >= 0)
        m_observers.removeAt(i);
}

void NotificationCenter::removeObserver(const QObject *guard)
{
    if (!guard)
        return;
    // Unguarded observers never match here.
    m_observers.removeIf([guard](const Observer &o) { return o.guarded && o.guard == guard; });
}

void NotificationCenter::post(const QString &name, QObject *object, const QVariantMap &userInfo)
{
    const Notification note{name, object, userInfo};
    QList<Token> targets;
    for (const Observer &o : std::as_const(m_observers)) {
        if (o.name == name && isLive(o))
            targets.append(o.token);
    }
    for (Token token : std::as_const(targets)) {
        // Look the observer up again: an earlier callback may have removed it
        // or destroyed its guard.
        const int i = indexOf(token);
        if (i < 0 || !isLive(m_observers[i]))
            continue;
        // Copy, so the callback may remove its own observer while it runs.
        const Callback callback = m_observers[i].callback;
        if (callback)
            callback(note);
    }
}

int NotificationCenter::observerCount(const QString &name) const
{
    int n = 0;
    for (const Observer &o : m_observers)
        n += (o.name == name && isLive(o)) ? 1 : 0;
    return n;
}

int NotificationCenter::indexOf(Token token) const
{
    for (int i = 0; i < m_observers.size(); ++i) {
        if (m_observers[i].token == token)
            return i;
    }
    return -1;
}

void NotificationCenter::prune()
{
    // Only addObserver prunes, so post and observerCount still filter with isLive.
    m_observers.removeIf([this](const Observer &o) { return !isLive(o); });
}

}  // namespace kit
