#pragma once

#include "kit/View.h"

// A banner view of the ad network; it shows nothing of its own until an ad
// comes.
class AdBanner : public kit::View {
    Q_OBJECT
public:
    using kit::View::View;
    virtual void start() = 0;

signals:
    void willShow();
    void failedToShow(int code);
    void shown();
    void clicked();
    void landingPageClosed();
};
