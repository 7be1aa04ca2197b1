/*
 * Lists the signed-in user's own entries and handles their bump and edit buttons. Requests go
 * through m_paging: begin hands out a generation number, and a reply is shown only if m_paging
 * accepts that generation. Each cell reads the stored bump locks to decide whether its buttons
 * show. A successful bump writes a lock for its row and then reloads the list. The edit button
 * pushes the phone or tablet edit screen, with this controller as the screen to return to.
 */
#include "board/TLMyInformViewController.h"

#include "board/TLBoardWriter.h"
#include "board/TLBumpLock.h"
#include "board/TLChangePadViewController.h"
#include "board/TLChangeViewController.h"
#include "board/TLMyInformCell.h"
#include "common/TLCurrentUser.h"
#include "core/Clock.h"
#include "core/Device.h"
#include "kit/Button.h"
#include "kit/CollectionView.h"
#include "kit/NavigationController.h"
#include "kit/Toast.h"
#include "net/TLNetworkTool.h"

#include <QPointer>

namespace {
const QString kCellId = QStringLiteral("TLMyInformCell");
}

TLMyInformViewController::TLMyInformViewController(QObject *parent) : TLBoardListController(parent) {}

void TLMyInformViewController::viewDidLoad()
{
    TLBasicViewController::viewDidLoad();
    // A copy of the stored lock map; cellForItem still reads storage again for every cell.
    m_updatedButton = TLBumpLock::stored();
    loadList(QStringLiteral("我的信息"), kCellId, [] { return new TLMyInformCell; });
    viewDidLayoutSubviews();
    loadDataWithID(m_requestID, true);
}

void TLMyInformViewController::viewDidLayoutSubviews()
{
    if (!collectionView)
        return;
    const QRectF b = view()->rect();
    collectionView->setFrame(QRectF(8, 0, qMax(0.0, b.width() - 16), b.height()));
}

void TLMyInformViewController::loadDataWithID(const QString &id, bool reload)
{
    // With nobody signed in, no request is made and the list stays as it is.
    if (TLCurrentUid.isEmpty())
        return;
    const int generation = m_paging.begin(reload);
    // A negative generation means m_paging does not start a request now.
    if (generation < 0)
        return;
    QPointer<TLMyInformViewController> self(this);
    TLNetworkTool::shareTool().getMyinformListWithDid(
        id, TLCurrentUid, 10, m_paging.currentPage(),
        [self, generation, reload](const QList<TLPlayer> &players, int next) {
            // A reply is dropped if this screen is gone or m_paging does not accept its
            // generation.
            if (!self || !self->m_paging.accept(generation, next))
                return;
            self->showPage(players, reload);
        },
        [self, generation](const TLNetError &) {
            // A failure from a superseded request is ignored; only the current request marks the
            // paging as failed and shows the failure.
            if (!self || generation != self->m_paging.generation())
                return;
            self->m_paging.fail(generation);
            self->showFailure();
        },
        this);
}

kit::CollectionViewCell *TLMyInformViewController::cellForItem(kit::CollectionView *view,
                                                               const kit::IndexPath &indexPath)
{
    auto *cell = static_cast<TLMyInformCell *>(view->dequeueReusableCell(kCellId));
    cell->setBackgroundColor(Qt::white);
    const int row = indexPath.item();
    // A row outside the data returns the cell unfilled.
    if (row < 0 || row >= m_rows.size())
        return cell;
    cell->fill(m_rows.at(row));
    // Locks are keyed by row index, so the lock stored for row 2 hides the buttons of whichever
    // entry is third in the list.
    const bool locked = TLBumpLock::isLocked(TLBumpLock::stored(), row, kit::Clock::nowMs());
    for (kit::Button *button : {cell->updateBtn, cell->changeBtn}) {
        button->setVisible(!locked);
        // The tag carries the row to the tap handlers below.
        button->setTag(row);
        // A reused cell keeps one connection per button.
        disconnect(button, &kit::Button::tapped, this, nullptr);
    }
    // The handlers read the tag through a QPointer when tapped, so a reused cell reports its
    // current row and a destroyed button does nothing.
    QPointer<kit::Button> bump(cell->updateBtn);
    QPointer<kit::Button> change(cell->changeBtn);
    connect(cell->updateBtn, &kit::Button::tapped, this, [this, bump] {
        if (bump)
            updateBtnClick(bump->tag());
    });
    connect(cell->changeBtn, &kit::Button::tapped, this, [this, change] {
        if (change)
            changeBtnClick(change->tag());
    });
    return cell;
}

void TLMyInformViewController::updateBtnClick(int row)
{
    // Only one bump runs at a time; a tap during a bump, or for a row that is gone, is ignored.
    if (row < 0 || row >= m_rows.size() || m_bumping)
        return;
    if (!TLBoardWriter::requireSignIn(this))
        return;
    // Cleared in the reply handler for both outcomes.
    m_bumping = true;
    QPointer<TLMyInformViewController> self(this);
    TLBoardWriter::send(TLBoardWriter::bumpParams(m_rows.at(row), TLCurrentUid), this,
                        [self, row](bool ok, const QJsonObject &) {
                            if (!self)
                                return;
                            self->m_bumping = false;
                            QWidget *host = TLBoardWriter::toastHost(self);
                            if (!ok) {
                                kit::Toast::show(host, QStringLiteral("刷新失败"));
                                return;
                            }
                            kit::Toast::show(host, QStringLiteral("刷新成功"));
                            // The row is locked before the reload so that the rebuilt cells
                            // already hide its buttons.
                            self->ceatedateWithInt(row);
                            self->loadDataWithID(self->m_requestID, true);
                        });
}

void TLMyInformViewController::changeBtnClick(int row)
{
    kit::NavigationController *nav = navigationController();
    if (row < 0 || row >= m_rows.size() || !nav)
        return;
    // Both devices get an edit screen with the same entry and this screen to return to; only the
    // class differs.
    if (kit::Device::isPad()) {
        auto *edit = new TLChangePadViewController;
        edit->setMyInformVC(this);
        edit->setPlayer(m_rows.at(row));
        nav->push(edit, true);
    } else {
        auto *edit = new TLChangeViewController;
        edit->setMyInformVC(this);
        edit->setPlayer(m_rows.at(row));
        nav->push(edit, true);
    }
}

void TLMyInformViewController::ceatedateWithInt(int row)
{
    // For example, a bump at 15:30 stores the next day's 00:00:00 as this row's unlock text.
    m_tomorrowstr = TLBumpLock::unlockTextAfter(kit::Clock::nowMs());
    // Read again from storage so that locks written since viewDidLoad are kept when the map is
    // stored back.
    m_updatedButton = TLBumpLock::stored();
    m_updatedButton.insert(TLBumpLock::keyForRow(row), m_tomorrowstr);
    TLBumpLock::store(m_updatedButton);
    if (collectionView)
        collectionView->reloadData();
}
