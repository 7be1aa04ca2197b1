/*
 * Sorts a device profile into the size kinds the screens use: tablets first, then three exact
 * phone sizes, with every other phone as PhoneOther.
 */
#include "common/TLScreenSize.h"

#include "core/Device.h"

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
