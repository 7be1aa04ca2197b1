#pragma once

#include "kit/SegmentedTabStrip.h"
#include "kit/SearchBar.h"
#include "screen/TLBasicViewController.h"
#include "kit/PageViewController.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class TLPagerPage;

namespace kit {
class SearchBar;
class SegmentedTabStrip;
class View;
}  // namespace kit

// A strip of tab titles over pages that swipe sideways. The owner appends
// the pages before the pager shows; the navigation bar carries a search bar
// whose text goes to the current page when that page takes search text, and
// otherwise opens the article search.
class TLPagerViewController : public TLBasicViewController,
                              public kit::PageViewDataSource,
                              public kit::PageViewDelegate {
    Q_OBJECT
public:
    static constexpr double kStripHeight = 44;
    static constexpr double kStripStep = 72;

    explicit TLPagerViewController(QObject *parent = nullptr);

    // The pages in tab order; the pager owns them.
    QList<kit::ViewController *> pages() const;
    void appendPage(kit::ViewController *page);

    QString titleName() const { return m_titleName; }
    void setTitleName(const QString &name) { m_titleName = name; }

    // One tab label per page: its titleName, else its title (even an empty
    // one), else the "NoTitle" text.
    QStringList titleLabels() const;
    static QString titleLabel(kit::ViewController *page);
    void updateTitleLabels();

    kit::ViewController *selectedController() const;
    void setSelectedPageIndex(int index, bool animated);
    void setPageControlHidden(bool hidden, bool animated);
    void leftButtonClicked();
    void rightButtonClicked();

    kit::SegmentedTabStrip *pageControl() const { return m_pageControl; }
    kit::View *contentContainer() const { return m_contentContainer; }
    kit::PageViewController *pageViewController() const { return m_pageViewController; }
    kit::SearchBar *searchBar() const { return m_searchBar; }

    // Page view data source and delegate.
    kit::ViewController *pageBefore(kit::PageViewController *pvc, kit::ViewController *page) override;
    kit::ViewController *pageAfter(kit::PageViewController *pvc, kit::ViewController *page) override;
    void didFinishAnimating(kit::PageViewController *pvc, bool finished,
                            const QList<kit::ViewController *> &previousControllers, bool completed) override;

    // Forward to a tab right of the shown page, else reverse (also for the same).
    static kit::PageViewController::Direction directionFor(int newIndex, int currentIndex);

    void pageControlValueChanged();
    void searchBarTextDidBeginEditing();
    void searchBarSearchButtonClicked();
    void search();
    void deleteClick();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    // The page at the strip's selection, when it takes search text.
    TLPagerPage *searchingPage() const;
    void openArticleSearch();
    void setRestingRightItem();

    QList<QPointer<kit::ViewController>> m_pages;
    QString m_titleName;
    QPointer<kit::SegmentedTabStrip> m_pageControl;
    QPointer<kit::View> m_contentContainer;
    QPointer<kit::PageViewController> m_pageViewController;
    QPointer<kit::SearchBar> m_searchBar;
};
