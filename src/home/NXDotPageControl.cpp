#include "home/NXDotPageControl.h"

#include "common/TLScreenSize.h"

NXDotPageControl::NXDotPageControl(QWidget *parent) : kit::PageControl(parent)
{
    setClipsToBounds(true);
    updateDots();
}

double NXDotPageControl::dotDiameterForScreen()
{
    return TLScreenSize::pick(10, 10, 12, 13, 10);
}

void NXDotPageControl::updateDots()
{
    setDotDiameter(dotDiameterForScreen());
}
