/*
 * Posts fn through kit::RunLoop under owner. When it runs, nothing happens if a non-null context
 * has been destroyed or fn is empty.
 */
#include "services/Later.h"

#include "core/RunLoop.h"

#include <QPointer>

void postLater(QObject *owner, QObject *context, std::function<void()> fn)
{
    const bool guarded = context != nullptr;
    QPointer<QObject> ctx(context);
    kit::RunLoop::post(
        [guarded, ctx, fn = std::move(fn)] {
            if (guarded && !ctx)
                return;
            if (fn)
                fn();
        },
        owner);
}
