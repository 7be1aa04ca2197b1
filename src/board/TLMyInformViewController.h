#pragma once

#include "board/TLBoardPaging.h"
#include "common/TLBasicViewController.h"
#include "kit/CollectionViewDataSource.h"
#include "net/TLPlayer.h"

#include <QJsonObject>
#include <QList>

namespace kit {
class CollectionView;
}

// The signed-in user's own board entries, each with a once-a-day bump and
// an edit button.
class TLMyInformViewController : public TLBasicViewController,
                                 public kit::CollectionViewDataSource,
                                 public kit::CollectionViewDelegate {
    Q_OBJECT
public:
    explicit TLMyInformViewController(QObject *parent = nullptr);
    ~TLMyInformViewController() override;

    QString requestID() const { return m_requestID; }
    void setRequestID(const QString &id) { m_requestID = id; }
    const QList<TLPlayer> &collectionViewData() const { return m_rows; }
    int currentPage() const { return m_paging.currentPage(); }
    int hasNext() const { return m_paging.hasNext(); }
    bool isLoading() const { return m_paging.isLoading(); }
    const QJsonObject &updatedButton() const { return m_updatedButton; }
    QString tomorrowstr() const { return m_tomorrowstr; }
    bool ischange() const { return m_ischange; }
    void setIschange(bool changed) { m_ischange = changed; }
    // True from a sent bump until its answer.
    bool isBumping() const { return m_bumping; }

    // A reload starts again from page 1 and replaces the rows on its reply.
    void loadDataWithID(const QString &id, bool reload);
    void updateBtnClick(int row);
    void changeBtnClick(int row);
    void ceatedateWithInt(int row);

    kit::CollectionView *collectionView = nullptr;

    int numberOfItems(kit::CollectionView *view, int section) override;
    kit::CollectionViewCell *cellForItem(kit::CollectionView *view, const kit::IndexPath &indexPath) override;
    void willDisplayCell(kit::CollectionView *view, kit::CollectionViewCell *cell,
                         const kit::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    QString m_requestID;
    QList<TLPlayer> m_rows;
    TLBoardPaging m_paging;
    QJsonObject m_updatedButton;
    QString m_tomorrowstr;
    bool m_ischange = false;
    bool m_bumping = false;
};
