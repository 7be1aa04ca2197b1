#pragma once

#include "kit/Animation.h"
#include "kit/EdgeInsets.h"
#include "kit/ScrollViewDelegate.h"
#include "kit/View.h"

#include <QPointer>

namespace kit {

class ScrollDragTracker;

// A view that shows a larger content view through its bounds. A mouse press,
// move and release is a finger drag once it has moved a few points; until
// then the press belongs to whatever is under it, so taps still reach
// buttons and cells inside. The wheel scrolls too. Deceleration, paging snaps
// and animated offsets run on kit::Animation (virtual clock in tests).
class ScrollView : public View {
    Q_OBJECT
public:
    explicit ScrollView(QWidget *parent = nullptr);
    explicit ScrollView(const QRectF &frame, QWidget *parent = nullptr);
    ~ScrollView() override;

    // Content goes here, in content coordinates; addSubview() puts it here too.
    View *contentView() const { return m_content; }
    void addSubview(QWidget *child);

    QSizeF contentSize() const { return m_contentSize; }
    void setContentSize(const QSizeF &size);
    QPointF contentOffset() const { return m_offset; }
    // Without animation only didScroll is reported; with it, the motion
    // ends in didEndScrollingAnimation (when the offset really changes).
    void setContentOffset(const QPointF &offset, bool animated = false);
    EdgeInsets contentInset() const { return m_inset; }
    void setContentInset(const EdgeInsets &inset);
    QPointF minContentOffset() const;
    QPointF maxContentOffset() const;
    // The content rectangle showing through the bounds.
    QRectF visibleRect() const { return {m_offset, size()}; }
    QPointF toContent(const QPointF &viewPoint) const { return viewPoint + m_offset; }
    void scrollRectToVisible(const QRectF &rect, bool animated);

    bool isPagingEnabled() const { return m_paging; }
    void setPagingEnabled(bool on) { m_paging = on; }
    // Off: the offset is clamped to the content while dragging.
    bool bounces() const { return m_bounces; }
    void setBounces(bool on) { m_bounces = on; }
    // Lets a short content be pulled (pull-to-refresh on an empty list).
    bool alwaysBounceVertical() const { return m_alwaysBounceV; }
    void setAlwaysBounceVertical(bool on) { m_alwaysBounceV = on; }
    bool alwaysBounceHorizontal() const { return m_alwaysBounceH; }
    void setAlwaysBounceHorizontal(bool on) { m_alwaysBounceH = on; }
    bool isScrollEnabled() const { return m_scrollEnabled; }
    void setScrollEnabled(bool on) { m_scrollEnabled = on; }
    bool showsHorizontalScrollIndicator() const { return m_showsH; }
    void setShowsHorizontalScrollIndicator(bool on) { m_showsH = on; }
    bool showsVerticalScrollIndicator() const { return m_showsV; }
    void setShowsVerticalScrollIndicator(bool on) { m_showsV = on; }
    bool scrollsToTop() const { return m_scrollsToTop; }
    void setScrollsToTop(bool on) { m_scrollsToTop = on; }

    bool isDragging() const { return m_dragging; }
    bool isDecelerating() const { return m_decelerating; }

    ScrollViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ScrollViewDelegate *delegate) { m_delegate.set(delegate); }

signals:
    // A tap (press and release without a drag). Unlike a control's tap it
    // carries where it landed, in content coordinates: what a scroll view
    // holds is told apart by position (the carousel's page, a list's row).
    void tapped(const QPointF &contentPoint);
    // After every offset change, before the delegate's didScroll.
    void scrolled();
    // The finger lifts; the offset target is decided after this, so a
    // listener can still change the insets (the refresh header does).
    void draggingWillEnd();

protected:
    void layoutSubviews() override;
    // Subclasses place what the new offset brings into view.
    virtual void contentOffsetChanged() {}
    // Press tracking for cells: a press that reached this view, its end
    // as a tap, or its end because a drag took over.
    virtual void touchBegan(const QPointF &) {}
    virtual void touchCancelled() {}
    virtual void tappedAt(const QPointF &) {}

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    friend class ScrollDragTracker;
    enum class Motion { None, Decelerating, Animating };

    bool canScroll(Qt::Orientation axis) const;
    void applyOffset(const QPointF &offset);
    void placeContent();
    void stopMotion();
    void animateTo(const QPointF &target, double seconds, Curve curve, Motion kind);
    // Drag steps, driven by the tracker (view coordinates, points per second).
    void beginDrag();
    void dragBy(const QPointF &fingerDelta);
    void endDrag(const QPointF &fingerVelocity);
    void cancelTouch();
    QPointF pagingTarget(const QPointF &velocity) const;
    QPointF decelerationTarget(const QPointF &velocity) const;
    void wheelScroll(const QPointF &delta);

    View *m_content = nullptr;
    QSizeF m_contentSize;
    QPointF m_offset;
    EdgeInsets m_inset;
    bool m_paging = false;
    bool m_bounces = true;
    bool m_alwaysBounceV = false;
    bool m_alwaysBounceH = false;
    bool m_scrollEnabled = true;
    bool m_showsH = true;
    bool m_showsV = true;
    bool m_scrollsToTop = true;
    bool m_dragging = false;
    bool m_decelerating = false;
    bool m_touchActive = false;
    bool m_pressStoppedMotion = false;
    Motion m_motion = Motion::None;
    QPointer<Animation> m_animation;
    int m_animationToken = 0;
    QPointF m_dragStartOffset;
    DelegateRef<ScrollViewDelegate> m_delegate;
};

}  // namespace kit
