#pragma once

#include "core/Resources.h"
#include "home/NXCycleScrollView.h"
#include "home/NXCycleScrollViewDataSource.h"
#include "home/NXCycleScrollViewDelegate.h"
#include "home/TLCarouselData.h"
#include "kit/Button.h"
#include "kit/CollectionView.h"
#include "kit/CollectionViewDataSource.h"
#include "kit/ImageView.h"
#include "kit/SearchBar.h"
#include "screen/TLBasicViewController.h"
#include "services/AdBanner.h"
#include "services/AdInterstitial.h"

#include <QPointer>
#include <QStringList>
#include <QVariantList>

class AdBanner;
class AdInterstitial;
class CollectionViewLineLayout;
class NXCycleScrollView;

namespace kit {
class Button;
class CollectionView;
class ImageView;
class ScrollView;
class SearchBar;
class View;
}  // namespace kit

// The home screen: carousel of articles and one ad, the nine-entry menu
// grid (one page on a phone, two on a tablet), a banner ad at the bottom.
// The only screen that allows the side menu's swipe.
class TLHomeViewController : public TLBasicViewController,
                             public NXCycleScrollViewDataSource,
                             public NXCycleScrollViewDelegate,
                             public kit::CollectionViewDataSource,
                             public kit::CollectionViewDelegate {
    Q_OBJECT
public:
    static constexpr int kLeftButtonTag = 10000;
    static constexpr int kRightButtonTag = 10001;
    static constexpr int kMidButtonTag = 10002;
    static constexpr int kInterstitialHostTag = 111111;
    static inline const QString kCellIdentifier = QStringLiteral("COLLECTIONVIEW_CELL_IDENTIFIER");

    explicit TLHomeViewController(QObject *parent = nullptr);

    // The pictures of this screen's first frame, in the order it shows them.
    static QList<kit::Resources::Picture> picturesAtStart();

    void loadHomeDataIfReload(bool reload);
    const TLCarouselData &carouselData() const { return m_carouselData; }

    void menuClick();
    void search();
    void buttonClick(int tag);
    void jumpToAppstore();

    // Outlets.
    NXCycleScrollView *cycleScroll() const { return m_cycleScroll; }
    // Holds the carousel and the grid on a screen shorter than the content
    // (320 x 480), where they scroll; null elsewhere.
    kit::ScrollView *contentScroll() const { return m_contentScroll; }
    kit::ImageView *carouselbg() const { return m_carouselbg; }
    kit::CollectionView *buttonsCollectionView() const { return m_buttonsCollectionView; }
    CollectionViewLineLayout *collectionLineLayout() const { return m_collectionLineLayout; }
    kit::Button *leftBtn() const { return m_leftBtn; }
    kit::Button *rightBtn() const { return m_rightBtn; }
    kit::Button *midBtn() const { return m_midBtn; }
    kit::SearchBar *searchBar() const { return m_searchBar; }
    AdBanner *sharedAdView() const { return m_sharedAdView; }

    // Carousel data source and delegate.
    qint64 numberOfPagesIncyCleScrollView() override;
    QWidget *viewForPageAtIndex(NXCycleScrollView *view, qint64 index) override;
    QString titleForPageAtIndex(NXCycleScrollView *view, qint64 index) override;
    void didTapAtIndex(NXCycleScrollView *view, qint64 index) override;

    // Grid data source and delegate.
    int numberOfSections(kit::CollectionView *view) override;
    int numberOfItems(kit::CollectionView *view, int section) override;
    kit::CollectionViewCell *cellForItem(kit::CollectionView *view, const kit::IndexPath &indexPath) override;
    void didSelectItem(kit::CollectionView *view, const kit::IndexPath &indexPath) override;
    void didScroll(kit::ScrollView *view) override;
    // Entry index of a grid item: the item, plus 6 on the tablet's second page.
    static int entryIndex(const kit::IndexPath &indexPath);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void setBarItems() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // A touch on the screen's background ends editing in its view.
    void touchesBegan();

private:
    void buildViews();
    void addAD();
    void removeInterstitialHost();
    void markPage(int page);
    void searchBarTextDidBeginEditing();

    TLCarouselData m_carouselData;
    QStringList m_nextTitleArray;
    QVariantList m_nextRequestIDArray;
    QStringList m_webUrlArray;
    QStringList m_nameArray;
    QString m_bottomAdUrl;

    QPointer<kit::ScrollView> m_contentScroll;
    QPointer<NXCycleScrollView> m_cycleScroll;
    QPointer<kit::ImageView> m_carouselbg;
    QPointer<kit::View> m_gridBackground;
    QPointer<kit::CollectionView> m_buttonsCollectionView;
    CollectionViewLineLayout *m_collectionLineLayout = nullptr;
    QPointer<kit::Button> m_leftBtn;
    QPointer<kit::Button> m_rightBtn;
    QPointer<kit::Button> m_midBtn;
    QPointer<kit::SearchBar> m_searchBar;
    QPointer<AdBanner> m_sharedAdView;
    QPointer<AdInterstitial> m_interstitialView;
};
