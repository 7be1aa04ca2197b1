#include "article/TLNormalTableViewCell.h"

    #include "article/TLArticleCellLook.h"
    #include "kit/ImageView.h"
    #include "kit/Label.h"

    using namespace TLArticleCellLook;

    TLNormalTableViewCell::TLNormalTableViewCell(QWidget *parent) : kit::TableViewCell(kReuseIdentifier, parent)
    {
        containterBackground = new kit::View(contentView());
        thumbImage = makeThumb(containterBackground);
        longTitle = makeLabel(containterBackground, 2, color("#333333"));
        updateTime = makeLabel(containterBackground, 1, color("#888888"));
        line = makeLine(containterBackground);
    }

double TLNormalTableViewCell::titleFontSize()
{
    return TLArticleCellLook::listFontSize();
}

double TLNormalTableViewCell::dateFontSize()
{
    return TLArticleCellLook::listFontSize();
}

    void TLNormalTableViewCell::layoutSubviews()
    {
        kit::TableViewCell::layoutSubviews();
        longTitle->setFont(cellFont(titleFontSize()));
        updateTime->setFont(cellFont(dateFontSize()));
        line->setBackgroundColor(color("#100E1A"));

        const QRectF b = contentView()->bounds();
        containterBackground->setFrame(b);
        const double inset = 8;
        const PictureRow row = pictureRow(b.adjusted(inset, inset, -inset, -inset - 1), titleFontSize(), dateFontSize());
        thumbImage->setFrame(row.thumb);
        longTitle->setFrame(row.title);
        updateTime->setFrame(row.date);
        line->setFrame(QRectF(0, b.height() - 1, b.width(), 1));
        containterBackground->layoutSubviews();
    }
