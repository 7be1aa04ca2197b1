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
    const PerDevice<double> sizes{.pad1366 = pad1366,
                                  .pad = padOther,
                                  .phone568 = phone568,
                                  .phone667 = phone667,
                                  .phone736 = phone736,
                                  .phoneOther = phoneOther};
    return sizes.of(d);
}

TLScreenSize::Kind TLScreenSize::kindOf(const kit::DeviceProfile &d)
{
    if (d.isPad())
        return d.is(1024, 1366) ? Kind::Pad1366 : Kind::Pad;
    if (d.is(320, 568))
        return Kind::Phone568;
    if (d.is(375, 667))
        return Kind::Phone667;
    if (d.is(414, 736))
        return Kind::Phone736;
    return Kind::PhoneOther;
}

TLScreenSize::Kind TLScreenSize::currentKind()
{
    return kindOf(kit::Device::current());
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
