#include "hero/TLHeroVideoCell.h"

#include "common/TLScreenSize.h"
#include "gamedb/TLHero.h"
#include "kit/WebView.h"

#include <QUrl>

TLHeroVideoCell::TLHeroVideoCell(const QString &reuseIdentifier, const TLHero &hero, QWidget *parent)
    : kit::TableViewCell(reuseIdentifier, parent)
{
    const double W = TLScreenSize::width();
    webView = new kit::WebView(QRectF(8, 8, W - 16, (W - 16) * 0.5625), contentView());
    webView->setScrollEnabled(false);
    webView->setBackgroundColor(Qt::black);
    // The address is the database's, unchanged.
    if (!hero.video_ossdata.isEmpty())
        webView->load(QUrl(hero.video_ossdata));
}

double TLHeroVideoCell::rowHeight()
{
    return (TLScreenSize::width() - 16) * 0.5625 + 16;
}
