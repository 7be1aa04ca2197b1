#pragma once

#include <QObject>
#include <QPointer>

namespace kit {

// The placement passes of a scrolling list. Data source and delegate calls
// made during a pass may reload, resize or scroll the list; rather than
// nesting, such a call asks for another pass, and the passes go round a few
// times at most. Shared by the table and the collection view.
class TilePasses {
public:
    static constexpr int kMaxPasses = 4;

    // Asked for while a pass ran; the pass in hand should stop short.
    bool wantsAgain() const { return m_again; }

    // `pass` answers whether it wants to go round again; `owner` (the list)
    // may be destroyed by it, and then nothing more happens.
    template<class Pass>
    void run(QObject *owner, Pass pass)
    {
        if (m_running) {
            m_again = true;
            return;
        }
        m_running = true;
        QPointer<QObject> alive(owner);
        for (int i = 0; i < kMaxPasses; ++i) {
            m_again = false;
            const bool more = pass();
            if (!alive)
                return;
            if (!m_again && !more)
                break;
        }
        m_running = false;
    }

private:
    bool m_running = false;
    bool m_again = false;
};

}  // namespace kit
