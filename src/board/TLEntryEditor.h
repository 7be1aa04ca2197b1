#pragma once

#include "board/TLMyInformViewController.h"
#include "net/TLPlayer.h"

#include <QObject>
#include <QPointer>

namespace kit {
class Timer;
class ViewController;
}  // namespace kit

// What both edit screens do with their entry: save a changed nickname and
// introduction, and return to the own entries a second after success. Lives
// as a child of its screen, so its delayed return goes with the screen.
class TLEntryEditor : public QObject {
    Q_OBJECT
public:
    static constexpr double kReturnDelay = 1.0;

    explicit TLEntryEditor(kit::ViewController *screen);

    TLPlayer player;
    QPointer<TLMyInformViewController> myInformVC;
    bool isChange = false;

    bool isSaving() const { return m_saving; }
    bool isReturnPending() const { return !m_return.isNull(); }

    void save(const QString &nick, const QString &introduce);
    void goback();
    // Drops a pending return (the screen is leaving).
    void cancelReturn();

private:
    kit::ViewController *m_screen;
    bool m_saving = false;
    QPointer<kit::Timer> m_return;
};
