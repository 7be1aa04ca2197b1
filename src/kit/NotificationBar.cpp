/*
 * Shows a short coloured message bar over a host widget. show removes any bar already on the host,
 * builds a new one sized to its text, slides it out and schedules dismiss. Sliding is an eased
 * animation of m_shown from 0 to 1, and paintEvent shifts the drawing by that fraction so the bar
 * emerges from the widget's top edge. dismiss slides it back and then removes the widget, and
 * m_leaving makes dismiss act only once.
 */
#include "kit/NotificationBar.h"

#include "core/Device.h"
#include "core/Font.h"
#include "core/LabelLayout.h"
#include "core/Timer.h"
#include "kit/Animation.h"
#include "kit/OverlayPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace kit {

namespace {
constexpr double kMinHeight = 44;
constexpr double kPaddingX = 12;
constexpr double kPaddingY = 10;
constexpr double kIconSize = 22;
constexpr double kIconGap = 10;
constexpr double kSlideSeconds = 0.25;

QFont barFont()
{
    // Pads get a 16-point font, other devices 14.
    return Font::system(Device::isPad() ? 16 : 14);
}
}  // namespace

QColor NotificationBar::colorOf(Style style)
{
    switch (style) {
    case Success:
        return QColor(0x2E, 0xAD, 0x5B);
    case Warning:
        return QColor(0xF3, 0x8B, 0x1C);
    case Error:
        return QColor(0xE0, 0x3E, 0x36);
    }
    // Reached only for a value outside the enum, which gets the error colour.
    return QColor(0xE0, 0x3E, 0x36);
}

NotificationBar::NotificationBar(QWidget *host, const QString &text, Style style, double yOffset)
    : View(host), m_text(text), m_style(style)
{
    setUserInteractionEnabled(false);
    const double width = host->width();
    const double textWidth = width - 2 * kPaddingX - kIconSize - kIconGap;
    // A long message keeps the lines its host has room for and ends in "…";
    // only those are laid out.
    const QFont font = barFont();
    const double lineHeight = QFontMetricsF(font).height();
    // room is how many lines fit between yOffset and the host's bottom, at least one: host height
    // 568, yOffset 64, padding 20, line height 17 gives floor(484 / 17) = 28.
    const int room = qMax(1, int(std::floor((host->height() - yOffset - 2 * kPaddingY) / lineHeight)));
    const LabelLayout::Result laid = LabelLayout::wrap(text, font, textWidth, room);
    m_shownText = LabelLayout::shownText(text, font, textWidth, laid);
    // Empty text or no width for text leaves only padding, and the height never drops below 44:
    // two 17-point lines give 34 + 20 = 54.
    const double textHeight = text.isEmpty() || textWidth <= 0 ? 0 : std::ceil(laid.lines.size() * lineHeight);
    m_barHeight = qMax(kMinHeight, textHeight + 2 * kPaddingY);
    // The widget stays put below the navigation bar and clips the bar, which
    // slides inside it, so the bar seems to come out from under the bar above.
    setFrame(QRectF(0, yOffset, width, m_barHeight));
}

NotificationBar *NotificationBar::show(QWidget *host, const QString &text, Style style, double yOffset,
                                       double seconds)
{
    if (!host)
        return nullptr;
    // Old bars are marked leaving before removal so their own dismiss returns at once.
    for (NotificationBar *old : host->findChildren<NotificationBar *>(Qt::FindDirectChildrenOnly)) {
        old->m_leaving = true;
        old->removeFromSuperview();
    }
    auto *bar = new NotificationBar(host, text, style, yOffset);
    bar->raise();
    bar->slideTo(1, kSlideSeconds, {});
    bar->m_timer = Timer::schedule(seconds, false, [bar] { bar->dismiss(); }, bar);
    return bar;
}

void NotificationBar::slideTo(double shown, double seconds, std::function<void()> done)
{
    // Stopping the running slide and starting from the current m_shown lets dismiss reverse a
    // half-done slide-out without a jump.
    if (m_slide)
        m_slide->stop();
    const double from = m_shown;
    m_slide = Animation::run(
        seconds,
        [this, from, shown](double t) {
            m_shown = from + (shown - from) * t;
            update();
        },
        [done](bool finished) {
            // done runs only when the slide finished, so an interrupted slide-out never removes
            // the bar.
            if (finished && done)
                done();
        },
        Curve::EaseOut, this);
}

void NotificationBar::dismiss()
{
    if (m_leaving)
        return;
    m_leaving = true;
    // Stopping the timer keeps it from calling dismiss after an early dismiss.
    if (m_timer)
        m_timer->invalidate();
    slideTo(0, kSlideSeconds, [this] { removeFromSuperview(); });
}

void NotificationBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // At m_shown 0 the bar is drawn a full m_barHeight above the widget and clipped away; at 0.5
    // its lower half shows; at 1 it sits at y 0.
    painter.translate(0, -m_barHeight * (1 - m_shown));
    const QRectF bar(0, 0, width(), m_barHeight);
    painter.fillRect(bar, colorOf(m_style));
    // Warning uses the ringed "!" rather than the triangle; Error and any other value use the
    // cross.
    const OverlayPainter::Icon icon = m_style == Success   ? OverlayPainter::Icon::Check
                                      : m_style == Warning ? OverlayPainter::Icon::Exclamation
                                                           : OverlayPainter::Icon::Error;
    OverlayPainter::drawIcon(painter, icon,
                             QRectF(kPaddingX, (m_barHeight - kIconSize) / 2, kIconSize, kIconSize), Qt::white);
    const double textLeft = kPaddingX + kIconSize + kIconGap;
    // The text fills the bar's height to the right of the icon and is centred vertically.
    OverlayPainter::drawText(painter, QRectF(textLeft, 0, width() - textLeft - kPaddingX, m_barHeight),
                             m_shownText, barFont(), Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace kit
