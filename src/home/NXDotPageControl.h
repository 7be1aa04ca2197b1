#pragma once

#include "kit/PageControl.h"

// The carousel's page dots: round discs sized by screen.
class NXDotPageControl : public kit::PageControl {
    Q_OBJECT
public:
    explicit NXDotPageControl(QWidget *parent = nullptr);

    // 12 on 375 x 667, 13 on 414 x 736, 10 everywhere else (tablets too).
    static double dotDiameterForScreen();
    void updateDots();
};
