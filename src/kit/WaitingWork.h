#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <utility>

namespace kit {

// Work put off until something is over. Work given a context is dropped if
// the context is gone by the time it would run.
class WaitingWork
{
public:
    void add(QObject *context, std::function<void()> work)
    {
        m_items.append({context, context != nullptr, std::move(work)});
    }
    // Runs what waits, in order; work added meanwhile is kept for the next call.
    void runAll()
    {
        const QList<Item> items = std::exchange(m_items, {});
        for (const Item &item : items) {
            if (!item.guarded || item.context)
                item.work();
        }
    }
    void clear() { m_items.clear(); }

private:
    struct Item {
        QPointer<QObject> context;
        bool guarded;
        std::function<void()> work;
    };
    QList<Item> m_items;
};

}  // namespace kit
