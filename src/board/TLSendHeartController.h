#pragma once

#include "account/TLSignInViewControllerDelegate.h"
#include "board/TLBoardListController.h"
#include "board/TLHeartCellDelegate.h"

#include <QPointer>

namespace kit {
class Button;
class ImageView;
class Label;
class RefreshHeader;
class View;
}  // namespace kit

// The player board: entries page by page under a banner, a button that
// opens the post form, and "我的信息" for the user's own entries. The first
// visit shows a prompt over the whole window.
class TLSendHeartController : public TLBoardListController,
                              public TLHeartCellDelegate,
                              public TLSignInViewControllerDelegate {
    Q_OBJECT
public:
    explicit TLSendHeartController(QObject *parent = nullptr);

    QString titleName() const { return m_titleName; }
    void setTitleName(const QString &name) { m_titleName = name; }
    qint64 pageRequestIDType() const { return m_pageRequestIDType; }
    void setPageRequestIDType(qint64 type) { m_pageRequestIDType = type; }

    bool isPrompt() const { return m_isPrompt; }
    // Modes 0, 1 and 2 ask the article lists (by arcenum id, the carousel
    // list, the paged type-id list) instead of the board's players.
    static bool isArticleMode(qint64 type) { return type >= 0 && type <= 2; }

    // One page of the board.
    void loadDataWithID(const QString &id, bool reload) override;
    void postMessage();
    void myInformationButtonClick();
    // The prompt's buttons: close it for this time, or for good.
    void closeButtonClick();
    void neverPromptBtnClick();

    void duplicateBtnPressed(TLHeartCell *cell) override;
    void getUserIconString(const QString &iconUrl, const QString &userName, const QString &userID) override;

    // Views, made in viewDidLoad.
    kit::View *bannerView = nullptr;
    kit::ImageView *bannerImage = nullptr;
    kit::Label *bannerLabel = nullptr;
    kit::Button *postButton = nullptr;
    kit::RefreshHeader *refreshHeader = nullptr;
    QPointer<kit::View> promptBackdrop;

    kit::CollectionViewCell *cellForItem(kit::CollectionView *view, const kit::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void showPrompt();
    void removePrompt(bool showAgain);
    void openMyInform();

    QString m_titleName;
    qint64 m_pageRequestIDType = 3;
    bool m_isPrompt = true;
};
