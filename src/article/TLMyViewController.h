#pragma once

#include "article/TLTitleGridViewController.h"

namespace kit {
class FlowLayout;
class ImageView;
}  // namespace kit

// The articles of one type id as short titles on brown plates, inside a
// framed background, ten a page.
class TLMyViewController : public TLTitleGridViewController {
    Q_OBJECT
public:
    static constexpr int kPageSize = 10;

    explicit TLMyViewController(QObject *parent = nullptr);

    QString requestID() const { return m_requestID; }
    void setRequestID(const QString &id) { m_requestID = id; }
    void setDataArray(const QList<TLKorvashItem> &rows) { replaceRows(rows); }

    kit::FlowLayout *flowLayout() const { return m_flowLayout; }
    kit::ImageView *bgImage() const { return m_bgImage; }

    void createCollectionView();
    // Asks the next page of `id`; `reload` reloads the grid (the rows stay).
    void loadDataWithID(const QString &id, bool reload);

    kit::CollectionViewCell *cellForItem(kit::CollectionView *view, const kit::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void loadNextPage() override;
    void pageTaken() override;
    void pageFailed() override;

private:
    QString m_requestID;
    kit::ImageView *m_bgImage = nullptr;
    kit::FlowLayout *m_flowLayout = nullptr;
};
