/*
 * A level header: a grey bar with an indented title, an arrow image near the right, a button over
 * the whole bar and a one-point white line along the bottom. A tap anywhere goes to btnClick and
 * then to the delegate. setOpen only swaps the arrow image and stores the flag.
 */
#include "rune/TLFuwenTableHeadView.h"

#include "common/TLColorFromHex.h"
#include "core/Font.h"
#include "core/Resources.h"
#include "kit/Button.h"
#include "kit/ImageView.h"
#include "kit/Label.h"
#include "rune/TLFuwenCell.h"

TLFuwenTableHeadView::TLFuwenTableHeadView(const QRectF &frame, const QString &name, QWidget *parent)
    : kit::View(frame, parent)
{
    setBackgroundColor(TLColorFromHex(QStringLiteral("#DDDDDD")));
    // The leading spaces indent the title, because its frame is the whole bar.
    titleLabel = new kit::Label(QStringLiteral("   %1").arg(name), QRectF(), this);
    titleLabel->setFont(kit::Font::system(TLFuwenMetrics::current().levelFont));
    imageView = new kit::ImageView(this);
    // setOpen sets imageView's image, so it must come after imageView is created. The arrow starts
    // closed.
    setOpen(false);
    headBtn = new kit::Button(this);
    connect(headBtn, &kit::Button::tapped, this, [this] { btnClick(headBtn); });
    line = new kit::ImageView(this);
    line->setBackgroundColor(Qt::white);
    // Laid out once here so the subviews have frames from the start.
    layoutSubviews();
}

void TLFuwenTableHeadView::setOpen(bool open)
{
    m_open = open;
    imageView->setImage(kit::Resources::image(open ? QStringLiteral("headOpenImage") : QStringLiteral("headCloseImage")));
}

void TLFuwenTableHeadView::btnClick(kit::Button *button)
{
    if (m_delegate)
        m_delegate->headView(this, button);
}

void TLFuwenTableHeadView::layoutSubviews()
{
    const QRectF b = bounds();
    titleLabel->setFrame(b);
    // The arrow is a 20×20 image, centred vertically, with its right edge 18 points in from the
    // bar's right.
    imageView->setFrame({b.width() - 38, b.height() / 2 - 10, 20, 20});
    // The button spans the bar, so a tap anywhere on it reaches btnClick.
    headBtn->setFrame(b);
    line->setFrame({0, b.height() - 1, b.width(), 1});
}
