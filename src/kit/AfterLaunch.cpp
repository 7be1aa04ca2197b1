#include "kit/AfterLaunch.h"

#include "kit/WaitingWork.h"

#include <QPointer>
#include <utility>

namespace kit::AfterLaunch {

namespace {

struct State {
    QPointer<QObject> owner;
    QMetaObject::Connection ownerGone;
    WaitingWork waiting;
};

State &state()
{
    static State s;
    return s;
}

}  // namespace

void hold(QObject *owner)
{
    State &s = state();
    QObject::disconnect(s.ownerGone);
    s.owner = owner;
    // An owner that goes ends the program (or a test) before the start was
    // over: what waited is for a start that no longer is, and running it in
    // the teardown would load and send for nothing.
    if (owner)
        s.ownerGone = QObject::connect(owner, &QObject::destroyed, [] {
            State &gone = state();
            gone.owner = nullptr;
            gone.waiting.clear();
        });
}

void release()
{
    State &s = state();
    QObject::disconnect(s.ownerGone);
    s.owner = nullptr;
    // Work may queue more; it runs at once now.
    s.waiting.runAll();
}

bool isHeld()
{
    return !state().owner.isNull();
}

void run(QObject *context, std::function<void()> work)
{
    if (!work)
        return;
    if (!isHeld()) {
        work();
        return;
    }
    state().waiting.add(context, std::move(work));
}

}  // namespace kit::AfterLaunch
