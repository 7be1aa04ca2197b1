/*
 * Puts a tab strip above a page view controller and keeps them in step: tapping a tab pages the
 * content there, and a completed swipe selects the matching tab. Every index lookup goes through
 * pages(), and the page view asks pageBefore and pageAfter for neighbours in that same order. Each
 * appearance installs a fresh search bar; its text goes to the selected page when that page is a
 * TLPagerPage taking search text, otherwise editing or searching leaves the bar and opens the
 * article search. The strip and page view exist only after viewDidLoad.
 */
#include "article/TLPagerViewController.h"

#include "common/Palette.h"
#include "common/TLColorFromHex.h"
#include "core/Device.h"
#include "kit/NavigationItem.h"
#include "kit/SearchBar.h"
#include "kit/SegmentedTabStrip.h"
#include "kit/View.h"
#include "screen/CustomBarButtonItem.h"
#include "screen/TLPagerPage.h"

#include <QCoreApplication>

TLPagerViewController::TLPagerViewController(QObject *parent) : TLBasicViewController(parent) {}

QList<kit::ViewController *> TLPagerViewController::pages() const
{
    QList<kit::ViewController *> list;
    // A QPointer turns null once its page is destroyed; skipping those keeps the list dense, so
    // tab index i and pages()[i] stay the same page.
    for (const auto &page : m_pages)
        if (page)
            list << page.data();
    return list;
}

void TLPagerViewController::appendPage(kit::ViewController *page)
{
    if (!page)
        return;
    // A page that already has a parent keeps it; only a parentless page is taken over and deleted
    // with the pager.
    if (!page->parent())
        page->setParent(this);
    m_pages << page;
}

QString TLPagerViewController::titleLabel(kit::ViewController *page)
{
    // A page that is not a TLPagerPage, or whose titleName is empty, falls through to its own
    // title.
    const auto *contract = dynamic_cast<const TLPagerPage *>(page);
    const QString name = contract ? contract->titleName() : QString();
    if (!name.isEmpty())
        return name;
    // isNull rather than isEmpty: a title set to "" is still used, giving an empty tab, and only
    // an unset title reaches the "NoTitle" text.
    if (!page->title().isNull())
        return page->title();
    return QCoreApplication::translate("TLPagerViewController", "NoTitle");
}

QStringList TLPagerViewController::titleLabels() const
{
    QStringList labels;
    for (kit::ViewController *page : pages())
        labels << titleLabel(page);
    return labels;
}

void TLPagerViewController::updateTitleLabels()
{
    if (m_pageControl)
        m_pageControl->setTitles(titleLabels());
}

kit::ViewController *TLPagerViewController::selectedController() const
{
    const QList<kit::ViewController *> list = pages();
    // Before the strip exists this reads index 0; value() returns null for an index past the end,
    // for example with no pages.
    const int index = m_pageControl ? m_pageControl->selectedIndex() : 0;
    return list.value(index);
}

void TLPagerViewController::viewDidLoad()
{
    TLBasicViewController::viewDidLoad();
    const double w = kit::Device::screenWidth();
    const double h = kit::Device::screenHeight();
    m_pageControl = new kit::SegmentedTabStrip(QRectF(0, 0, w, kStripHeight));
    view()->addSubview(m_pageControl);
    // Starting frame only; viewDidLayoutSubviews sets it again from the view's bounds.
    m_contentContainer = new kit::View(QRectF(0, kStripHeight, w, h - kStripHeight - 20 - 44));
    view()->addSubview(m_contentContainer);

    m_pageViewController = new kit::PageViewController(this);
    m_pageViewController->setDataSource(this);
    m_pageViewController->setDelegate(this);
    // Added as a child before its view enters the container, so it is part of the controller tree
    // when it shows.
    addChildViewController(m_pageViewController);
    m_contentContainer->addSubview(m_pageViewController->view());
    m_pageViewController->view()->setFrame(m_contentContainer->bounds());

    connect(m_pageControl, &kit::SegmentedTabStrip::valueChanged, this,
            &TLPagerViewController::pageControlValueChanged);
    m_pageControl->setBackgroundColor(TLColorFromHex(QStringLiteral("#35496D")));
    m_pageControl->setTitleColor(Palette::white());
    m_pageControl->setSelectedTitleColor(Palette::cyan());
    m_pageControl->setStripeColor(Palette::cyan());
}

void TLPagerViewController::viewDidLayoutSubviews()
{
    TLBasicViewController::viewDidLayoutSubviews();
    if (!m_pageControl)
        return;
    // The container follows the view, whatever bar sits above it.
    const QRectF b = view()->bounds();
    m_pageControl->setFrame(QRectF(0, 0, b.width(), kStripHeight));
    // A hidden strip gives its 44 points back: the container then starts at 0 and takes the whole
    // height.
    const double top = m_pageControl->isHidden() ? 0 : kStripHeight;
    m_contentContainer->setFrame(QRectF(0, top, b.width(), b.height() - top));
    m_pageViewController->view()->setFrame(m_contentContainer->bounds());
}

void TLPagerViewController::viewWillAppear(bool animated)
{
    TLBasicViewController::viewWillAppear(animated);
    // Shows the strip's selected page again on each appearance, without animation, so content and
    // tab agree.
    if (kit::ViewController *page = selectedController())
        m_pageViewController->setViewControllers({page}, kit::PageViewController::Direction::Forward, false);
    updateTitleLabels();

    const double w = kit::Device::screenWidth();
    // A new bar on every appearance replaces the title view; m_searchBar follows the newest one.
    auto *bar = new kit::SearchBar(QRectF(0, 0, w - 80, 40));
    bar->setPlaceholder(QStringLiteral("请输入搜索内容"));
    connect(bar, &kit::SearchBar::textDidBeginEditing, this, &TLPagerViewController::searchBarTextDidBeginEditing);
    connect(bar, &kit::SearchBar::searchButtonClicked, this, &TLPagerViewController::searchBarSearchButtonClicked);
    m_searchBar = bar;
    navigationItem()->setTitleView(bar);
    // Restores the "搜索" button, in case the last editing session left "取消" in its place.
    setRestingRightItem();
}

void TLPagerViewController::viewWillDisappear(bool animated)
{
    TLBasicViewController::viewWillDisappear(animated);
    if (m_searchBar)
        m_searchBar->resignFirstResponder();
}

void TLPagerViewController::setRestingRightItem()
{
    CustomBarButtonItem::setRightItemWithTarget(navigationItem(), [this] { search(); },
                                                BarTitle{QStringLiteral("搜索")});
}

void TLPagerViewController::setSelectedPageIndex(int index, bool animated)
{
    const QList<kit::ViewController *> list = pages();
    // Without the view loaded the strip and page view do not exist yet, so the call does nothing.
    if (index < 0 || index >= list.size() || !isViewLoaded())
        return;
    m_pageControl->setSelectedIndex(index, true);
    m_pageViewController->setViewControllers({list[index]}, kit::PageViewController::Direction::Forward, animated);
}

void TLPagerViewController::setPageControlHidden(bool hidden, bool animated)
{
    if (!m_pageControl)
        return;
    m_pageControl->setPageControlHidden(hidden, animated);
    // Reruns the layout so the container grows into, or gives back, the strip's space.
    viewDidLayoutSubviews();
}

void TLPagerViewController::leftButtonClicked()
{
    if (!m_pageControl)
        return;
    // Scrolls the strip 72 points left, clamped at 0: an offset of 50 goes to 0.
    m_pageControl->setContentOffset(qMax(0.0, m_pageControl->contentOffset() - kStripStep), true);
}

void TLPagerViewController::rightButtonClicked()
{
    if (!m_pageControl)
        return;
    // The furthest offset is content width minus visible width; with 500 and 320 that is 180, so
    // an offset of 150 moves to 180, not 222.
    const double limit = qMax(0.0, m_pageControl->contentWidth() - m_pageControl->frame().width());
    m_pageControl->setContentOffset(qMin(m_pageControl->contentOffset() + kStripStep, limit), true);
}

kit::ViewController *TLPagerViewController::pageBefore(kit::PageViewController *, kit::ViewController *page)
{
    const QList<kit::ViewController *> list = pages();
    const int index = int(list.indexOf(page));
    // The first page, or one not in the list (index -1), has nothing before it, which stops the
    // swipe.
    return index > 0 ? list[index - 1] : nullptr;
}

kit::ViewController *TLPagerViewController::pageAfter(kit::PageViewController *, kit::ViewController *page)
{
    const QList<kit::ViewController *> list = pages();
    const int index = int(list.indexOf(page));
    // indexOf gives -1 for an unknown page, so the check on index >= 0 keeps -1 + 1 from returning
    // the first page.
    return index >= 0 && index + 1 < list.size() ? list[index + 1] : nullptr;
}

void TLPagerViewController::didFinishAnimating(kit::PageViewController *pvc, bool,
                                               const QList<kit::ViewController *> &, bool completed)
{
    // A swipe that was started and then cancelled leaves the tab as it was.
    if (!completed || pvc->viewControllers().isEmpty())
        return;
    // The last shown controller is taken as the page the swipe landed on; a page not in the list
    // leaves the tab unchanged.
    const int index = int(pages().indexOf(pvc->viewControllers().last()));
    if (index >= 0)
        m_pageControl->setSelectedIndex(index, true);
}

void TLPagerViewController::pageControlValueChanged()
{
    const QList<kit::ViewController *> list = pages();
    const int next = m_pageControl->selectedIndex();
    const QList<kit::ViewController *> shown = m_pageViewController->viewControllers();
    // With nothing shown yet, current is -1, so any tab compares greater and the transition runs
    // forward.
    const int current = shown.isEmpty() ? -1 : int(list.indexOf(shown.first()));
    kit::ViewController *page = selectedController();
    if (!page)
        return;
    m_pageViewController->setViewControllers({page}, directionFor(next, current), true);
}

kit::PageViewController::Direction TLPagerViewController::directionFor(int newIndex, int currentIndex)
{
    // Moving from tab 1 to tab 3 runs forward; from 3 to 1, or 2 to 2, runs reverse.
    return newIndex > currentIndex ? kit::PageViewController::Direction::Forward
                                   : kit::PageViewController::Direction::Reverse;
}

TLPagerPage *TLPagerViewController::searchingPage() const
{
    auto *page = dynamic_cast<TLPagerPage *>(selectedController());
    return page && page->takesSearchBarText() ? page : nullptr;
}

void TLPagerViewController::openArticleSearch()
{
    if (m_searchBar)
        m_searchBar->resignFirstResponder();
    searchClick(false);
}

void TLPagerViewController::searchBarTextDidBeginEditing()
{
    // Without a page that takes the text, the bar is not for typing: focus leaves it and the
    // article search opens instead.
    if (!searchingPage()) {
        openArticleSearch();
        return;
    }
    // Editing for the page: the placeholder goes and the right button becomes "取消", which runs
    // deleteClick.
    m_searchBar->setPlaceholder(QString());
    CustomBarButtonItem::setRightItemWithTarget(navigationItem(), [this] { deleteClick(); },
                                                BarTitle{QStringLiteral("取消")});
}

void TLPagerViewController::searchBarSearchButtonClicked()
{
    search();
}

void TLPagerViewController::search()
{
    const QString text = m_searchBar ? m_searchBar->text() : QString();
    // The page gets the text as it stands, even empty, and the bar then gives up focus.
    if (TLPagerPage *page = searchingPage()) {
        page->searchBarText(text);
        if (m_searchBar)
            m_searchBar->resignFirstResponder();
        return;
    }
    openArticleSearch();
}

void TLPagerViewController::deleteClick()
{
    // Puts the "搜索" button back first, even if the bar is already gone.
    setRestingRightItem();
    if (!m_searchBar)
        return;
    m_searchBar->setPlaceholder(QStringLiteral("请输入搜索内容"));
    m_searchBar->resignFirstResponder();
}
