#include "common/TLScreenSize.h"

#include "core/Device.h"

double TLScreenSize::pick(double pad, double phone568, double phone667, double phone736, double phoneOther)
{
    return pick(pad, pad, phone568, phone667, phone736, phoneOther);
}

double TLScreenSize::pick(double pad1366, double padOther, double phone568, double phone667, double phone736,
                          double phoneOther)
{
    return pick(kit::Device::current(), pad1366, padOther, phone568, phone667, phone736, phoneOther);
}

double TLScreenSize::pick(const kit::DeviceProfile &d, double pad1366, double padOther, double phone568,
                          double phone667, double phone736, double phoneOther)
{
    if (d.isPad())
        return d.is(1024, 1366) ? pad1366 : padOther;
    if (d.is(320, 568))
        return phone568;
    if (d.is(375, 667))
        return phone667;
    if (d.is(414, 736))
        return phone736;
    return phoneOther;
}

double TLScreenSize::byIdiom(double pad, double phone)
{
    return kit::Device::isPad() ? pad : phone;
}

double TLScreenSize::width()
{
    return kit::Device::screenWidth();
}

double TLScreenSize::height()
{
    return kit::Device::screenHeight();
}
