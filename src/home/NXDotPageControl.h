#pragma once

#include "kit/PageControl.h"

// The carousel's page dots: round discs sized by screen.
class NXDotPageControl : public kit::PageControl {
    Q_OBJECT
public:
    explicit NXDotPageControl(QWidget *parent = nullptr);

    void updateDots();

private:
    struct Metrics {
        double dotDiameter;
    };
    static const Metrics &metrics();
    // Taken once, when the control is made.
    const Metrics m_metrics = metrics();
};
