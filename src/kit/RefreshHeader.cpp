/*
 * A pull-to-refresh header attached to a scroll view. It tracks the scroll offset so it stays just
 * above the content. While the user drags, it switches between idle and pulling depending on how
 * far the view is pulled. Letting go while pulling, or calling beginRefreshing, enters the
 * refreshing state. That adds kHeight to the top content inset, runs the action and starts a
 * spinner timer. endRefreshing removes the inset again and scrolls back if needed. paintEvent
 * draws an arrow or spinner beside the state text.
 */
#include "kit/RefreshHeader.h"

#include "core/Font.h"
#include "core/Timer.h"
#include "kit/ScrollView.h"

#include <QEvent>
#include <QPainter>

namespace kit {

RefreshHeader *RefreshHeader::attach(ScrollView *scrollView, std::function<void()> action)
{
    // A null scroll view gives no header. Otherwise the header is the scroll view's child widget.
    return scrollView ? new RefreshHeader(scrollView, std::move(action)) : nullptr;
}

RefreshHeader::RefreshHeader(ScrollView *scrollView, std::function<void()> action)
    : View(scrollView), m_scrollView(scrollView), m_action(std::move(action))
{
    // Behind the content, in the space a pull opens above it.
    stackUnder(scrollView->contentView());
    // Clicks pass through the header to the scroll view.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(scrollView, &ScrollView::scrolled, this, &RefreshHeader::follow);
    connect(scrollView, &ScrollView::draggingWillEnd, this, &RefreshHeader::released);
    // Scroll, drag-end and resize events all move the header along with the content.
    scrollView->installEventFilter(this);
    follow();
}

QString RefreshHeader::text() const
{
    switch (m_state) {
    case State::Idle:
        return QStringLiteral("下拉刷新");
    case State::Pulling:
        return QStringLiteral("松开刷新");
    case State::Refreshing:
        return QStringLiteral("正在刷新...");
    }
    return {};
}

bool RefreshHeader::eventFilter(QObject *watched, QEvent *event)
{
    // The event is never consumed.
    if (watched == m_scrollView && event->type() == QEvent::Resize)
        follow();
    return false;
}

void RefreshHeader::follow()
{
    if (!m_scrollView)
        return;
    // The header sits right above the content's top edge. At a content offset of -kHeight its top
    // is at 0, fully revealed.
    const double y = -m_scrollView->contentOffset().y() - kHeight;
    setFrame(QRectF(0, y, m_scrollView->width(), kHeight));
    // The state changes only under a finger, so a bounce or a programmatic scroll never switches
    // it to pulling.
    if (m_state == State::Refreshing || !m_scrollView->isDragging())
        return;
    // Pull is measured past the inset top: with inset top 20 and offset -100, pulled is 80.
    const double pulled = -(m_scrollView->contentOffset().y() + m_scrollView->contentInset().top);
    setState(pulled >= kHeight ? State::Pulling : State::Idle);
}

void RefreshHeader::released()
{
    // The scroll view's own bounce-back then settles on the new inset.
    if (m_state == State::Pulling)
        startRefreshing(false);
}

void RefreshHeader::beginRefreshing()
{
    startRefreshing(true);
}

void RefreshHeader::startRefreshing(bool reveal)
{
    // Starting twice is ignored, so the inset grows by kHeight only once per refresh.
    if (m_state == State::Refreshing || !m_scrollView)
        return;
    setState(State::Refreshing);
    // Room for the header above the content while the refresh runs.
    EdgeInsets inset = m_scrollView->contentInset();
    // endRefreshing takes the same kHeight off again, and its state check pairs each removal with
    // exactly one addition.
    inset.top += kHeight;
    m_scrollView->setContentInset(inset);
    // Programmatic starts scroll the header into view with an animation, unless the user is
    // dragging.
    if (reveal && !m_scrollView->isDragging()) {
        const QPointF offset = m_scrollView->contentOffset();
        m_scrollView->setContentOffset({offset.x(), -inset.top}, true);
    }
    // A copy is called, so the callable stays intact even if the stored action is replaced during
    // the call.
    auto action = m_action;
    if (action)
        action();
}

void RefreshHeader::endRefreshing()
{
    if (m_state != State::Refreshing)
        return;
    // The state returns to idle even if the scroll view is gone, which stops the spinner.
    setState(State::Idle);
    if (!m_scrollView)
        return;
    EdgeInsets inset = m_scrollView->contentInset();
    inset.top -= kHeight;
    m_scrollView->setContentInset(inset);
    const QPointF offset = m_scrollView->contentOffset();
    // It scrolls back only if the content still sits above the new inset top and no finger is
    // holding it.
    if (!m_scrollView->isDragging() && offset.y() < -inset.top)
        m_scrollView->setContentOffset({offset.x(), -inset.top}, true);
}

void RefreshHeader::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    if (state == State::Refreshing && !m_spin) {
        QPointer<RefreshHeader> self(this);
        // A repeating timer twelve times a second advances the spinner. The guarded pointer stops
        // it from touching a destroyed header.
        m_spin = Timer::schedule(
            1.0 / 12, true,
            [this, self] {
                if (self) {
                    m_spinStep = (m_spinStep + 1) % 12;
                    update();
                }
            },
            this);
    } else if (state != State::Refreshing && m_spin) {
        m_spin->invalidate();
        m_spin->deleteLater();
    }
    update();
}

void RefreshHeader::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0x66, 0x66, 0x66);
    const QFont font = Font::system(13);
    const double textWidth = Font::textWidth(text(), font);
    const double iconSize = 20;
    const double gap = 10;
    // The icon, gap and text are centred together as one group across the width.
    const double left = (width() - iconSize - gap - textWidth) / 2;
    const QPointF c(left + iconSize / 2, height() / 2.0);
    if (m_state == State::Refreshing) {
        // Twelve spokes, the brightest one turning.
        for (int i = 0; i < 12; ++i) {
            QColor spoke = ink;
            // A spoke's alpha rises with its distance after m_spinStep: the spoke at m_spinStep
            // gets 0.25, and the one just before it gets 1.0.
            spoke.setAlphaF(0.25 + 0.75 * (((i - m_spinStep + 12) % 12) / 11.0));
            p.save();
            p.translate(c);
            p.rotate(i * 30);
            p.setPen(QPen(spoke, 2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(0, -5), QPointF(0, -9));
            p.restore();
        }
    } else {
        // An arrow pointing the way to pull, turned when letting go refreshes.
        p.save();
        p.translate(c);
        if (m_state == State::Pulling)
            p.rotate(180);
        p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(0, -8), QPointF(0, 8));
        p.drawLine(QPointF(-5, 3), QPointF(0, 8));
        p.drawLine(QPointF(5, 3), QPointF(0, 8));
        p.restore();
    }
    p.setPen(ink);
    p.setFont(font);
    // Two extra points of width stop the measured text from being cut off.
    p.drawText(QRectF(left + iconSize + gap, 0, textWidth + 2, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

}  // namespace kit
