#pragma once

#include "kit/SwipeTracker.h"
#include "kit/ViewController.h"

#include <QPointF>

namespace kit {

class PageViewController;

// Gives the neighbours of a page; null means there is none (no wrap).
class PageViewDataSource {
public:
    virtual ~PageViewDataSource() = default;
    virtual ViewController *pageBefore(PageViewController *pvc, ViewController *page) = 0;
    virtual ViewController *pageAfter(PageViewController *pvc, ViewController *page) = 0;
};

class PageViewDelegate {
public:
    virtual ~PageViewDelegate() = default;
    // After a swipe settles; `completed` is false when it was abandoned and
    // the previous page still shows.
    virtual void didFinishAnimating(PageViewController *pvc, bool finished,
                                    const QList<ViewController *> &previousControllers, bool completed) = 0;
};

// Shows one page at a time and slides sideways between pages, by program or
// by a horizontal swipe. A page's view loads when the page first shows.
// Owner-less pages become child objects of the page view controller; pages
// that leave the screen are kept, so a data source may hand out its own.
class PageViewController : public ViewController {
    Q_OBJECT
public:
    enum class Direction { Forward, Reverse };

    explicit PageViewController(QObject *parent = nullptr);
    ~PageViewController() override;

    // Both are not owned, and are never called once destroyed (when they are
    // QObjects).
    void setDataSource(PageViewDataSource *dataSource);
    void setDelegate(PageViewDelegate *delegate);
    PageViewDataSource *dataSource() const;
    PageViewDelegate *delegate() const;

    // Shows the first of `pages`, sliding in from the right (forward) or the
    // left (reverse) when animated.
    void setViewControllers(const QList<ViewController *> &pages, Direction direction, bool animated,
                            std::function<void(bool)> completion = {});
    QList<ViewController *> viewControllers() const;

    // How far (as a part of the width) a slow swipe must go to turn the page.
    static constexpr double kTurnFraction = 0.5;
    static constexpr double kTransitionSeconds = 0.3;

protected:
    void loadView() override;
    void viewDidLayoutSubviews() override;
    QList<ViewController *> childrenForAppearance() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void show(ViewController *page);
    void place(ViewController *page, double dx);
    void takePage(ViewController *page);

    // The swipe.
    bool handleMouse(QWidget *target, QEvent *event);
    void dragTo(double dx);
    void endDrag();
    void settle(bool completed);

    PageViewDataSource *m_dataSource = nullptr;
    QPointer<QObject> m_dataSourceObject;
    bool m_dataSourceGuarded = false;
    PageViewDelegate *m_delegate = nullptr;
    QPointer<QObject> m_delegateObject;
    bool m_delegateGuarded = false;

    QPointer<ViewController> m_current;
    QPointer<ViewController> m_neighbour;
    int m_neighbourSide = 0;  // -1 before, +1 after

    SwipeTracker m_swipe;
    double m_dx = 0;
    bool m_settling = false;
};

}  // namespace kit
