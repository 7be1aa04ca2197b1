/*
 * Lays out the phone's article row without picture: title, date and two-line summary labels and a
 * bottom line, all on a background view that fills the cell. The title uses the shared list font
 * size and the others use the phone sizes. textRow places the rows with 8, 1.4 and 2 where the
 * tablet cell passes 14, 1.5 and 4.
 */
#include "article/TLNoPicTableCell.h"

#include "article/TLArticleCellLook.h"
#include "kit/ImageView.h"
#include "kit/Label.h"

using namespace TLArticleCellLook;

TLNoPicTableCell::TLNoPicTableCell(QWidget *parent) : kit::TableViewCell(kReuseIdentifier, parent)
{
    background = new kit::View(contentView());
    titleLabel = makeLabel(background, 1, Qt::white);
    updateTime = makeLabel(background, 1, Qt::white);
    jianjieLabel = makeLabel(background, 2, Qt::white);
    line = new kit::ImageView(background);
}

double TLNoPicTableCell::titleFontSize()
{
    return listFontSize();
}

double TLNoPicTableCell::dateFontSize()
{
    return noPicPhoneSizes().dateFont;
}

double TLNoPicTableCell::summaryFontSize()
{
    return noPicPhoneSizes().summaryFont;
}

void TLNoPicTableCell::layoutSubviews()
{
    kit::TableViewCell::layoutSubviews();
    applyTextRowLook(titleLabel, updateTime, jianjieLabel, line, titleFontSize(), dateFontSize(), summaryFontSize());

    const QRectF b = contentView()->bounds();
    // The background must fill the bounds, because every label and the line are its children.
    background->setFrame(b);
    const TextRow row = textRow(b, 8, titleFontSize(), dateFontSize(), 1.4, 2);
    titleLabel->setFrame(row.title);
    updateTime->setFrame(row.date);
    jianjieLabel->setFrame(row.summary);
    line->setFrame(bottomLineRect(b));
    // Once more now that the fonts are set.
    kit::TableViewCell::layoutSubviews();
}
