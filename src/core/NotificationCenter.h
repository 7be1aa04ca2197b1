#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <functional>

namespace kit {

struct Notification {
    QString name;
    QObject *object = nullptr;
    QVariantMap userInfo;
};

// Named notifications delivered synchronously, in the order the observers
// were added. An observer is tied to a guard object: once the guard is gone
// the observer is never called again.
class NotificationCenter {
public:
    using Token = quint64;
    using Callback = std::function<void(const Notification &)>;

    static NotificationCenter &defaultCenter();

    // A null guard makes an observer that lives until it is removed.
    Token addObserver(const QString &name, QObject *guard, Callback callback);
    void removeObserver(Token token);
    // Removes every observer tied to `guard`.
    void removeObserver(const QObject *guard);

    // Observers added or removed by a callback take effect at once: a removed
    // observer is not called later in the same post, an added one only from
    // the next post on.
    void post(const QString &name, QObject *object = nullptr, const QVariantMap &userInfo = {});

    int observerCount(const QString &name) const;

private:
    struct Observer {
        Token token;
        QString name;
        QPointer<QObject> guard;
        bool guarded;
        Callback callback;
    };
    bool isLive(const Observer &o) const { return !o.guarded || o.guard; }
    int indexOf(Token token) const;
    void prune();

    QList<Observer> m_observers;
    Token m_next = 1;
};

}  // namespace kit
