/*
 * Builds the carousel's page dots, clipped to the control's bounds, with a dot diameter taken from
 * a per-device table that is read once when the control is made.
 */
#include "home/NXDotPageControl.h"

#include "common/TLScreenSize.h"

NXDotPageControl::NXDotPageControl(QWidget *parent) : kit::PageControl(parent)
{
    setClipsToBounds(true);
    // m_metrics is already set here, because its default initialiser runs before the constructor
    // body.
    updateDots();
}

const NXDotPageControl::Metrics &NXDotPageControl::metrics()
{
    // Tablets take the small phones' dots.
    static const TLScreenSize::PerDevice<Metrics> sizes{.pad = {.dotDiameter = 10},
                                                        .phone568 = {.dotDiameter = 10},
                                                        .phone667 = {.dotDiameter = 12},
                                                        .phone736 = {.dotDiameter = 13},
                                                        .phoneOther = {.dotDiameter = 10}};
    return sizes.current();
}

void NXDotPageControl::updateDots()
{
    setDotDiameter(m_metrics.dotDiameter);
}
