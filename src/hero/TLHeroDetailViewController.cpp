/*
 * The hero detail screen. openHeroDetail creates the controller and five introduce pages, one per
 * tab, then pushes it. viewDidLoad builds the header picture, the text overlay, the tab strip and
 * a page view inside a container. Strip taps reach the page view through pageControlValueChanged;
 * finished swipes report back to the strip through didFinishAnimating. pages() gives the order
 * behind every index. Pages are held as guarded pointers, so deleted ones drop out and the later
 * indexes shift down.
 */
#include "hero/TLHeroDetailViewController.h"

#include "common/Palette.h"
#include "common/TLColorFromHex.h"
#include "common/TLScreenSize.h"
#include "gamedb/TLPictureAddress.h"
#include "hero/TLHeaderView.h"
#include "hero/TLHeroIntroduceViewController.h"
#include "kit/ImageView.h"
#include "kit/NavigationController.h"
#include "kit/SegmentedTabStrip.h"
#include "kit/View.h"
#include "screen/CustomBarButtonItem.h"
#include "screen/TLPagerPage.h"
#include "services/WebImage.h"

#include <QCoreApplication>

namespace {
// How far the tab strip scrolls for its (unused) side buttons.
constexpr double kStripStep = 72;
}  // namespace

TLHeroDetailViewController::TLHeroDetailViewController(QObject *parent) : TLBasicViewController(parent) {}

QStringList TLHeroDetailViewController::tabTitles()
{
    return {QStringLiteral("介绍"), QStringLiteral("技能"), QStringLiteral("装备"), QStringLiteral("技巧"),
            QStringLiteral("攻略")};
}

// Nothing is created when from is null or not on a navigation stack; the caller gets nullptr.
TLHeroDetailViewController *TLHeroDetailViewController::openHeroDetail(kit::ViewController *from, const TLHero &hero)
{
    kit::NavigationController *nav = from ? from->navigationController() : nullptr;
    if (!nav)
        return nullptr;
    auto *detail = new TLHeroDetailViewController;
    detail->setHero(hero);
    const QStringList titles = tabTitles();
    for (int i = 0; i < titles.size(); ++i) {
        auto *page = new TLHeroIntroduceViewController;
        page->setHero(hero);
        // The loop index is the attribute type, so tab 0 介绍 through tab 4 攻略 match types 0 to 4.
        page->setHeroAttributeType(i);
        page->setTitleName(titles[i]);
        detail->addPage(page);
    }
    nav->push(detail, true);
    return detail;
}

QList<kit::ViewController *> TLHeroDetailViewController::pages() const
{
    QList<kit::ViewController *> list;
    // A deleted page is skipped, so the indexes stay contiguous and match the strip's titles.
    for (const QPointer<kit::ViewController> &page : m_pages) {
        if (page)
            list.append(page);
    }
    return list;
}

void TLHeroDetailViewController::addPage(kit::ViewController *page)
{
    if (!page)
        return;
    // Only a page without a parent is adopted; a page that already has one keeps its owner. Adding
    // a page twice lists it twice.
    if (!page->parent())
        page->setParent(this);
    m_pages.append(page);
}

QStringList TLHeroDetailViewController::titleLabels() const
{
    QStringList titles;
    for (kit::ViewController *page : pages()) {
        QString title;
        // The title comes from the pager page's titleName, then the controller's title, then a
        // translated "NoTitle".
        if (auto *pagerPage = dynamic_cast<TLPagerPage *>(page))
            title = pagerPage->titleName();
        if (title.isEmpty())
            title = page->title();
        if (title.isEmpty())
            title = QCoreApplication::translate("TLHeroDetailViewController", "NoTitle");
        titles.append(title);
    }
    return titles;
}

void TLHeroDetailViewController::updateTitleLabels()
{
    if (m_pageControl)
        m_pageControl->setTitles(titleLabels());
}

int TLHeroDetailViewController::selectedPageIndex() const
{
    // Before viewDidLoad there is no strip, so index 0 is reported.
    return m_pageControl ? m_pageControl->selectedIndex() : 0;
}

kit::ViewController *TLHeroDetailViewController::selectedController() const
{
    // QList::value gives nullptr when there are no pages.
    return pages().value(selectedPageIndex());
}

void TLHeroDetailViewController::setSelectedPageIndex(int index, bool animated)
{
    const QList<kit::ViewController *> all = pages();
    // Out-of-range indexes, and calls made before the strip exists, change nothing.
    if (index < 0 || index >= all.size() || !m_pageControl)
        return;
    // The current index is read before the strip changes; selecting the same index animates in
    // reverse.
    const int current = m_pageControl->selectedIndex();
    m_pageControl->setSelectedIndex(index, animated);
    m_pageViewController->setViewControllers(
        {all[index]}, index > current ? kit::PageViewController::Direction::Forward
                                      : kit::PageViewController::Direction::Reverse,
        animated);
}

void TLHeroDetailViewController::setPageControlHidden(bool hidden, bool animated)
{
    if (m_pageControl)
        m_pageControl->setPageControlHidden(hidden, animated);
}

void TLHeroDetailViewController::leftButtonClicked()
{
    if (m_pageControl)
        m_pageControl->setContentOffset(qMax(0.0, m_pageControl->contentOffset() - kStripStep), true);
}

void TLHeroDetailViewController::rightButtonClicked()
{
    if (!m_pageControl)
        return;
    // The furthest offset: content 500 wide in a strip 320 wide gives 180.
    const double max = qMax(0.0, m_pageControl->contentWidth() - m_pageControl->width());
    m_pageControl->setContentOffset(qMin(max, m_pageControl->contentOffset() + kStripStep), true);
}

void TLHeroDetailViewController::pageControlValueChanged(int index)
{
    const QList<kit::ViewController *> all = pages();
    if (index < 0 || index >= all.size())
        return;
    // The current page is taken from the page view, because the strip has already changed. If
    // nothing is shown, indexOf gives -1 and every move runs forward.
    const int current = int(all.indexOf(m_pageViewController->viewControllers().value(0)));
    m_pageViewController->setViewControllers(
        {all[index]}, index > current ? kit::PageViewController::Direction::Forward
                                      : kit::PageViewController::Direction::Reverse,
        true);
}

kit::ViewController *TLHeroDetailViewController::pageBefore(kit::PageViewController *, kit::ViewController *page)
{
    const QList<kit::ViewController *> all = pages();
    const qsizetype i = all.indexOf(page);
    // The first page has nothing before it, so swiping does not wrap around.
    return i > 0 ? all[i - 1] : nullptr;
}

kit::ViewController *TLHeroDetailViewController::pageAfter(kit::PageViewController *, kit::ViewController *page)
{
    const QList<kit::ViewController *> all = pages();
    const qsizetype i = all.indexOf(page);
    // An unknown page gives -1, and the last page gives nullptr, so there is no wrap at the end
    // either.
    return i >= 0 && i + 1 < all.size() ? all[i + 1] : nullptr;
}

void TLHeroDetailViewController::didFinishAnimating(kit::PageViewController *pvc, bool, const QList<kit::ViewController *> &,
                                                    bool completed)
{
    // A swipe dropped midway leaves the strip on its old tab.
    if (!completed)
        return;
    const qsizetype i = pages().indexOf(pvc->viewControllers().value(0));
    // The page view is created in viewDidLoad together with the strip, so the strip exists
    // whenever this runs.
    if (i >= 0)
        m_pageControl->setSelectedIndex(int(i), true);
}

void TLHeroDetailViewController::viewDidLoad()
{
    TLBasicViewController::viewDidLoad();
    CustomBarButtonItem::setRightItemhidden(navigationItem(), true);

    const double W = TLScreenSize::width();
    const double H = TLScreenSize::height();
    const double headHeight = W * TLScreenSize::byIdiom(0.35, 0.427);

    // The background image has the view's full width and 64 points less than its height.
    m_bgImage = new kit::ImageView(QRectF(0, 0, W, H - 64), view());
    m_bgImage->setBackgroundColor(Qt::white);

    m_headView = new kit::View(QRectF(0, 0, W, headHeight), view());
    m_headImage = new kit::ImageView(m_headView->bounds(), m_headView);
    m_headImage->setContentMode(kit::ContentMode::AspectFill);
    // An empty icon path gives an empty address, so there is nothing to load.
    setImageWithURL(m_headImage, TLPictureAddress::forPath(m_hero.icom_ossdata));

    // The overlay starts at 0.09W below the top; TLHeaderView widens itself past the width given
    // here.
    m_headerView = new TLHeaderView(QRectF(0, W * 0.09, W * TLScreenSize::byIdiom(0.28, 0.4), W * 0.25), m_hero,
                                    view());

    m_pageControl = new kit::SegmentedTabStrip(QRectF(0, headHeight, W, 44), view());
    m_pageControl->setBackgroundColor(Palette::white());
    m_pageControl->setTitleColor(Palette::text());
    m_pageControl->setSelectedTitleColor(TLColorFromHex(QStringLiteral("#074A84")));
    m_pageControl->setStripeColor(Palette::cyan());
    connect(m_pageControl, &kit::SegmentedTabStrip::valueChanged, this,
            [this](int index) { pageControlValueChanged(index); });

    // The container starts below the 44-point strip and ends 64 points above the view's height.
    m_contentContainer = new kit::View(QRectF(0, headHeight + 44, W, H - 44 - headHeight - 64), view());

    m_pageViewController = new kit::PageViewController;
    kit::View *pageView = m_pageViewController->view();
    // The page view is moved into the container and fills its bounds.
    pageView->setParent(m_contentContainer);
    pageView->setFrame(m_contentContainer->bounds());
    pageView->show();
    m_pageViewController->setDataSource(this);
    m_pageViewController->setDelegate(this);
    addChildViewController(m_pageViewController);

    // Titles can be set only now that the strip exists; pages added later show on the next
    // viewWillAppear.
    updateTitleLabels();
}

void TLHeroDetailViewController::viewWillAppear(bool animated)
{
    TLBasicViewController::viewWillAppear(animated);
    const QList<kit::ViewController *> all = pages();
    // When the page view shows something other than the selected page, which happens on first
    // appearance, the selected page is set without animation. If the index is out of range, the
    // first page is used.
    if (!all.isEmpty() && m_pageViewController->viewControllers().value(0) != all.value(selectedPageIndex())) {
        m_pageViewController->setViewControllers({all.value(selectedPageIndex(), all.first())},
                                                 kit::PageViewController::Direction::Forward, false);
    }
    updateTitleLabels();
}
