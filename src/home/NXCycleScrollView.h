#pragma once

#include "core/Timer.h"
#include "home/NXCycleScrollViewDataSource.h"
#include "home/NXCycleScrollViewDelegate.h"
#include "kit/ScrollView.h"
#include "kit/View.h"

#include <QColor>
#include <QList>
#include <QPointer>

class NXDotPageControl;

namespace kit {
class Label;
class Timer;
}  // namespace kit

// An endless, paged strip of pictures with a caption bar and page dots.
// Five containers sit side by side in a paging scroll view; container 1 is
// the resting place and shows item containerOneIndex. A scroll that ends on
// container 0 or 4 jumps three pages back towards the middle, so the strip
// never reaches an end. A repeating timer advances it by one item.
class NXCycleScrollView : public kit::View, public kit::ScrollViewDelegate {
    Q_OBJECT
public:
    static constexpr int kContainers = 5;
    static constexpr double kDefaultInterval = 5.0;
    // Sizes by device, taken once when the carousel is made.
    struct Metrics {
        double captionFont;
    };

    explicit NXCycleScrollView(QWidget *parent = nullptr);
    ~NXCycleScrollView() override;

    void reloadData();
    qint64 currentIndex() const;

    void pauseTimer();
    void resumeTimer();
    void resumeTimerAfterTimeInterval(double seconds);

    // 0: caption bar over the bottom of the pictures; 1: below them.
    int style() const { return m_style; }
    void setStyle(int style);
    double autoScrollTimeInterval() const { return m_autoScrollTimeInterval; }
    void setAutoScrollTimeInterval(double seconds) { m_autoScrollTimeInterval = seconds; }

    QColor frontBarColor() const { return m_frontBarColor; }
    void setFrontBarColor(const QColor &color);
    QColor titleTextColor() const { return m_titleTextColor; }
    void setTitleTextColor(const QColor &color);
    QColor indicatorHighlightColor() const { return m_indicatorHighlightColor; }
    void setIndicatorHighlightColor(const QColor &color);
    QColor indicatorNormalDotColor() const { return m_indicatorNormalDotColor; }
    void setIndicatorNormalDotColor(const QColor &color);

    NXCycleScrollViewDataSource *dataSource() const { return m_dataSource.get(); }
    void setDataSource(NXCycleScrollViewDataSource *dataSource) { m_dataSource.set(dataSource); }
    NXCycleScrollViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(NXCycleScrollViewDelegate *delegate) { m_delegate.set(delegate); }

    // Inside parts, for the owner's tests and look.
    qint64 containerOneIndex() const { return m_containerOneIndex; }
    qint64 totalPageCount() const { return m_totalPageCount; }
    kit::ScrollView *scrollView() const { return m_scrollView; }
    kit::View *container(int index) const { return m_containers.value(index); }
    kit::View *frontBar() const { return m_frontBar; }
    kit::Label *desc() const { return m_desc; }
    NXDotPageControl *indicator() const { return m_indicator; }
    kit::Timer *animationTimer() const { return m_animationTimer; }
    double timeInterVal() const { return m_timeInterVal; }

    // i mod n in 0 ... n - 1 (negative i too); 0 when n is 0.
    static qint64 getpageWithIndex(qint64 index, qint64 totalCount);

    void layoutSubviews() override;

    // Scroll view delegate.
    void didScroll(kit::ScrollView *) override;
    void willBeginDragging(kit::ScrollView *) override;
    void didEndDragging(kit::ScrollView *, bool willDecelerate) override;
    void didEndDecelerating(kit::ScrollView *) override;
    void didEndScrollingAnimation(kit::ScrollView *) override;

private:
    void placeViews();
    void loadContainerView();
    void configView(QWidget *pageView, kit::View *container);
    void contentTapped(const QPointF &contentPoint);
    void animationTimerDidFired();
    // Near either end, moves the strip three pages towards the middle; the
    // offset lands on a page, or with keepPart moves by the same three pages.
    void recentre(bool keepPart);
    void showCaption(qint64 index);
    // The page the offset shows: round(x / w), 1 while the width is zero.
    double pageWidth() const;
    qint64 shownPage() const;

    Metrics m_metrics;
    qint64 m_containerOneIndex = 0;
    qint64 m_totalPageCount = 0;
    kit::View *m_frontBar = nullptr;
    double m_autoScrollTimeInterval = 0;
    int m_style = 0;
    QColor m_frontBarColor;
    QColor m_titleTextColor;
    QColor m_indicatorHighlightColor;
    QColor m_indicatorNormalDotColor;
    kit::DelegateRef<NXCycleScrollViewDataSource> m_dataSource;
    kit::DelegateRef<NXCycleScrollViewDelegate> m_delegate;
    kit::ScrollView *m_scrollView = nullptr;
    QList<kit::View *> m_containers;
    double m_timeInterVal = kDefaultInterval;
    QPointer<kit::Timer> m_animationTimer;
    NXDotPageControl *m_indicator = nullptr;
    kit::Label *m_desc = nullptr;
};
