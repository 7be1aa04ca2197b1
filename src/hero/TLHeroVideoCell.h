#pragma once

#include "kit/TableViewCell.h"

struct TLHero;

namespace kit {
class WebView;
struct Notification;
}  // namespace kit

// The hero's video, played in a web view that does not scroll. While the
// cell lives, a video player's window showing turns the device to landscape
// and any window hiding turns it back upright.
class TLHeroVideoCell : public kit::TableViewCell {
    Q_OBJECT
public:
    TLHeroVideoCell(const QString &reuseIdentifier, const TLHero &hero, QWidget *parent = nullptr);
    ~TLHeroVideoCell() override;

    kit::WebView *webView = nullptr;

    // The row: the video at 16:9 with 8 points around it.
    static double rowHeight();

    void windowDidBecomeVisible(const kit::Notification &note);
    void windowDidBecomeHidden(const kit::Notification &note);
};
