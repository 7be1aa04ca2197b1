#pragma once

#include "kit/Guarded.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace kit {
class Animation;
}

// Told when the user taps the view a manager shows.
class SlidingViewManagerDelegate {
public:
    virtual ~SlidingViewManagerDelegate() = default;
    virtual void SlidingViewManagerClicked() {}
};

// Slides a view (the inner view) up into the bottom edge of a container,
// keeps it there for the display time and slides it out again. The display
// time is shared by all managers: the seconds given to the latest one.
//
// The owner makes the inner view tappable and connects its tap signal to
// tapped(); that connection is dropped on the first tap.
class SlidingViewManager : public QObject {
    Q_OBJECT
public:
    static constexpr double kSlideSeconds = 0.3;

    SlidingViewManager(QWidget *innerView, QWidget *containerView, int secondsToDisappear,
                       QObject *parent = nullptr);
    ~SlidingViewManager() override;

    static double displayTime();

    bool visible() const { return m_visible; }
    QWidget *innerView() const { return m_innerView; }
    QWidget *containerView() const { return m_containerView; }

    SlidingViewManagerDelegate *delegate() const;
    // Not owned; `guard` is the QObject the delegate is, so a gone delegate is never told.
    void setDelegate(SlidingViewManagerDelegate *delegate, QObject *guard);

    void slideViewIn();
    void slideViewOut();

public slots:
    void tapped();

private:
    void moveTo(const QRectF &frame, int curve, bool leaveAfter);

    bool m_visible = false;
    QPointer<QWidget> m_innerView;
    QPointer<QWidget> m_containerView;
    kit::Guarded<SlidingViewManagerDelegate> m_delegate;
    QPointer<kit::Animation> m_slide;
};
