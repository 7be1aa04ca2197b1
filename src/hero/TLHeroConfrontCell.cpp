/*
 * A partner or counter row: a picture on the left and three buttons tagged 30000 to 30002. Each
 * tap passes the cell and the button's tag to the delegate. prepareForReuse clears the buttons'
 * icons, and layoutSubviews places three equal squares across the right part of the row.
 */
#include "hero/TLHeroConfrontCell.h"

#include "kit/Button.h"
#include "kit/ImageView.h"

TLHeroConfrontCell::TLHeroConfrontCell(QWidget *parent)
    : kit::TableViewCell(QStringLiteral("TLHeroConfrontCell"), parent)
{
    headImage = new kit::ImageView(contentView());
    headImage->setContentMode(kit::ContentMode::AspectFit);
    // Pointers to the three members let one loop create and store heroBtn1 to heroBtn3 in slot
    // order.
    kit::Button **all[] = {&heroBtn1, &heroBtn2, &heroBtn3};
    for (int i = 0; i < 3; ++i) {
        auto *button = new kit::Button(contentView());
        // The tag gives the button's slot, so the delegate can tell which of the three was tapped.
        button->setTag(kHeroTagBase + i);
        // With this as the connection context, the connection ends when the cell is destroyed.
        connect(button, &kit::Button::tapped, this, [this, button] { heroBtnClick(button); });
        *all[i] = button;
    }
}

void TLHeroConfrontCell::heroBtnClick(kit::Button *button)
{
    // With no delegate set, taps are ignored.
    if (m_delegate)
        m_delegate->clickHeroCell(this, button->tag());
}

void TLHeroConfrontCell::prepareForReuse()
{
    // Only the icons are cleared, so a reused row does not show the previous row's heroes; tags
    // and connections stay.
    for (kit::Button *button : buttons())
        button->setBackgroundImage({});
}

void TLHeroConfrontCell::layoutSubviews()
{
    kit::TableViewCell::layoutSubviews();
    const double w = contentView()->frame().width();
    const double h = contentView()->frame().height();
    headImage->setFrame({8, h * 0.1, w * 0.3, h * 0.8});
    const double size = h * 0.75;
    // For w 300 and h 60: size 45, gap (195 - 135) / 3 = 20, and the buttons start at x 105, 170
    // and 235.
    const double gap = (w * 0.65 - 3 * size) / 3;
    for (int i = 0; i < 3; ++i)
        buttons()[i]->setFrame({w * 0.35 + i * (size + gap), (h - size) / 2, size, size});
}
