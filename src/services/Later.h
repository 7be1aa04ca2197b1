#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

// Hosted clients answer on a later turn of the main loop, never inside the
// call. The answer is dropped when the client (owner) or the caller's
// context object is gone by then; a null context means "no guard".
void postLater(QObject *owner, QObject *context, std::function<void()> fn);

// Does `work` on a later turn of the main loop, even when the caller's
// context has gone by then (what a caller sent must not depend on its screen
// still being there), and hands the result to `answer` unless the context
// has gone. Nothing happens once the owner is gone.
template<class Work, class Answer>
void workLater(QObject *owner, QObject *context, Work work, Answer answer)
{
    const bool guarded = context != nullptr;
    QPointer<QObject> ctx(context);
    postLater(owner, nullptr, [guarded, ctx, work = std::move(work), answer = std::move(answer)] {
        const auto result = work();
        if (guarded && !ctx)
            return;
        answer(result);
    });
}
