#pragma once

#include <QObject>
#include <QPointer>

namespace kit {

class ScrollView;

// Told about a scroll view's motion. Order for a user drag: willBeginDragging,
// didScroll for every move, didEndDragging(willDecelerate), and if it goes on
// moving: willBeginDecelerating, didScroll..., didEndDecelerating. An animated
// offset change ends in didEndScrollingAnimation.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void didScroll(ScrollView *) {}
    virtual void willBeginDragging(ScrollView *) {}
    virtual void didEndDragging(ScrollView *, bool /*willDecelerate*/) {}
    virtual void willBeginDecelerating(ScrollView *) {}
    virtual void didEndDecelerating(ScrollView *) {}
    virtual void didEndScrollingAnimation(ScrollView *) {}
};

// A non-owning delegate pointer. When the delegate is also a QObject it is
// watched, so a destroyed delegate is never called; a plain delegate must be
// cleared by its owner before it goes.
template <typename T>
class DelegateRef {
public:
    void set(T *delegate)
    {
        m_ptr = delegate;
        QObject *object = dynamic_cast<QObject *>(delegate);
        m_guard = object;
        m_guarded = object != nullptr;
    }
    T *get() const { return m_guarded && !m_guard ? nullptr : m_ptr; }
    T *operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T *m_ptr = nullptr;
    QPointer<QObject> m_guard;
    bool m_guarded = false;
};

}  // namespace kit
