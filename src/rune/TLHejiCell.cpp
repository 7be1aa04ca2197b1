/*
 * Shows one totals row: a multi-line title label in the kit's badge red over a multi-line value
 * label. Both labels use the rune detail font size, and layoutSubviews sizes each one to its
 * measured text.
 */
#include "rune/TLHejiCell.h"

#include "core/Font.h"
#include "kit/CountBadge.h"
#include "kit/Label.h"
#include "rune/TLFuwenCell.h"

TLHejiCell::TLHejiCell(QWidget *parent) : kit::TableViewCell(QStringLiteral("TLHejiCell"), parent)
{
    typeLabel = new kit::Label(contentView());
    typeLabel->setFont(kit::Font::system(fontSize()));
    // The kit's own red, that of its count badges.
    typeLabel->setTextColor(kit::CountBadge::defaultColor());
    typeLabel->setNumberOfLines(0);
    contentLabel = new kit::Label(contentView());
    contentLabel->setFont(kit::Font::system(fontSize()));
    contentLabel->setNumberOfLines(0);
}

double TLHejiCell::fontSize()
{
    return TLFuwenCell::detailFontSize();
}

void TLHejiCell::layoutSubviews()
{
    kit::TableViewCell::layoutSubviews();
    // Inset 8 on each side. The value starts right under the title, so the row needs title + value
    // + 16, which is what heightForRow returns.
    const double w = contentView()->frame().width() - 16;
    const QFont font = kit::Font::named(QStringLiteral("Heiti SC"), fontSize());
    const double titleHeight = kit::Font::textHeight(typeLabel->text(), font, w);
    const double valueHeight = kit::Font::textHeight(contentLabel->text(), font, w);
    typeLabel->setFrame({8, 8, w, titleHeight});
    contentLabel->setFrame({8, 8 + titleHeight, w, valueHeight});
}
