/*
 * Shows one hero as a grid tile: a full-tile icon, a type badge in the top-right corner and a
 * translucent black name band along the bottom. fill sets the text and starts both image loads,
 * clearing each image first so a reused tile shows no stale picture. layoutSubviews then places
 * the three views from the content size.
 */
#include "hero/TLHeroListCell.h"

#include "common/TLScreenSize.h"
#include "core/Font.h"
#include "gamedb/TLHero.h"
#include "gamedb/TLPictureAddress.h"
#include "kit/ImageView.h"
#include "kit/Label.h"
#include "services/WebImage.h"

TLHeroListCell::TLHeroListCell(QWidget *parent) : kit::CollectionViewCell(QStringLiteral("TLHeroListCell"), parent)
{
    heroIcon = new kit::ImageView(contentView());
    heroIcon->setContentMode(kit::ContentMode::AspectFill);
    heroIcon->setClipsToBounds(true);
    heroType = new kit::ImageView(contentView());
    heroType->setContentMode(kit::ContentMode::AspectFit);
    heroName = new kit::Label(contentView());
    heroName->setBackgroundColor(Qt::black);
    heroName->setAlpha(0.8);
    heroName->setTextColor(Qt::white);
    heroName->setTextAlignment(kit::TextAlignment::Center);
    heroName->setFont(kit::Font::system(TLScreenSize::byIdiom(25, 17)));
}

void TLHeroListCell::fill(const TLHero &hero, const QString &badgePath)
{
    heroName->setText(hero.name);
    heroIcon->setImage({});
    setImageWithURL(heroIcon, TLPictureAddress::forPath(hero.icon_big_ossdata));
    heroType->setImage({});
    if (!badgePath.isEmpty())
        setImageWithURL(heroType, TLPictureAddress::forPath(badgePath));
}

void TLHeroListCell::layoutSubviews()
{
    kit::CollectionViewCell::layoutSubviews();
    const double w = contentView()->frame().width();
    const double h = contentView()->frame().height();
    // The name band is the font height plus 12, capped at a quarter of the tile. A 200-high tile
    // with a 17-pixel font gives min(50, 29) = 29.
    const double nameHeight = qMin(h * 0.25, heroName->font().pixelSize() + 12.0);
    heroIcon->setFrame({0, 0, w, h});
    heroName->setFrame({0, h - nameHeight, w, nameHeight});
    // The badge is a square 28 percent of the tile width, ending 4 percent short of the right
    // edge.
    heroType->setFrame({w * 0.68, 4, w * 0.28, w * 0.28});
}
