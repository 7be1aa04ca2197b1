#include "home/NXDotPageControl.h"

#include "kit/Device.h"

NXDotPageControl::NXDotPageControl(QWidget *parent) : kit::PageControl(parent)
{
    setClipsToBounds(true);
    updateDots();
}

double NXDotPageControl::dotDiameterForScreen()
{
    const kit::DeviceProfile &d = kit::Device::current();
    if (d.is(375, 667))
        return 12;
    if (d.is(414, 736))
        return 13;
    return 10;
}

void NXDotPageControl::updateDots()
{
    setDotDiameter(dotDiameterForScreen());
}
