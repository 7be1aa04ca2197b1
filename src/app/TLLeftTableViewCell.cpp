/*
 * A side-menu row builds its four subviews once, in the constructor. It places them from the
 * cell's own height in layoutSubviews, so the same cell fits any row height.
 */
#include "app/TLLeftTableViewCell.h"

#include "common/Palette.h"
#include "core/Resources.h"
#include "kit/ImageView.h"
#include "kit/Label.h"
#include "kit/View.h"

TLLeftTableViewCell::TLLeftTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : kit::TableViewCell(reuseIdentifier, parent)
{
    imageIcon = new kit::ImageView(contentView());
    imageIcon->setContentMode(kit::ContentMode::AspectFit);
    itemDesc = new kit::Label(contentView());
    itemDesc->setTextColor(Qt::white);
    accessView = new kit::ImageView(contentView());
    accessView->setContentMode(kit::ContentMode::AspectFit);
    m_line = new kit::View(contentView());
    m_line->setBackgroundColor(Palette::withAlpha(Palette::white(), 0.2));
    for (QWidget *w : {static_cast<QWidget *>(imageIcon), static_cast<QWidget *>(itemDesc),
                       static_cast<QWidget *>(accessView), static_cast<QWidget *>(m_line)})
        w->show();
}

void TLLeftTableViewCell::setImage(const QPixmap &image, const QString &title)
{
    imageIcon->setImage(image);
    itemDesc->setText(title);
}

void TLLeftTableViewCell::layoutSubviews()
{
    kit::TableViewCell::layoutSubviews();
    const double w = frame().width();
    const double h = frame().height();
    // With h 60 and w 320: icon (15,15,30,30), title from x 60 and 192 wide, arrow (300,20,20,20),
    // line (10,59,300,1).
    imageIcon->setFrame(QRectF(h / 4, h / 4, h / 2, h / 2));
    itemDesc->setFrame(QRectF(h, 0, 0.6 * w, h));
    // The title colour and the arrow image are set again on every layout, so the constructor's
    // pure white lasts only until the first layout.
    itemDesc->setTextColor(Palette::withAlpha(Palette::white(), 0.8));
    accessView->setImage(kit::Resources::image(QStringLiteral("qianjin")));
    accessView->setFrame(QRectF(w - h / 2, h / 3, h / 3, h / 3));
    m_line->setFrame(QRectF(10, h - 1, w - 20, 1));
}
