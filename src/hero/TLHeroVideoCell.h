#pragma once

#include "kit/TableViewCell.h"

struct TLHero;

namespace kit {
class WebView;
}

// The hero's video, played in a web view that does not scroll.
class TLHeroVideoCell : public kit::TableViewCell {
    Q_OBJECT
public:
    TLHeroVideoCell(const QString &reuseIdentifier, const TLHero &hero, QWidget *parent = nullptr);

    kit::WebView *webView = nullptr;

    // The row: the video at 16:9 with 8 points around it.
    static double rowHeight();
};
