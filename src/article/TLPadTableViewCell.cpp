#include "article/TLPadTableViewCell.h"

    #include "article/TLArticleCellLook.h"
    #include "kit/ImageView.h"
    #include "kit/Label.h"

    using namespace TLArticleCellLook;

    TLPadTableViewCell::TLPadTableViewCell(QWidget *parent) : kit::TableViewCell(kReuseIdentifier, parent)
    {
        thumbImage = makeThumb(contentView());
        longTitle = makeLabel(contentView(), 2, Qt::white);
        updateTime = makeLabel(contentView(), 1, Qt::white);
        line = new kit::ImageView(contentView());
        videoIcon = makeVideoIcon(contentView());
        // The badge starts hidden, so a flag already on when built shows it.
        if (m_ifShowVideoIcon)
            videoIcon->setHidden(false);
    }

double TLPadTableViewCell::titleFontSize()
{
    return TLArticleCellLook::isLargePad() ? 30 : 24;
}

double TLPadTableViewCell::dateFontSize()
{
    return TLArticleCellLook::isLargePad() ? 25 : 20;
}

    void TLPadTableViewCell::setIfShowVideoIcon(bool show)
    {
        m_ifShowVideoIcon = show;
        videoIcon->setHidden(!show);
    }

    void TLPadTableViewCell::layoutSubviews()
    {
        kit::TableViewCell::layoutSubviews();
        longTitle->setFont(cellFont(titleFontSize()));
        updateTime->setFont(cellFont(dateFontSize()));
        longTitle->setTextColor(color("#FFFFFF"));
        updateTime->setTextColor(color("#91A1AE"));
        line->setBackgroundColor(color("#100E1A"));

        const QRectF b = contentView()->bounds();
        const double inset = 12;
        const PictureRow row = pictureRow(b.adjusted(inset, inset, -inset, -inset - 1), titleFontSize(), dateFontSize());
        thumbImage->setFrame(row.thumb);
        longTitle->setFrame(row.title);
        updateTime->setFrame(row.date);
        videoIcon->setFrame(videoIconRect(row.thumb));
        line->setFrame(QRectF(0, b.height() - 1, b.width(), 1));
    }
