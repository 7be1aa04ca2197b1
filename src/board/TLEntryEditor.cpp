/*
 * Saves an edit and then returns to the list. save checks that no save is running and that
 * something changed, then sends the edit. On success it sets isChange and schedules goback after
 * kReturnDelay. goback hands the flag to the list screen and pops back to it.
 */
#include "board/TLEntryEditor.h"

#include "board/TLBoardWriter.h"
#include "board/TLMyInformViewController.h"
#include "common/TLCurrentUser.h"
#include "core/RunLoop.h"
#include "core/Timer.h"
#include "kit/NavigationController.h"
#include "kit/Toast.h"

TLEntryEditor::TLEntryEditor(kit::ViewController *screen) : QObject(screen), m_screen(screen) {}

void TLEntryEditor::save(const QString &nick, const QString &introduce)
{
    // A tap is ignored while a save is in flight or a return is already scheduled.
    if (m_saving || isReturnPending())
        return;
    // If neither text changed, the user gets a toast and no request is sent.
    if (nick == player.nick && introduce == player.introduce) {
        kit::Toast::show(TLBoardWriter::toastHost(m_screen), QStringLiteral("亲~您什么都没修改哦"));
        return;
    }
    if (!TLBoardWriter::requireSignIn(m_screen))
        return;
    // Cleared in the reply handler for both failure and success, so a failed save can be tried
    // again.
    m_saving = true;
    QPointer<TLEntryEditor> self(this);
    TLBoardWriter::send(TLBoardWriter::editParams(player, nick, introduce, TLCurrentUid), this,
                        [self](bool ok, const QJsonObject &) {
                            if (!self)
                                return;
                            self->m_saving = false;
                            QWidget *host = TLBoardWriter::toastHost(self->m_screen);
                            if (!ok) {
                                kit::Toast::show(host, QStringLiteral("修改失败"));
                                return;
                            }
                            kit::Toast::show(host, QStringLiteral("修改成功"));
                            self->isChange = true;
                            // The timer is tied to self, and cancelReturn can invalidate it if the
                            // screen leaves first.
                            self->m_return = kit::RunLoop::after(kReturnDelay, [self] {
                                if (self)
                                    self->goback();
                            }, self);
                        });
}

void TLEntryEditor::goback()
{
    // If no list screen was set, or it has been destroyed, there is nowhere to return to and
    // nothing happens.
    if (!myInformVC)
        return;
    myInformVC->setIschange(isChange);
    if (kit::NavigationController *nav = m_screen->navigationController())
        nav->popTo(myInformVC, true);
}

void TLEntryEditor::cancelReturn()
{
    if (m_return)
        m_return->invalidate();
}
