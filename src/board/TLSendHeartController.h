#pragma once

#include "account/TLSignInViewControllerDelegate.h"
#include "board/TLBoardPaging.h"
#include "board/TLHeartCellDelegate.h"
#include "common/TLBasicViewController.h"
#include "kit/CollectionViewDataSource.h"
#include "net/TLPlayer.h"

#include <QList>
#include <QPointer>

namespace kit {
class Button;
class CollectionView;
class ImageView;
class Label;
class RefreshHeader;
class View;
}  // namespace kit

// The player board: entries page by page under a banner, a button that
// opens the post form, and "我的信息" for the user's own entries. The first
// visit shows a prompt over the whole window.
class TLSendHeartController : public TLBasicViewController,
                              public kit::CollectionViewDataSource,
                              public kit::CollectionViewDelegate,
                              public TLHeartCellDelegate,
                              public TLSignInViewControllerDelegate {
    Q_OBJECT
public:
    explicit TLSendHeartController(QObject *parent = nullptr);
    ~TLSendHeartController() override;

    QString titleName() const { return m_titleName; }
    void setTitleName(const QString &name) { m_titleName = name; }
    QString requestID() const { return m_requestID; }
    void setRequestID(const QString &id) { m_requestID = id; }
    qint64 pageRequestIDType() const { return m_pageRequestIDType; }
    void setPageRequestIDType(qint64 type) { m_pageRequestIDType = type; }

    const QList<TLPlayer> &collectionViewData() const { return m_rows; }
    int currentPage() const { return m_paging.currentPage(); }
    int hasNext() const { return m_paging.hasNext(); }
    bool isLoading() const { return m_paging.isLoading(); }
    bool isPrompt() const { return m_isPrompt; }

    // One page of the board; a reload starts again from page 1 and replaces
    // the rows when its reply comes.
    void loadDataWithID(const QString &id, bool reload);
    void postMessage();
    void myInformationButtonClick();
    void closeButtonClick();
    void neverPromptBtnClick();

    void duplicateBtnPressed(TLHeartCell *cell) override;
    void getUserIconString(const QString &iconUrl, const QString &userName, const QString &userID) override;

    // Views, made in viewDidLoad.
    kit::CollectionView *collectionView = nullptr;
    kit::View *bannerView = nullptr;
    kit::ImageView *bannerImage = nullptr;
    kit::Label *bannerLabel = nullptr;
    kit::Button *postButton = nullptr;
    kit::RefreshHeader *refreshHeader = nullptr;
    QPointer<kit::View> promptBackdrop;

    // Collection data source and delegate.
    int numberOfItems(kit::CollectionView *view, int section) override;
    kit::CollectionViewCell *cellForItem(kit::CollectionView *view, const kit::IndexPath &indexPath) override;
    void willDisplayCell(kit::CollectionView *view, kit::CollectionViewCell *cell,
                         const kit::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void showPrompt();
    void removePrompt(bool showAgain);
    void openMyInform();

    QString m_titleName;
    QString m_requestID;
    qint64 m_pageRequestIDType = 3;
    QList<TLPlayer> m_rows;
    TLBoardPaging m_paging;
    bool m_isPrompt = true;
};
