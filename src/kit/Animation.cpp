/*
 * Runs a timed change as a self-deleting object. A 60 Hz kit Timer calls step, which turns the
 * time elapsed on the kit clock into a progress t, eases it and hands it to apply. The object
 * finishes when t reaches 1 or when stop is called. Instant mode or a zero length applies the end
 * value at once and posts the completion.
 */
#include "kit/Animation.h"

#include "core/Clock.h"
#include "core/RunLoop.h"
#include "core/Timer.h"

#include <QCoreApplication>
#include <cmath>

namespace kit {

namespace {
bool g_instant = false;
// Steps about 60 times a second.
constexpr double kFrame = 1.0 / 60.0;
}  // namespace

void Animation::setInstant(bool instant)
{
    g_instant = instant;
}

bool Animation::instant()
{
    return g_instant;
}

double Animation::ease(Curve curve, double t)
{
    // Clamping makes a late last frame with t past 1 apply exactly the end value.
    t = qBound(0.0, t, 1.0);
    switch (curve) {
    case Curve::Linear:
        return t;
    case Curve::EaseIn:
        return t * t;
    case Curve::EaseOut:
        return 1 - (1 - t) * (1 - t);
    case Curve::EaseInOut:
        // EaseInOut at t = 0.25 gives 0.125, and at t = 0.75 gives 1 - 0.25 / 2 = 0.875.
        return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
    }
    return t;
}

Animation *Animation::run(double seconds, std::function<void(double)> apply,
                          std::function<void(bool)> completion, Curve curve, QObject *owner)
{
    return new Animation(seconds, std::move(apply), std::move(completion), curve, owner);
}

Animation::Animation(double seconds, std::function<void(double)> apply,
                     std::function<void(bool)> completion, Curve curve, QObject *owner)
    : QObject(owner ? owner : QCoreApplication::instance()),
      m_seconds(seconds),
      m_start(Clock::nowMs()),
      m_curve(curve),
      m_apply(std::move(apply)),
      m_completion(std::move(completion))
{
    // A length of zero or less takes the same path as instant mode.
    if (g_instant || m_seconds <= 0) {
        if (m_apply)
            m_apply(1.0);
        m_running = false;
        // Completions come later, as they would after a real animation.
        RunLoop::post([this] { finish(true); }, this);
        return;
    }
    if (m_apply)
        m_apply(0.0);
    m_timer = Timer::schedule(kFrame, true, [this] { step(); }, this);
}

void Animation::step()
{
    // After 300 ms of a 0.5-second animation, t = 300 / 500 = 0.6.
    const double t = (Clock::nowMs() - m_start) / (m_seconds * 1000.0);
    if (m_apply)
        m_apply(ease(m_curve, t));
    if (t >= 1.0) {
        m_running = false;
        finish(true);
    }
}

void Animation::stop()
{
    // Stopping after the animation has finished does nothing, so the completion never runs twice.
    if (!m_running)
        return;
    m_running = false;
    finish(false);
}

void Animation::finish(bool finished)
{
    if (m_timer)
        m_timer->invalidate();
    // The completion is moved out before it is called, so a later call to finish finds it empty.
    auto completion = std::move(m_completion);
    m_completion = nullptr;
    m_apply = nullptr;
    // deleteLater keeps the object alive while the completion runs.
    deleteLater();
    if (completion)
        completion(finished);
}

}  // namespace kit
