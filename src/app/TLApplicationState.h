#pragma once

#include <QObject>
#include <optional>

// Whether the app is active: its window is the active one on the desktop.
// Tests set the state instead.
class TLApplicationState : public QObject {
    Q_OBJECT
public:
    static TLApplicationState &instance();

    bool isActive() const;
    // Replaces the desktop's state (tests); nullopt follows the desktop again.
    // Becoming active this way sends didBecomeActive too.
    void setOverride(std::optional<bool> active);

signals:
    void didBecomeActive();

private:
    TLApplicationState();
    std::optional<bool> m_override;
};
