/*
 * Shows a short message in a rounded dark box centred over a host widget, then fades it out.
 * show() first removes any toast that is a direct child of the host, then builds a new one; the
 * constructor sizes it at once through place(), and a timer later calls dismiss(). place() wraps
 * the text into the lines that fit the host's height and keeps them in m_shown, which paintEvent
 * draws under the icon. dismiss() fades alpha to zero and then removes the view; m_leaving lets it
 * run only once.
 */
#include "kit/Toast.h"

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
constexpr double kPadding = 16;
constexpr double kIconSize = 30;
constexpr double kIconGap = 10;
constexpr double kFadeSeconds = 0.25;

QFont toastFont()
{
    return Font::system(Device::isPad() ? 17 : 15);
}

// The width is capped by device (360 on a pad, 240 otherwise) and by the host width less 40 points
// a side, and is never below 60. Example: a phone host 200 wide gives min(240, 200 - 80) = 120.
double maxTextWidth(double hostWidth)
{
    const double limit = Device::isPad() ? 360 : 240;
    return qMax(60.0, qMin(limit, hostWidth - 2 * (kPadding + 24)));
}
}  // namespace

Toast::Toast(QWidget *host, const QString &text, Look look) : View(host), m_text(text), m_look(look)
{
    setBackgroundColor(QColor(0, 0, 0, 191));
    setCornerRadius(10);
    setUserInteractionEnabled(false);
    place();
}

Toast *Toast::show(QWidget *host, const QString &text, Look look, double seconds)
{
    if (!host)
        return nullptr;
    // Old toasts are marked as leaving before removal, so a dismiss() that reaches them before
    // deletion returns at once.
    for (Toast *old : host->findChildren<Toast *>(Qt::FindDirectChildrenOnly)) {
        old->m_leaving = true;
        old->removeFromSuperview();
    }
    auto *toast = new Toast(host, text, look);
    toast->raise();
    toast->m_timer = Timer::schedule(seconds, false, [toast] { toast->dismiss(); }, toast);
    return toast;
}

void Toast::place()
{
    const QSizeF host = parentWidget()->size();
    const QFont font = toastFont();
    const double maxWidth = maxTextWidth(host.width());
    // The natural width is rounded up plus one point, then capped, so a short message gets a
    // narrow box.
    const double textWidth = qMin(maxWidth, std::ceil(LabelLayout::naturalWidth(m_text, font)) + 1);
    // A toast never grows past its host: a long message keeps the lines
    // that fit and ends in "…", and only those are laid out.
    const double lineHeight = QFontMetricsF(font).height();
    // The line budget is the height left after the padding, icon and gap, in whole lines, at least
    // one. Example: host 300 high, line height 18: room = 300 - 32 - 30 - 10 = 228, so 12 lines.
    const double room = host.height() - 2 * kPadding - kIconSize - kIconGap;
    const LabelLayout::Result laid
        = LabelLayout::wrap(m_text, font, textWidth, qMax(1, int(std::floor(room / lineHeight))));
    m_shown = LabelLayout::shownText(m_text, font, textWidth, laid);
    // Empty text adds no text area and no gap, leaving only icon and padding; the width is still
    // at least 30 + 32 + 40 = 102.
    const double textHeight = m_text.isEmpty() ? 0 : std::ceil(laid.lines.size() * lineHeight);
    const double width = qMax(kIconSize + 2 * kPadding + 40, textWidth + 2 * kPadding);
    const double height = 2 * kPadding + kIconSize + (textHeight > 0 ? kIconGap + textHeight : 0);
    setFrame(QRectF(std::round((host.width() - width) / 2), std::round((host.height() - height) / 2), width,
                    height));
}

void Toast::dismiss()
{
    if (m_leaving)
        return;
    m_leaving = true;
    // The timer is stopped so a manual dismiss is not followed by a timed one.
    if (m_timer)
        m_timer->invalidate();
    Animation::run(
        kFadeSeconds, [this](double t) { setAlpha(1.0 - t); }, [this](bool) { removeFromSuperview(); },
        Curve::EaseIn, this);
}

void Toast::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintLayer(painter);
    const QRectF icon((width() - kIconSize) / 2, kPadding, kIconSize, kIconSize);
    OverlayPainter::drawIcon(painter,
                             m_look == Look::Success ? OverlayPainter::Icon::Check : OverlayPainter::Icon::Warning,
                             icon, Qt::white);
    const QRectF text(kPadding, icon.bottom() + kIconGap, width() - 2 * kPadding,
                      height() - icon.bottom() - kIconGap - kPadding + 2);
    OverlayPainter::drawText(painter, text, m_shown, toastFont(), Qt::white, Qt::AlignHCenter | Qt::AlignTop);
}

}  // namespace kit
