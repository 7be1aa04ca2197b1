/*
 * Shows a dark, rounded, centred box over a host widget, holding a spinner, check or error mark
 * and optional text. show removes any HUD already on that host before adding a new one. place
 * sizes the box from the wrapped text, and paintEvent redraws the mark and text inside it. dismiss
 * fades the box and removes it. m_leaving makes the spinner stop and turns later dismiss or
 * dismissAfter calls into no-ops.
 */
#include "kit/ProgressHud.h"

#include "core/Device.h"
#include "core/Font.h"
#include "core/Timer.h"
#include "kit/Animation.h"
#include "kit/OverlayPainter.h"

#include <QPainter>
#include <cmath>

namespace kit {

namespace {
constexpr double kPadding = 18;
constexpr double kMarkSize = 37;
constexpr double kTextGap = 10;
constexpr double kMinSide = 100;
constexpr double kFadeSeconds = 0.25;

QFont hudFont()
{
    // Pads get a larger bold font, and place and paintEvent both measure with it.
    return Font::boldSystem(Device::isPad() ? 16 : 14);
}
}  // namespace

ProgressHud::ProgressHud(QWidget *host, const QString &text, Mode mode) : View(host), m_text(text), m_mode(mode)
{
    setBackgroundColor(QColor(0, 0, 0, 204));
    setCornerRadius(10);
    setUserInteractionEnabled(false);
    // place reads the parent's size, so the host must be non-null; show checks for that before
    // constructing.
    place();
    updateSpinner();
}

ProgressHud *ProgressHud::show(QWidget *host, const QString &text, Mode mode)
{
    if (!host)
        return nullptr;
    for (ProgressHud *old : host->findChildren<ProgressHud *>(Qt::FindDirectChildrenOnly)) {
        // The replaced HUD is marked as leaving so it ignores any pending dismiss calls.
        old->m_leaving = true;
        old->removeFromSuperview();
    }
    auto *hud = new ProgressHud(host, text, mode);
    // The new HUD is drawn above the host's other children.
    hud->raise();
    return hud;
}

ProgressHud *ProgressHud::showSuccess(QWidget *host, const QString &text, double seconds)
{
    ProgressHud *hud = show(host, text, Mode::Success);
    if (hud)
        hud->dismissAfter(seconds);
    return hud;
}

ProgressHud *ProgressHud::showError(QWidget *host, const QString &text, double seconds)
{
    ProgressHud *hud = show(host, text, Mode::Error);
    if (hud)
        hud->dismissAfter(seconds);
    return hud;
}

void ProgressHud::setText(const QString &text)
{
    m_text = text;
    place();
    update();
}

void ProgressHud::setMode(Mode mode)
{
    m_mode = mode;
    updateSpinner();
    update();
}

void ProgressHud::updateSpinner()
{
    // The spinner only ticks while it is what the HUD shows.
    m_spinner.setRunning(m_mode == Mode::Spinner && !m_leaving);
}

void ProgressHud::place()
{
    const QSizeF host = parentWidget()->size();
    const QFont font = hudFont();
    // Text width is capped by the host. On a 375-wide phone host it is min(220, 295) = 220; on a
    // 100-wide host, min(220, 20) = 20, raised to the floor of 60.
    const double maxText = qMax(60.0, qMin(Device::isPad() ? 320.0 : 220.0, host.width() - 80));
    const double textWidth = m_text.isEmpty() ? 0 : qMin(maxText, std::ceil(Font::textWidth(m_text, font)) + 1);
    const double textHeight = Font::textHeight(m_text, font, textWidth);
    const double width = qMax(kMinSide, textWidth + 2 * kPadding);
    // The box is never smaller than 100 by 100. Without text it is max(100, 36 + 37) = 100 high.
    const double height = qMax(kMinSide, 2 * kPadding + kMarkSize + (textHeight > 0 ? kTextGap + textHeight : 0));
    setFrame(QRectF(std::round((host.width() - width) / 2), std::round((host.height() - height) / 2), width,
                    height));
}

void ProgressHud::dismiss()
{
    if (m_leaving)
        return;
    m_leaving = true;
    // A pending delayed dismiss is cancelled so it cannot start a second fade.
    if (m_delay)
        m_delay->invalidate();
    updateSpinner();
    // The fade runs alpha from 1 to 0 and removes the HUD when the animation finishes.
    Animation::run(
        kFadeSeconds, [this](double t) { setAlpha(1.0 - t); }, [this](bool) { removeFromSuperview(); },
        Curve::EaseIn, this);
}

void ProgressHud::dismissAfter(double seconds)
{
    if (m_leaving)
        return;
    if (m_delay)
        m_delay->invalidate();
    // The timer is parented to the HUD, so it goes away if the HUD is destroyed first.
    m_delay = Timer::schedule(seconds, false, [this] { dismiss(); }, this);
}

void ProgressHud::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintLayer(painter);
    // The text is wrapped again at the current frame width, which matches what place chose when
    // the text was set.
    const double textHeight = m_text.isEmpty() ? 0 : Font::textHeight(m_text, hudFont(), width() - 2 * kPadding);
    const double content = kMarkSize + (textHeight > 0 ? kTextGap + textHeight : 0);
    // The mark and text are centred together as one block inside the box.
    const double top = std::round((height() - content) / 2);
    const QRectF mark((width() - kMarkSize) / 2, top, kMarkSize, kMarkSize);
    switch (m_mode) {
    case Mode::Spinner:
        OverlayPainter::drawSpinner(painter, mark, m_spinner.step(), Qt::white);
        break;
    case Mode::Success:
        OverlayPainter::drawIcon(painter, OverlayPainter::Icon::Check, mark, Qt::white);
        break;
    case Mode::Error:
        OverlayPainter::drawIcon(painter, OverlayPainter::Icon::Error, mark, Qt::white);
        break;
    }
    if (textHeight > 0) {
        // Two extra points of height keep the last line from being clipped by rounding.
        const QRectF text(kPadding, mark.bottom() + kTextGap, width() - 2 * kPadding, textHeight + 2);
        OverlayPainter::drawText(painter, text, m_text, hudFont(), Qt::white, Qt::AlignHCenter | Qt::AlignTop);
    }
}

}  // namespace kit
