/*
 * A tile whose only content is one image, scaled to fit whole inside the tile and stretched to the
 * content view's bounds on every layout pass.
 */
#include "article/heChengCollectionViewCell.h"

#include "kit/ImageView.h"

heChengCollectionViewCell::heChengCollectionViewCell(QWidget *parent)
    : kit::CollectionViewCell(QStringLiteral("heChengCollectionViewCell"), parent)
{
    ColItemImg = new kit::ImageView(contentView());
    ColItemImg->setContentMode(kit::ContentMode::AspectFit);
}

void heChengCollectionViewCell::layoutSubviews()
{
    kit::CollectionViewCell::layoutSubviews();
    ColItemImg->setFrame(contentView()->bounds());
}
