/*
 * Lays out an inset picture row: a rounded pad inside the cell's content view, with the thumbnail,
 * a two-line title, a one-line date and a video badge on top of it. All four views are children of
 * the pad, so their frames are in pad coordinates. Fonts are applied again on every layout before
 * the frames are computed.
 */
#include "article/PaddingImageLabelTableCell.h"

#include "article/TLArticleCellLook.h"
#include "common/Palette.h"
#include "kit/ImageView.h"
#include "kit/Label.h"

using namespace TLArticleCellLook;

PaddingImageLabelTableCell::PaddingImageLabelTableCell(QWidget *parent)
    : kit::TableViewCell(kReuseIdentifier, parent)
{
    m_pad = new kit::View(contentView());
    m_pad->setBackgroundColor(Palette::listPad());
    m_pad->setCornerRadius(4);
    // Every subview is parented to the pad rather than to contentView, so moving the pad moves the
    // whole row.
    thumbImage = makeThumb(m_pad);
    longTitle = makeLabel(m_pad, 2, Qt::white);
    updateTime = makeLabel(m_pad, 1, Qt::white);
    videoIcon = makeVideoIcon(m_pad);
}

void PaddingImageLabelTableCell::setIfShowVideoIcon(bool show)
{
    // The flag and the badge's visibility are kept in step here; layout only moves the badge and
    // never shows or hides it.
    m_ifShowVideoIcon = show;
    videoIcon->setHidden(!show);
}

void PaddingImageLabelTableCell::layoutSubviews()
{
    kit::TableViewCell::layoutSubviews();
    const double size = listFontSize();
    applyTitleDateLook(longTitle, updateTime, size, size);

    const QRectF b = contentView()->bounds();
    // The 4-point inset leaves a margin around the pad; a 320x90 content view gives a pad frame of
    // (4,4,312,82).
    m_pad->setFrame(b.adjusted(4, 4, -4, -4));
    // The row area is the pad's own bounds less 6 points on each side, so that pad gives
    // (6,6,300,70) in pad coordinates.
    const PictureRow row = pictureRow(m_pad->bounds().adjusted(6, 6, -6, -6), size, size);
    thumbImage->setFrame(row.thumb);
    longTitle->setFrame(row.title);
    updateTime->setFrame(row.date);
    // The badge is placed from the thumbnail's final frame, so it tracks the thumbnail whatever
    // size pictureRow chooses.
    videoIcon->setFrame(videoIconRect(row.thumb));
}
