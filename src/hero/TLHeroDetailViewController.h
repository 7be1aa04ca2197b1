/*
 * Declares the hero detail controller, which is also its own page view data source and delegate.
 * It keeps a copy of the hero, a guarded list of tab pages, and the views created in viewDidLoad,
 * which stay null until then. The header text is built from the hero at load time, so the hero
 * must be set before the view loads.
 */
#pragma once

#include "screen/TLBasicViewController.h"
#include "gamedb/TLHero.h"
#include "kit/PageViewController.h"

#include <QList>
#include <QPointer>
#include <QStringList>

namespace kit {
class ImageView;
class SegmentedTabStrip;
class View;
}  // namespace kit
class TLHeaderView;

// A hero: the header picture with its text overlay, then a tab strip over
// the five tab pages, which swipe sideways without wrapping.
class TLHeroDetailViewController : public TLBasicViewController,
                                   public kit::PageViewDataSource,
                                   public kit::PageViewDelegate {
    Q_OBJECT
public:
    explicit TLHeroDetailViewController(QObject *parent = nullptr);

    // The routine every opener uses: a new detail with the five tab pages,
    // pushed on `from`'s navigation stack.
    static TLHeroDetailViewController *openHeroDetail(kit::ViewController *from, const TLHero &hero);
    // Five titles; the position of each title is the attribute type of its page.
    static QStringList tabTitles();

    const TLHero &hero() const { return m_hero; }
    // Only stores the hero; the header and picture read it once, in viewDidLoad.
    void setHero(const TLHero &hero) { m_hero = hero; }

    // The pages, owned by the detail.
    QList<kit::ViewController *> pages() const;
    void addPage(kit::ViewController *page);
    QStringList titleLabels() const;
    void updateTitleLabels();
    kit::ViewController *selectedController() const;
    int selectedPageIndex() const;
    // Changes both the strip and the page view, with the direction taken from the old index.
    void setSelectedPageIndex(int index, bool animated);
    void setPageControlHidden(bool hidden, bool animated);
    // Scrolls the strip left by kStripStep, stopping at 0.
    void leftButtonClicked();
    // Scrolls the strip right by kStripStep, stopping where its content ends.
    void rightButtonClicked();
    void pageControlValueChanged(int index);

    // This view and those below are null until viewDidLoad.
    kit::View *headView() const { return m_headView; }
    kit::ImageView *headImage() const { return m_headImage; }
    TLHeaderView *headerView() const { return m_headerView; }
    kit::SegmentedTabStrip *pageControl() const { return m_pageControl; }
    kit::View *contentContainer() const { return m_contentContainer; }
    kit::PageViewController *pageViewController() const { return m_pageViewController; }

    kit::ViewController *pageBefore(kit::PageViewController *pvc, kit::ViewController *page) override;
    kit::ViewController *pageAfter(kit::PageViewController *pvc, kit::ViewController *page) override;
    void didFinishAnimating(kit::PageViewController *pvc, bool finished,
                            const QList<kit::ViewController *> &previousControllers, bool completed) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    TLHero m_hero;
    // Guarded pointers become null when a page is deleted; pages() skips those entries.
    QList<QPointer<kit::ViewController>> m_pages;
    kit::ImageView *m_bgImage = nullptr;
    kit::View *m_headView = nullptr;
    kit::ImageView *m_headImage = nullptr;
    TLHeaderView *m_headerView = nullptr;
    kit::SegmentedTabStrip *m_pageControl = nullptr;
    kit::View *m_contentContainer = nullptr;
    kit::PageViewController *m_pageViewController = nullptr;
};
