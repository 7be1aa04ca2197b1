#include "kit/AfterLaunch.h"

#include <QPointer>
#include <utility>

namespace kit::AfterLaunch {

namespace {

// The end of a start. Waiting work hears it in a single-shot connection, so
// it runs once, in the order it came, and Qt drops work whose context is gone.
class StartEnd : public QObject {
    Q_OBJECT
signals:
    void over();
};

struct State {
    QPointer<QObject> owner;
    QMetaObject::Connection ownerGone;
    StartEnd end;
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
            QObject::disconnect(&gone.end, &StartEnd::over, nullptr, nullptr);
        });
}

void release()
{
    State &s = state();
    QObject::disconnect(s.ownerGone);
    s.owner = nullptr;
    // Work may queue more; it runs at once now.
    emit s.end.over();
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
    StartEnd *end = &state().end;
    QObject::connect(end, &StartEnd::over, context ? context : end, std::move(work), Qt::SingleShotConnection);
}

}  // namespace kit::AfterLaunch

#include "AfterLaunch.moc"
