#pragma once

#include <QObject>
#include <QPointer>

namespace kit {

// A QPointer to a QObject subclass that never casts on reading. QPointer<T>
// downcasts its QObject on every read, which is undefined while the object is
// inside ~QWidget (its dynamic type is already QWidget) and event filters
// still see it; here the typed pointer is kept beside a QObject guard.
template <typename T>
class Guarded
{
public:
    Guarded() = default;
    Guarded(T *p) : m_guard(p), m_ptr(p) {}
    Guarded &operator=(T *p)
    {
        m_guard = p;
        m_ptr = p;
        return *this;
    }

    // Kept while `guard`, an object that owns or outlives `p` (a delegate's
    // QObject side, say), lives.
    void reset(T *p, QObject *guard)
    {
        m_guard = guard;
        m_ptr = p;
    }

    T *data() const { return m_guard ? m_ptr : nullptr; }
    operator T *() const { return data(); }
    T *operator->() const { return data(); }
    bool isNull() const { return m_guard.isNull(); }
    // The object as a QObject, for identity tests and deleteLater while it
    // may be mid-destruction.
    QObject *object() const { return m_guard.data(); }

private:
    QPointer<QObject> m_guard;
    T *m_ptr = nullptr;
};

} // namespace kit
