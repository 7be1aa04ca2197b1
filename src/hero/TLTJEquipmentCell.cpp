/*
 * Builds a recommended-equipment row with a title label and four item buttons, each tagged
 * kEquipTagBase plus its index. A tap passes that tag to the delegate. Reuse clears the buttons'
 * images, and layoutSubviews puts the label in the left 30 percent and the four square buttons
 * across the rest.
 */
#include "hero/TLTJEquipmentCell.h"

#include "core/Font.h"
#include "hero/TLHeroDetailMetrics.h"
#include "kit/Button.h"
#include "kit/Label.h"

TLTJEquipmentCell::TLTJEquipmentCell(QWidget *parent)
    : kit::TableViewCell(QStringLiteral("TLTJEquipmentCell"), parent)
{
    headLabel = new kit::Label(contentView());
    headLabel->setFont(kit::Font::system(TLHeroDetailMetrics::current().rowTitleFont));
    kit::Button **all[] = {&zbBtn1, &zbBtn2, &zbBtn3, &zbBtn4};
    for (int i = 0; i < 4; ++i) {
        auto *button = new kit::Button(contentView());
        button->setTag(kEquipTagBase + i);
        connect(button, &kit::Button::tapped, this, [this, button] { btnClick(button); });
        *all[i] = button;
    }
}

void TLTJEquipmentCell::btnClick(kit::Button *button)
{
    if (m_delegate)
        m_delegate->tjEquipmentCell(this, button->tag());
}

void TLTJEquipmentCell::prepareForReuse()
{
    // Clears the icons so that a reused row with fewer items shows no stale ones; the label text
    // is left as it was.
    for (kit::Button *button : buttons())
        button->setBackgroundImage({});
}

void TLTJEquipmentCell::layoutSubviews()
{
    kit::TableViewCell::layoutSubviews();
    const double w = contentView()->frame().width();
    const double h = contentView()->frame().height();
    headLabel->setFrame({0, 0, w * 0.3, h});
    const double size = h * 0.8;
    // With h 50 and w 375, each icon is 40 and each gap is (262.5 - 160) / 4 = 25.6, so the last
    // icon ends one gap short of the right edge; icons too large for the space make the gap
    // negative and overlap.
    const double gap = (w * 0.7 - 4 * size) / 4;
    for (int i = 0; i < 4; ++i)
        buttons()[i]->setFrame({w * 0.3 + i * (size + gap), (h - size) / 2, size, size});
}
