/*
 * Runs an endless carousel of five containers in a paging scroll view. Container j shows item
 * containerOneIndex + j − 1, wrapped modulo the page count. Each layout pass redoes the frames,
 * moves the shown item into container 1, reloads from the data source and restarts a repeating
 * timer that scrolls one page per tick. When a scroll settles on container 0 or 4, recentre shifts
 * the anchor by three and jumps the offset three pages back, so scrolling never reaches an end.
 * Dragging pauses the timer until a full interval after release.
 */
#include "home/NXCycleScrollView.h"

#include "common/TLScreenSize.h"
#include "core/Clock.h"
#include "core/Font.h"
#include "core/Timer.h"
#include "home/NXDotPageControl.h"
#include "kit/Label.h"

#include <cmath>

namespace {
// Keeps a colour and hands it on, only when it changes.
template <typename Apply>
void changeColor(QColor &kept, const QColor &color, Apply apply)
{
    // Equal colours are skipped, so nothing is applied when the colour has not changed.
    if (color == kept)
        return;
    kept = color;
    apply(color);
}

using Metrics = NXCycleScrollView::Metrics;
// Only the caption font varies by device; the constructor reads the current entry once.
const TLScreenSize::PerDevice<Metrics> kMetrics{.pad1366 = Metrics{.captionFont = 37},
                                                .pad = {.captionFont = 27},
                                                .phone568 = {.captionFont = 14},
                                                .phone667 = {.captionFont = 17},
                                                .phone736 = {.captionFont = 19},
                                                .phoneOther = {.captionFont = 14}};
}  // namespace

NXCycleScrollView::NXCycleScrollView(QWidget *parent) : kit::View(parent), m_metrics(kMetrics.current())
{
    setBackgroundColor(Qt::transparent);
    m_scrollView = new kit::ScrollView(this);
    // Containers are only created here, in order, so m_containers[j] is container j; placeViews
    // sets them side by side.
    for (int i = 0; i < kContainers; ++i) {
        auto *container = new kit::View;
        m_scrollView->addSubview(container);
        m_containers << container;
    }
    // Paging without bounce keeps rest offsets on whole page widths, which shownPage and recentre
    // assume.
    m_scrollView->setBounces(false);
    m_scrollView->setPagingEnabled(true);
    m_scrollView->setShowsHorizontalScrollIndicator(false);
    m_scrollView->setShowsVerticalScrollIndicator(false);
    m_scrollView->setDelegate(this);
    // Taps arrive as content-coordinate points and are turned into an item in contentTapped.
    connect(m_scrollView, &kit::ScrollView::tapped, this, &NXCycleScrollView::contentTapped);

    m_frontBar = new kit::View(this);
    m_desc = new kit::Label(m_frontBar);
    m_desc->setFont(kit::Font::system(m_metrics.captionFont));
    m_desc->setTextAlignment(kit::TextAlignment::Left);
    m_indicator = new NXDotPageControl(m_frontBar);
}

NXCycleScrollView::~NXCycleScrollView()
{
    // The scroll view reports its last moves while it goes.
    m_scrollView->setDelegate(nullptr);
}

// For example, index −1 with total 5: in C++ −1 % 5 is −1, and adding 5 gives 4.
qint64 NXCycleScrollView::getpageWithIndex(qint64 index, qint64 totalCount)
{
    if (totalCount == 0)
        return 0;
    const qint64 r = index % totalCount;
    return r < 0 ? r + totalCount : r;
}

double NXCycleScrollView::pageWidth() const
{
    return m_scrollView->frame().width();
}

qint64 NXCycleScrollView::shownPage() const
{
    const double w = pageWidth();
    // A carousel not laid out yet rests on container 1.
    if (w <= 0)
        return 1;
    // Rounds to the nearest page; for example, offset 140 with width 100 is page 1.
    return qint64(std::round(m_scrollView->contentOffset().x() / w));
}

qint64 NXCycleScrollView::currentIndex() const
{
    // Container 1 is the anchor, so the shown page's distance from it is added. For example,
    // anchor 3 on page 2 with total 5 gives 4.
    return getpageWithIndex(m_containerOneIndex + shownPage() - 1, m_totalPageCount);
}

void NXCycleScrollView::setStyle(int style)
{
    m_style = style;
    setNeedsLayout();
}

void NXCycleScrollView::setFrontBarColor(const QColor &color)
{
    changeColor(m_frontBarColor, color, [this](const QColor &c) { m_frontBar->setBackgroundColor(c); });
}

void NXCycleScrollView::setTitleTextColor(const QColor &color)
{
    changeColor(m_titleTextColor, color, [this](const QColor &c) { m_desc->setTextColor(c); });
}

void NXCycleScrollView::setIndicatorHighlightColor(const QColor &color)
{
    changeColor(m_indicatorHighlightColor, color,
                [this](const QColor &c) { m_indicator->setCurrentPageIndicatorTintColor(c); });
}

void NXCycleScrollView::setIndicatorNormalDotColor(const QColor &color)
{
    changeColor(m_indicatorNormalDotColor, color,
                [this](const QColor &c) { m_indicator->setPageIndicatorTintColor(c); });
}

void NXCycleScrollView::placeViews()
{
    const double w = width();
    const double h = height();
    const double barHeight = h / 5;
    double scrollY = 0;
    double scrollHeight = h;
    double barY = 0;
    // Any other style keeps the pictures full height and puts the bar at the top.
    if (m_style == 0) {
        barY = h - barHeight;
    } else if (m_style == 1) {
        scrollHeight = h - barHeight;
        barY = scrollHeight;
    }
    m_scrollView->setFrame(QRectF(0, scrollY, w, scrollHeight));
    for (int j = 0; j < kContainers; ++j)
        m_containers[j]->setFrame(QRectF(j * w, 0, w, scrollHeight));
    m_scrollView->setContentSize(QSizeF(kContainers * w, scrollHeight));
    m_frontBar->setFrame(QRectF(0, barY, w, barHeight));
    constexpr double kDotsWidth = 76;
    // The caption takes what is left after an 8 point margin and the 76 wide dot strip, clamped at
    // 0 for narrow views.
    m_desc->setFrame(QRectF(8, 0, qMax(0.0, w - 8 - kDotsWidth), barHeight));
    m_indicator->setFrame(QRectF(w - kDotsWidth, 0, kDotsWidth, barHeight));
}

void NXCycleScrollView::layoutSubviews()
{
    // The item shown before the pass stays shown, now in container 1.
    const qint64 shown = currentIndex();
    // This changes the page width, so the shown item is read before it.
    placeViews();
    // With no colour set, the bar is black at alpha 178 and the text is white.
    m_frontBar->setBackgroundColor(m_frontBarColor.isValid() ? m_frontBarColor : QColor(0, 0, 0, 178));
    m_desc->setTextColor(m_titleTextColor.isValid() ? m_titleTextColor : QColor(Qt::white));
    m_containerOneIndex = shown;
    // Puts the offset on container 1, which now holds the item shown before the pass.
    m_scrollView->setContentOffset(QPointF(pageWidth(), 0));
    // Item 0 is shown only until reloadData calls showCaption, which happens only when there are
    // items and a data source.
    m_indicator->setCurrentPage(0);
    if (m_dataSource)
        m_desc->setText(m_dataSource->titleForPageAtIndex(this, 0));
    reloadData();

    // A zero or negative interval falls back to 5 seconds.
    m_timeInterVal = m_autoScrollTimeInterval > 0 ? m_autoScrollTimeInterval : kDefaultInterval;
    // Invalidates the old timer so each layout pass leaves a single repeating timer of its own.
    if (m_animationTimer)
        m_animationTimer->invalidate();
    // The guard skips the tick if the carousel is gone when the timer callback runs.
    QPointer<NXCycleScrollView> self(this);
    m_animationTimer = kit::Timer::schedule(m_timeInterVal, true, [self] {
        if (self)
            self->animationTimerDidFired();
    }, this);
}

void NXCycleScrollView::reloadData()
{
    if (!m_dataSource)
        return;
    const qint64 n = m_dataSource->numberOfPagesIncyCleScrollView();
    m_indicator->setNumberOfPages(int(n));
    // On the first load the count is still 0 and currentIndex would give 0, so the new count is
    // taken first.
    if (m_totalPageCount < 1)
        m_totalPageCount = n;
    // d is the shown page's distance from container 1. The anchor is chosen so the shown container
    // keeps item i, or the last item when the count shrank. For example, old count 6, i 5, n 3 and
    // d 1 give anchor 1, so item 2 is shown.
    const qint64 d = shownPage() - 1;
    const qint64 i = currentIndex();
    m_containerOneIndex = i < n ? getpageWithIndex(i - d, n) : getpageWithIndex(n - 1 - d, n);
    m_totalPageCount = n;
    loadContainerView();
}

void NXCycleScrollView::loadContainerView()
{
    // With no items or no data source, every container gets a blank view.
    if (m_totalPageCount != 0 && m_dataSource) {
        for (int j = 0; j < kContainers; ++j) {
            const qint64 item = getpageWithIndex(m_containerOneIndex + j - 1, m_totalPageCount);
            configView(m_dataSource->viewForPageAtIndex(this, item), m_containers[j]);
        }
        showCaption(currentIndex());
    } else {
        for (int j = 0; j < kContainers; ++j)
            configView(new kit::View, m_containers[j]);
    }
}

void NXCycleScrollView::configView(QWidget *pageView, kit::View *container)
{
    // Deletes every direct child widget, so the container ends up holding only the new page. A
    // null page leaves it empty.
    for (QWidget *child : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        delete child;
    if (!pageView)
        return;
    container->addSubview(pageView);
    // The page fills the container's bounds.
    kit::setFrameOf(pageView, container->bounds());
    pageView->show();
}

void NXCycleScrollView::showCaption(qint64 index)
{
    m_indicator->setCurrentPage(int(index));
    if (m_dataSource)
        m_desc->setText(m_dataSource->titleForPageAtIndex(this, index));
}

void NXCycleScrollView::pauseTimer()
{
    if (m_animationTimer && m_animationTimer->isValid())
        m_animationTimer->pause();
}

void NXCycleScrollView::resumeTimer()
{
    // Resuming moves the next fire time to now.
    if (m_animationTimer && m_animationTimer->isValid())
        m_animationTimer->setFireDate(kit::Clock::nowMs());
}

void NXCycleScrollView::resumeTimerAfterTimeInterval(double seconds)
{
    // Seconds become milliseconds; for example, 5.0 sets the fire time 5000 ms from now.
    if (m_animationTimer && m_animationTimer->isValid())
        m_animationTimer->setFireDate(kit::Clock::nowMs() + qint64(std::llround(seconds * 1000)));
}

void NXCycleScrollView::animationTimerDidFired()
{
    const double w = pageWidth();
    if (w <= 0)
        return;
    // Uses trunc rather than round, so a tick taken mid-scroll moves on from the page already
    // passed. For example, offset 150 with width 100 goes to 200. The animated scroll ends in
    // didEndScrollingAnimation, which recentres.
    const double p = std::trunc(m_scrollView->contentOffset().x() / w);
    m_scrollView->setContentOffset(QPointF((p + 1) * w, 0), true);
}

void NXCycleScrollView::recentre(bool keepPart)
{
    const double w = pageWidth();
    if (w <= 0)
        return;
    const double x = m_scrollView->contentOffset().x();
    int step = 0;
    // The half-page thresholds match the rest positions on container 0 or 4 and the partway
    // offsets that round to them.
    if (x > 3.5 * w)
        step = 3;
    else if (x < 0.5 * w)
        step = -3;
    else
        return;
    // For example, anchor 7 of 10 at offset 400 with width 100 becomes anchor 0 at offset 100, and
    // the same item stays in view.
    m_containerOneIndex = getpageWithIndex(m_containerOneIndex + step, m_totalPageCount);
    // After a step of +3 the item sits in container 1, and after −3 in container 3.
    const double landing = step > 0 ? w : 3 * w;
    m_scrollView->setContentOffset(QPointF(keepPart ? x - step * w : landing, 0));
    loadContainerView();
}

void NXCycleScrollView::didEndDecelerating(kit::ScrollView *)
{
    recentre(false);
}

void NXCycleScrollView::didEndScrollingAnimation(kit::ScrollView *)
{
    recentre(false);
}

void NXCycleScrollView::willBeginDragging(kit::ScrollView *)
{
    // With no live timer the drag neither pauses nor recentres.
    if (!m_animationTimer || !m_animationTimer->isValid())
        return;
    pauseTimer();
    // Keeps the part of a page in view, so a swipe can go on in one direction.
    recentre(true);
}

void NXCycleScrollView::didEndDragging(kit::ScrollView *, bool)
{
    // Holds the timer for a full interval after the finger lifts.
    resumeTimerAfterTimeInterval(m_timeInterVal);
}

void NXCycleScrollView::didScroll(kit::ScrollView *)
{
    // The caption and dots are updated only when the shown item changes.
    const qint64 index = currentIndex();
    if (m_indicator->currentPage() != index)
        showCaption(index);
}

void NXCycleScrollView::contentTapped(const QPointF &contentPoint)
{
    const double w = pageWidth();
    if (w <= 0 || !m_delegate)
        return;
    // Counts containers relative to container 1 from the content x. For example, width 100 and x
    // 250 give trunc(1.5) = 1, which is item anchor + 1.
    const qint64 k = qint64(std::trunc(contentPoint.x() / w - 1));
    m_delegate->didTapAtIndex(this, getpageWithIndex(m_containerOneIndex + k, m_totalPageCount));
}
