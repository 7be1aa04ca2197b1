/*
 * Builds a banner parented to the host's window, with the title, subtitle and two optional buttons
 * as child texts. The banner moves through the states Ready, Showing, Leaving and Gone. present
 * slides it down by animating setShown and may schedule an automatic dismiss. A tap on the body or
 * on a button calls dismiss, which slides the banner back up from where it is. Every path ends in
 * finish, which hides and detaches the banner and runs the dismissed callback once.
 */
#include "kit/DropDownBanner.h"

#include "core/Device.h"
#include "core/Font.h"
#include "core/Timer.h"
#include "kit/Animation.h"
#include "kit/OverlayText.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace kit {

namespace {
constexpr double kStatusBar = 20;
constexpr double kMargin = 12;
constexpr double kTopGap = 8;
constexpr double kImageSize = 44;
constexpr double kButtonHeight = 30;
constexpr double kButtonGap = 8;
constexpr double kTextGap = 3;
constexpr double kDropSeconds = 0.35;

double buttonWidth()
{
    // Both bannerHeight and layoutSubviews use this width, so the measured height and the laid-out
    // frames agree.
    return Device::isPad() ? 96 : 72;
}
}  // namespace

DropDownBanner::DropDownBanner(QWidget *host, const QString &title, const QString &subtitle, const QPixmap &image,
                               const QString &topButton, const QString &bottomButton,
                               const DropDownBannerColors &colors)
    : View(host ? host->window() : nullptr), m_image(image), m_edge(colors.edge)
{
    setBackgroundColor(colors.background);
    const bool pad = Device::isPad();
    m_title = new OverlayText(title, Font::boldSystem(pad ? 17 : 15), Qt::white, this);
    m_title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_subtitle = new OverlayText(subtitle, Font::system(pad ? 15 : 13), QColor(255, 255, 255, 225), this);
    m_subtitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_topButton = new OverlayText(topButton, Font::boldSystem(14), colors.topButtonTitle, this);
    m_topButton->setAlignment(Qt::AlignCenter);
    m_topButton->setBackgroundColor(colors.topButton);
    m_topButton->setCornerRadius(6);
    connect(m_topButton, &OverlayText::tapped, this, [this] { buttonTapped(m_onTop); });
    m_bottomButton = new OverlayText(bottomButton, Font::system(14), Qt::white, this);
    m_bottomButton->setAlignment(Qt::AlignCenter);
    m_bottomButton->setBorder(1, QColor(255, 255, 255, 200));
    m_bottomButton->setCornerRadius(6);
    m_bottomButton->setHighlightColor(QColor(255, 255, 255, 60));
    connect(m_bottomButton, &OverlayText::tapped, this, [this] { buttonTapped(m_onBottom); });
    m_topButton->setVisible(!topButton.isEmpty());
    m_bottomButton->setVisible(!bottomButton.isEmpty());

    hide();
}

QString DropDownBanner::title() const
{
    return m_title->text();
}

QString DropDownBanner::subtitle() const
{
    return m_subtitle->text();
}

double DropDownBanner::bannerHeight() const
{
    // The width comes from the window the banner hangs in, or from the device screen without one.
    // For a 375-point window with a picture, the text starts at 68 and gets 375 - 68 - 24 - 72 =
    // 211 points, the same width that layoutSubviews gives it.
    const double width = parentWidget() ? parentWidget()->width() : Device::screenWidth();
    const double textLeft = kMargin + (m_image.isNull() ? 0 : kImageSize + kMargin);
    const double textWidth = width - textLeft - 2 * kMargin - buttonWidth();
    const double text = m_title->textHeightFor(textWidth) + kTextGap + m_subtitle->textHeightFor(textWidth);
    const double buttons = 2 * kButtonHeight + kButtonGap;
    // The body is as tall as the tallest of the picture (44), the two stacked buttons (68) and the
    // text. It sits below the status bar and the top gap, with a margin under it.
    return kStatusBar + kTopGap + std::max({kImageSize, buttons, text}) + kMargin;
}

void DropDownBanner::layoutSubviews()
{
    const double w = width();
    const double top = kStatusBar + kTopGap;
    const double textLeft = kMargin + (m_image.isNull() ? 0 : kImageSize + kMargin);
    const double buttonLeft = w - kMargin - buttonWidth();
    const double textWidth = buttonLeft - kMargin - textLeft;
    const double titleHeight = m_title->textHeightFor(textWidth);
    m_title->setFrame(QRectF(textLeft, top, textWidth, titleHeight));
    m_subtitle->setFrame(
        QRectF(textLeft, top + titleHeight + kTextGap, textWidth, m_subtitle->textHeightFor(textWidth)));
    m_topButton->setFrame(QRectF(buttonLeft, top, buttonWidth(), kButtonHeight));
    m_bottomButton->setFrame(QRectF(buttonLeft, top + kButtonHeight + kButtonGap, buttonWidth(), kButtonHeight));
}

void DropDownBanner::setShown(double shown)
{
    const double h = bannerHeight();
    // shown runs from 0 to 1: at 0 the banner is wholly above the top edge, and at 1 it rests at y
    // 0. With h 100 and shown 0.25 the banner sits at y -75.
    setFrame(QRectF(0, -h * (1 - shown), parentWidget()->width(), h));
}

void DropDownBanner::present(bool animated, double autoDismissSeconds)
{
    // Only a fresh banner that has a parent can be shown. A second present, or one made after
    // dismissal, does nothing.
    if (m_state != State::Ready || !parentWidget())
        return;
    m_state = State::Showing;
    setShown(animated ? 0 : 1);
    QWidget::show();
    raise();
    if (animated)
        m_animation = Animation::run(kDropSeconds, [this](double t) { setShown(t); }, {}, Curve::EaseOut, this);
    if (autoDismissSeconds > 0)
        m_timer = Timer::schedule(autoDismissSeconds, false, [this] { dismiss(true); }, this);
}

void DropDownBanner::dismiss(bool animated)
{
    // Leaving and Gone ignore any further dismissal, so a tap that races the timer dismisses the
    // banner only once.
    if (m_state != State::Showing)
        return;
    m_state = State::Leaving;
    // Both are stopped first, so neither keeps moving the frame nor fires a second dismiss once
    // leaving has begun.
    if (m_timer)
        m_timer->invalidate();
    if (m_animation)
        m_animation->stop();
    if (!animated) {
        finish();
        return;
    }
    // Falls back up the way it came, from wherever it is now.
    const double startY = frame().y();
    const double h = frame().height();
    m_animation = Animation::run(
        kDropSeconds, [this, startY, h](double t) { setFrame(QRectF(0, startY + (-h - startY) * t, width(), h)); },
        [this](bool) { finish(); }, Curve::EaseIn, this);
}

void DropDownBanner::finish()
{
    if (m_state == State::Gone)
        return;
    m_state = State::Gone;
    hide();
    // The callback is taken out of the member and run last, after the banner is detached, so
    // whatever it starts finds the banner already gone.
    auto dismissed = std::move(m_onDismissed);
    m_onDismissed = nullptr;
    removeFromSuperview();
    if (dismissed)
        dismissed();
}

void DropDownBanner::buttonTapped(const std::function<void()> &action)
{
    // Taps that arrive while the banner is leaving are dropped, so a button's action runs at most
    // once.
    if (m_state != State::Showing)
        return;
    auto run = action;  // copied: the action may replace the banner's callbacks
    if (run)
        run();
    dismiss(true);
}

void DropDownBanner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintLayer(painter);
    painter.fillRect(QRectF(0, height() - 1, width(), 1), m_edge);
    if (m_image.isNull())
        return;
    // The picture is fitted inside a 44-point box with its aspect kept, centred there and clipped
    // to rounded corners.
    const QRectF box(kMargin, kStatusBar + kTopGap, kImageSize, kImageSize);
    const QSizeF size = m_image.deviceIndependentSize().scaled(box.size(), Qt::KeepAspectRatio);
    const QRectF target(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2, size.width(),
                        size.height());
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    QPainterPath clip;
    clip.addRoundedRect(target, 8, 8);
    painter.setClipPath(clip);
    painter.drawPixmap(target, m_image, QRectF(m_image.rect()));
}

void DropDownBanner::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // Only a left press can become a tap. The event is accepted so the press is handled here.
    m_pressed = event->button() == Qt::LeftButton;
}

void DropDownBanner::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // A tap needs both the recorded press and a release that is still inside the banner.
    const bool tapped = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (tapped)
        dismiss(true);
}

}  // namespace kit
