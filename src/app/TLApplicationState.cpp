/*
 * One app-wide object answers whether the app is active, from a test override when one is set and
 * from the desktop otherwise. It emits didBecomeActive whenever either source turns it active.
 */
#include "app/TLApplicationState.h"

#include <QGuiApplication>

TLApplicationState &TLApplicationState::instance()
{
    static TLApplicationState *state = new TLApplicationState;
    return *state;
}

TLApplicationState::TLApplicationState() : QObject(QCoreApplication::instance())
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (!m_override && state == Qt::ApplicationActive)
            emit didBecomeActive();
    });
}

bool TLApplicationState::isActive() const
{
    if (m_override)
        return *m_override;
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

void TLApplicationState::setOverride(std::optional<bool> active)
{
    const bool was = isActive();
    m_override = active;
    // Comparing the state before and after means only an inactive-to-active change emits, so
    // setting true twice emits once.
    if (!was && isActive())
        emit didBecomeActive();
}
