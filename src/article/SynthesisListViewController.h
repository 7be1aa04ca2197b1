#pragma once

#include "screen/TLBasicViewController.h"

#include <QList>
#include <QStringList>

namespace kit {
class Button;
}
class TLCollectionViewController;

// The crafting-category menu: twelve buttons, each opening the article grid
// of its category.
class SynthesisListViewController : public TLBasicViewController {
    Q_OBJECT
public:
    explicit SynthesisListViewController(QObject *parent = nullptr);

    kit::Button *zongheButton = nullptr;
    kit::Button *jibenButton = nullptr;
    kit::Button *fangkuaiButton = nullptr;
    kit::Button *gongjuButton = nullptr;
    kit::Button *fangjuButton = nullptr;
    kit::Button *daojuButton = nullptr;
    kit::Button *shiwuButton = nullptr;
    kit::Button *ranliaoButton = nullptr;
    kit::Button *wupinButton = nullptr;
    kit::Button *lianjinButton = nullptr;
    kit::Button *hongshiButton = nullptr;
    kit::Button *qitaButton = nullptr;

    // Index for index: the buttons, their titles and the content type ids.
    const QList<kit::Button *> &buttonsArray() const { return m_buttonsArray; }
    static const QStringList &listArray();
    static const QStringList &requstIDArray();

    // Opens the grid of the category whose button was tapped; nullptr for
    // a button not in the menu.
    TLCollectionViewController *buttonsClicked(kit::Button *sender);

    // Where button `index` of twelve lies in a page of that size.
    static QRectF buttonFrame(int index, const QSizeF &page);

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    QList<kit::Button *> m_buttonsArray;
};
