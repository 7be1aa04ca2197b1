#pragma once

#include "kit/View.h"

// A banner view of the ad network; it shows nothing of its own until an ad
// comes. Until then it lets taps through to what lies under it (the home
// grid's last row on a short phone), so an unfilled banner is no dead band.
class AdBanner : public kit::View {
    Q_OBJECT
public:
    explicit AdBanner(QWidget *parent = nullptr) : kit::View(parent)
    {
        setUserInteractionEnabled(false);
        connect(this, &AdBanner::shown, this, [this] { setUserInteractionEnabled(true); });
        connect(this, &AdBanner::failedToShow, this, [this] { setUserInteractionEnabled(false); });
    }
    virtual void start() = 0;

signals:
    void willShow();
    void failedToShow(int code);
    void shown();
    void clicked();
    void landingPageClosed();
};
