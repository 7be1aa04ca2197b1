/*
 * Builds a fixed grid from the items given at construction, four to a line, each with an icon
 * button and a name label. Since the items are copied once and the grid is never rebuilt, a cell
 * shows only the items it was made with. A tap passes the cell and the button's tag to the
 * delegate, and rowHeight gives the height that fits the same number of lines.
 */
#include "equipment/TLEquipUpCell.h"

#include "common/TLScreenSize.h"
#include "core/Device.h"
#include "core/Font.h"
#include "equipment/TLEquipListCell.h"
#include "gamedb/TLPictureAddress.h"
#include "kit/Button.h"
#include "kit/Label.h"
#include "services/WebImage.h"

TLEquipUpCell::TLEquipUpCell(const QString &reuseIdentifier, const QList<TLEquipment> &dataArray, QWidget *parent)
    : kit::TableViewCell(reuseIdentifier, parent), m_items(dataArray)
{
    const double W = TLScreenSize::width();
    const bool pad = kit::Device::isPad();
    // Line pitch as a fraction of the width. rowHeight adds the same pitch for each extra line.
    const double step = pad ? 0.23 : 0.25;
    const double buttonTop = pad ? 0.05 : 0.06;
    const double labelTop = pad ? 0.21 : 0.22;
    const double fontSize = TLEquipListCell::metrics().nameFont;
    for (int i = 0; i < m_items.size(); ++i) {
        const int c = i % 4;
        const int r = i / 4;
        const double x = 0.05 * W + c * 0.25 * W;
        // equipBtn is overwritten on every pass, so it ends up holding the last button.
        equipBtn = new kit::Button(QRectF(x, buttonTop * W + r * step * W, 0.15 * W, 0.15 * W), contentView());
        equipBtn->setTag(i + kButtonTagBase);
        setBackgroundImageWithURL(equipBtn, TLPictureAddress::forPath(m_items[i].icon_ossdata));
        // The lambda captures this button, not equipBtn, because equipBtn changes on the next
        // pass.
        kit::Button *button = equipBtn;
        connect(button, &kit::Button::tapped, this, [this, button] { btnClick(button); });

        equipLabel = new kit::Label(m_items[i].name, QRectF(x, labelTop * W + r * step * W, 0.15 * W, 0.05 * W),
                                    contentView());
        equipLabel->setTag(i + kLabelTagBase);
        equipLabel->setTextAlignment(kit::TextAlignment::Center);
        // A name wider than its label is drawn a little smaller so that it shows whole.
        equipLabel->setFont(kit::Font::fittingSystem(m_items[i].name, fontSize, 0.15 * W));
    }
}

void TLEquipUpCell::btnClick(kit::Button *button)
{
    if (m_delegate)
        m_delegate->cell(this, button->tag());
}

double TLEquipUpCell::rowHeight(int items)
{
    const double W = TLScreenSize::width();
    // Lines past the first; zero items still get the height of one line. Five items give one
    // further line: 0.32 * W + 0.25 * W = 0.57 * W on a phone.
    const int further = items > 0 ? (items - 1) / 4 : 0;
    return TLScreenSize::byIdiom(0.30 * W + further * 0.23 * W, 0.32 * W + further * 0.25 * W);
}
