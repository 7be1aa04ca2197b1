#pragma once

#include "board/TLBoardListController.h"

#include <QJsonObject>

// The signed-in user's own board entries, each with a once-a-day bump and
// an edit button.
class TLMyInformViewController : public TLBoardListController {
    Q_OBJECT
public:
    explicit TLMyInformViewController(QObject *parent = nullptr);

    const QJsonObject &updatedButton() const { return m_updatedButton; }
    QString tomorrowstr() const { return m_tomorrowstr; }
    bool ischange() const { return m_ischange; }
    void setIschange(bool changed) { m_ischange = changed; }
    // True from a sent bump until its answer.
    bool isBumping() const { return m_bumping; }

    void loadDataWithID(const QString &id, bool reload) override;
    void updateBtnClick(int row);
    void changeBtnClick(int row);
    void ceatedateWithInt(int row);

    kit::CollectionViewCell *cellForItem(kit::CollectionView *view, const kit::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    QJsonObject m_updatedButton;
    QString m_tomorrowstr;
    bool m_ischange = false;
    bool m_bumping = false;
};
