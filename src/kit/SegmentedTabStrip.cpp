/*
 * Lays out tab titles as segments on a content view that slides sideways inside the strip, with a
 * stripe view under the selected title. relayout() rebuilds segment and label frames, clamps the
 * offset and snaps the stripe; it runs on every setTitles and layoutSubviews. Press, move and
 * release on the strip itself tell a tap from a sideways drag. The stripe, scroll and fade each
 * keep their own animation, and each is stopped before a new one of that kind starts.
 */
#include "kit/SegmentedTabStrip.h"

#include "core/Device.h"
#include "core/Font.h"
#include "kit/Animation.h"
#include "kit/Label.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>

namespace kit {

namespace {
constexpr double kStripeSeconds = 0.15;
constexpr double kScrollSeconds = 0.3;
constexpr double kFadeSeconds = 0.25;
constexpr double kDragThreshold = 5;

double lerp(double a, double b, double t)
{
    return a + (b - a) * t;
}
}  // namespace

double SegmentedTabStrip::titleFontSize()
{
    if (Device::isPad())
        return 22;
    return Device::current().is(414, 736) ? 16 : 15;
}

// The font is fixed here from titleFontSize(). The stripe is a child of the content view, so it
// scrolls along with the titles.
SegmentedTabStrip::SegmentedTabStrip(QWidget *parent)
    : View(parent), m_font(Font::system(titleFontSize())), m_content(new View(this)), m_stripe(new View(m_content))
{
    // Touches land on the strip itself, which tells taps from drags.
    m_content->setUserInteractionEnabled(false);
    m_stripe->setBackgroundColor(m_stripeColor);
    // The stripe stays hidden until titles exist, so its first placement is a snap rather than an
    // animation from an empty frame.
    m_stripe->hide();
}

SegmentedTabStrip::SegmentedTabStrip(const QRectF &frame, QWidget *parent) : SegmentedTabStrip(parent)
{
    setFrame(frame);
}

void SegmentedTabStrip::setTitles(const QStringList &titles)
{
    m_titles = titles;
    qDeleteAll(m_labels);
    m_labels.clear();
    for (const QString &title : titles) {
        auto *label = new Label(m_content);
        label->setFont(m_font);
        label->setText(title);
        label->setTextAlignment(TextAlignment::Center);
        m_labels.append(label);
    }
    // The labels were just created above the stripe, so the stripe is raised to stay drawn over
    // them.
    m_stripe->raise();
    // A selection still in range is kept; otherwise it is clamped to the last title. For example,
    // index 4 with three new titles becomes 2, and no titles gives 0.
    m_selected = titles.isEmpty() ? 0 : qBound(0, m_selected, int(titles.size()) - 1);
    relayout();
}

void SegmentedTabStrip::setTitleColor(const QColor &color)
{
    m_titleColor = color;
    refreshTitleColors();
}

void SegmentedTabStrip::setSelectedTitleColor(const QColor &color)
{
    m_selectedTitleColor = color;
    refreshTitleColors();
}

void SegmentedTabStrip::setStripeColor(const QColor &color)
{
    m_stripeColor = color;
    m_stripe->setBackgroundColor(color);
}

void SegmentedTabStrip::refreshTitleColors()
{
    for (int i = 0; i < m_labels.size(); ++i)
        m_labels[i]->setTextColor(i == m_selected ? m_selectedTitleColor : m_titleColor);
}

void SegmentedTabStrip::layoutSubviews()
{
    relayout();
}

void SegmentedTabStrip::relayout()
{
    const double width = bounds().width();
    const double height = bounds().height();
    const int n = int(m_titles.size());
    QList<double> needs;
    double widest = 0;
    for (const QString &title : m_titles) {
        // Each title needs its text width, rounded up, plus 5 points on each side.
        needs.append(std::ceil(Font::textWidth(title, m_font)) + 2 * kSegmentInset);
        widest = qMax(widest, needs.last());
    }
    m_segments.clear();
    // With a width of 320 and four titles whose widest need is 70, 280 fits, so each segment is 80
    // wide. If the widest need is 90, 360 does not fit, so each segment takes its own need and the
    // row scrolls.
    const bool fits = n > 0 && widest * n <= width;
    double x = 0;
    for (int i = 0; i < n; ++i) {
        const double w = fits ? width / n : needs[i];
        m_segments.append(QRectF(x, 0, w, height));
        x += w;
    }
    m_contentWidth = x;
    for (int i = 0; i < n; ++i)
        m_labels[i]->setFrame(m_segments[i].adjusted(kSegmentInset, 0, -kSegmentInset, 0));
    refreshTitleColors();
    if (m_scrollAnimation)
        m_scrollAnimation->stop();
    // The running scroll animation is stopped first because its target may lie outside the new
    // range. The offset is then clamped to that range.
    applyOffset(qBound(0.0, m_offset, maxOffset()));
    moveStripe(false);
}

double SegmentedTabStrip::maxOffset() const
{
    // This is zero when the titles fit, which switches off dragging and wheel scrolling.
    return qMax(0.0, m_contentWidth - bounds().width());
}

QRectF SegmentedTabStrip::segmentRect(int index) const
{
    return index >= 0 && index < m_segments.size() ? m_segments[index] : QRectF();
}

int SegmentedTabStrip::segmentAt(double contentX) const
{
    for (int i = 0; i < m_segments.size(); ++i) {
        // Segments are half-open, so a shared edge belongs to the right-hand segment, and an x
        // past the last one gives -1.
        if (contentX >= m_segments[i].left() && contentX < m_segments[i].right())
            return i;
    }
    return -1;
}

QRectF SegmentedTabStrip::stripeRect() const
{
    return m_stripe->isHidden() ? QRectF() : m_stripe->frame();
}

QRectF SegmentedTabStrip::stripeTarget(int index) const
{
    const QRectF seg = segmentRect(index);
    const double w = Font::textWidth(m_titles.value(index), m_font);
    // The stripe is as wide as the title text without its insets, centred on the segment and
    // resting on the bottom edge. For a segment spanning 80 to 160 with text 50 wide, it is placed
    // at x 95 with width 50.
    return {seg.center().x() - w / 2, bounds().height() - kStripeHeight, w, kStripeHeight};
}

void SegmentedTabStrip::moveStripe(bool animated)
{
    // Stopping the previous animation means a new move starts from wherever the stripe actually
    // is.
    if (m_stripeAnimation)
        m_stripeAnimation->stop();
    if (m_titles.isEmpty()) {
        m_stripe->hide();
        return;
    }
    const QRectF to = stripeTarget(m_selected);
    if (!animated || m_stripe->isHidden()) {
        m_stripe->setFrame(to);
        m_stripe->show();
        return;
    }
    const QRectF from = m_stripe->frame();
    m_stripeAnimation = Animation::run(
        kStripeSeconds,
        [this, from, to](double t) {
            // Only x and width are interpolated; y and height come from the target, so a change in
            // height applies at once.
            m_stripe->setFrame(QRectF(lerp(from.x(), to.x(), t), to.y(), lerp(from.width(), to.width(), t),
                                      to.height()));
        },
        {}, Curve::EaseInOut, this);
}

void SegmentedTabStrip::applyOffset(double x)
{
    m_offset = x;
    // The content view moves left by the offset and is never narrower than the strip.
    m_content->setFrame(QRectF(-x, 0, qMax(m_contentWidth, bounds().width()), bounds().height()));
}

void SegmentedTabStrip::setContentOffset(double x, bool animated)
{
    if (m_scrollAnimation)
        m_scrollAnimation->stop();
    if (!animated) {
        applyOffset(x);
        return;
    }
    const double from = m_offset;
    m_scrollAnimation = Animation::run(
        kScrollSeconds, [this, from, x](double t) { applyOffset(lerp(from, x, t)); }, {}, Curve::EaseInOut, this);
}

void SegmentedTabStrip::scrollSelectedIntoView(bool animated)
{
    if (m_contentWidth <= bounds().width())
        return;
    // Centre the title where the ends allow it.
    const double target = qBound(0.0, segmentRect(m_selected).center().x() - bounds().width() / 2, maxOffset());
    // No animation is started when the title is already placed.
    if (target != m_offset)
        setContentOffset(target, animated);
}

void SegmentedTabStrip::setSelectedIndex(int index, bool animated)
{
    if (index < 0 || index >= m_titles.size())
        return;
    m_selected = index;
    refreshTitleColors();
    moveStripe(animated);
    scrollSelectedIntoView(animated);
}

void SegmentedTabStrip::setPageControlHidden(bool hidden, bool animated)
{
    if (m_alphaAnimation)
        m_alphaAnimation->stop();
    setHidden(hidden);
    const double target = hidden ? 0.0 : 1.0;
    if (!animated) {
        setAlpha(target);
        return;
    }
    const double from = alpha();
    m_alphaAnimation = Animation::run(
        kFadeSeconds, [this, from, target](double t) { setAlpha(lerp(from, target, t)); }, {}, Curve::EaseInOut,
        this);
}

void SegmentedTabStrip::mousePressEvent(QMouseEvent *event)
{
    // Other buttons are ignored and so pass to the parent.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Catching a moving row stops it, so the drag starts from the current offset.
    if (m_scrollAnimation)
        m_scrollAnimation->stop();
    m_tracking = true;
    m_dragging = false;
    m_pressPos = event->position();
    // Moves are measured from the press point and the offset at the press, not step by step.
    m_pressOffset = m_offset;
    event->accept();
}

void SegmentedTabStrip::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_tracking)
        return;
    const double dx = event->position().x() - m_pressPos.x();
    // Once the finger has moved more than 5 points sideways, the press stays a drag until release.
    if (!m_dragging && std::abs(dx) > kDragThreshold)
        m_dragging = true;
    if (m_dragging && maxOffset() > 0)
        applyOffset(qBound(0.0, m_pressOffset - dx, maxOffset()));
    event->accept();
}

void SegmentedTabStrip::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_tracking || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_tracking = false;
    event->accept();
    // A drag, or a release outside the strip, selects nothing.
    if (m_dragging || !rect().contains(event->position().toPoint()))
        return;
    // Adding the offset turns the view x into a content x.
    const int index = segmentAt(event->position().x() + m_offset);
    if (index < 0 || index == m_selected)
        return;
    setSelectedIndex(index, true);
    // Only taps send valueChanged; programmatic selection stays silent.
    emit valueChanged(index);
}

void SegmentedTabStrip::wheelEvent(QWheelEvent *event)
{
    // The event is ignored when there is nothing to scroll, so the parent can use it.
    if (maxOffset() <= 0) {
        event->ignore();
        return;
    }
    // Pixel deltas are used when the device gives them. Otherwise the angle delta is divided by 4,
    // so a 120-unit wheel notch moves 30 points.
    const QPoint delta = event->pixelDelta().isNull() ? event->angleDelta() / 4 : event->pixelDelta();
    // Horizontal motion is used when present; otherwise vertical motion is used, so a plain wheel
    // also scrolls the row sideways.
    const int d = delta.x() != 0 ? delta.x() : delta.y();
    applyOffset(qBound(0.0, m_offset - d, maxOffset()));
    event->accept();
}

}  // namespace kit
