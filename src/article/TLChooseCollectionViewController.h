#pragma once

#include "article/TLTitleGridViewController.h"

#include <QStringList>

namespace kit {
class Button;
class ImageView;
class View;
}  // namespace kit

// The articles of two type ids behind a two-button switch, as short titles,
// fifty a page. Set the properties before the screen loads.
class TLChooseCollectionViewController : public TLTitleGridViewController {
    Q_OBJECT
public:
    static constexpr int kPageSize = 50;

    explicit TLChooseCollectionViewController(QObject *parent = nullptr);

    // The left button's type id, then the right one's.
    QStringList requestIDArray() const { return m_requestIDArray; }
    void setRequestIDArray(const QStringList &ids) { m_requestIDArray = ids; }
    // 0 or 1: which pictures the buttons show and how large the items are.
    int collectionViewType() const { return m_collectionViewType; }
    void setCollectionViewType(int type) { m_collectionViewType = type; }
    // Kept for callers; the screen does not use it.
    int pageRequestIDType() const { return m_pageRequestIDType; }
    void setPageRequestIDType(int kind) { m_pageRequestIDType = kind; }

    QString currentRequestID() const { return m_currentID; }
    kit::View *headerView() const { return m_header; }
    kit::Button *leftButton() const { return m_leftButton; }
    kit::Button *rightButton() const { return m_rightButton; }
    kit::ImageView *backgroundImage() const { return m_background; }
    kit::ImageView *lineImage() const { return m_line; }

    void createButton();
    void createCollectionView();
    void leftButtonClick();
    void rightButtonClick();
    // Asks the next page of `typeId`.
    void updataDataArraywithrequestID(const QString &typeId);

    kit::CollectionViewCell *cellForItem(kit::CollectionView *view, const kit::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void loadNextPage() override;

private:
    void select(int index);
    kit::Button *makeSwitchButton(const QRectF &frame, const QString &normal, const QString &selected);

    QStringList m_requestIDArray;
    int m_collectionViewType = 0;
    int m_pageRequestIDType = 0;
    QString m_currentID;
    kit::ImageView *m_background = nullptr;
    kit::View *m_header = nullptr;
    kit::Button *m_leftButton = nullptr;
    kit::Button *m_rightButton = nullptr;
    kit::ImageView *m_line = nullptr;
};
