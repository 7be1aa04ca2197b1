#include "rune/TLFuwenCell.h"

#include "common/TLScreenSize.h"
#include "kit/Button.h"
#include "kit/Font.h"
#include "kit/ImageView.h"
#include "kit/Label.h"
#include "kit/Resources.h"

TLFuwenCell::TLFuwenCell(QWidget *parent) : kit::TableViewCell(QStringLiteral("TLFuwenCell"), parent)
{
    iconWidthConstraint = TLScreenSize::byIdiom(40, 30);
    addBtnConstraint = TLScreenSize::byIdiom(30, 20);

    iconImage = new kit::ImageView(contentView());
    detailLabel = new kit::Label(contentView());
    detailLabel->setNumberOfLines(0);
    detailLabel->setFont(kit::Font::system(detailFontSize()));

    subBtn = new kit::Button(contentView());
    subBtn->setTag(kSubTag);
    subBtn->setBackgroundImage(kit::Resources::image(QStringLiteral("subBtn")));
    addBtn = new kit::Button(contentView());
    addBtn->setTag(kAddTag);
    addBtn->setBackgroundImage(kit::Resources::image(QStringLiteral("addBtn")));
    countLable = new kit::Label(QStringLiteral("0"), QRectF(), contentView());
    countLable->setTextAlignment(kit::TextAlignment::Center);
    countLable->setFont(kit::Font::system(TLScreenSize::byIdiom(20, 17)));

    connect(subBtn, &kit::Button::tapped, this, [this] { suborAddbtnClick(subBtn); });
    connect(addBtn, &kit::Button::tapped, this, [this] { suborAddbtnClick(addBtn); });
}

double TLFuwenCell::textMargin()
{
    return TLScreenSize::byIdiom(177, 137);
}

double TLFuwenCell::detailFontSize()
{
    return TLScreenSize::pick(24, 22, 14, 15, 16, 14);
}

void TLFuwenCell::suborAddbtnClick(kit::Button *button)
{
    if (m_delegate)
        m_delegate->fuwenCell(this, button);
}

void TLFuwenCell::layoutSubviews()
{
    kit::TableViewCell::layoutSubviews();
    const double w = contentView()->frame().width();
    const double h = contentView()->frame().height();
    const double icon = iconWidthConstraint;
    iconImage->setFrame({8, (h - icon) / 2, icon, icon});
    detailLabel->setFrame({16 + icon, 4, w - textMargin(), h - 8});
    const double b = addBtnConstraint;
    const double countWidth = TLScreenSize::byIdiom(36, 26);
    addBtn->setFrame({w - 8 - b, (h - b) / 2, b, b});
    countLable->setFrame({w - 8 - b - countWidth, (h - b) / 2, countWidth, b});
    subBtn->setFrame({w - 8 - 2 * b - countWidth, (h - b) / 2, b, b});
}
