#pragma once

#include "article/TLTitleGridViewController.h"

namespace kit {
class View;
}  // namespace kit

// The articles of one type id as short titles in a framed grid, ten a page.
class TLChooseViewController : public TLTitleGridViewController {
    Q_OBJECT
public:
    static constexpr int kPageSize = 10;

    explicit TLChooseViewController(QObject *parent = nullptr);

    QString requestID() const { return m_requestID; }
    void setRequestID(const QString &id) { m_requestID = id; }
    void setDataArray(const QList<TLKorvashItem> &rows) { replaceRows(rows); }

    kit::View *backgroundPanel() const { return m_panel; }

    void createCollectionView();
    // Asks the next page of `typeId`; `isReload` reloads the grid (the rows stay).
    void updateDateArrayWithTypeID(const QString &typeId, bool isReload);

    kit::CollectionViewCell *cellForItem(kit::CollectionView *view, const kit::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void loadNextPage() override;

private:
    QString m_requestID;
    kit::View *m_panel = nullptr;
};
