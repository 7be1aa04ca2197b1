#pragma once

#include <QObject>
#include <functional>

// Hosted clients answer on a later turn of the main loop, never inside the
// call. The answer is dropped when the client (owner) or the caller's
// context object is gone by then; a null context means "no guard".
void postLater(QObject *owner, QObject *context, std::function<void()> fn);
