/*
 * Holds the simulated device: a profile from a fixed table plus an orientation. g_held is a copy
 * of that profile with width and height swapped in landscape. hold() refreshes g_held after each
 * change of profile or orientation. current() picks the default profile on first use, and a
 * changed orientation posts OrientationDidChange.
 */
#include "core/Device.h"

#include "core/NotificationCenter.h"

#include <utility>

namespace kit {

namespace {
const DeviceProfile *g_picked = nullptr;
DeviceOrientation g_orientation = DeviceOrientation::Portrait;
// The picked profile as held now.
DeviceProfile g_held;

bool landscape(DeviceOrientation o)
{
    return o == DeviceOrientation::LandscapeLeft || o == DeviceOrientation::LandscapeRight;
}

// Needs g_picked set. For example, iphone6 held LandscapeLeft gives 667 by 375 instead of 375 by
// 667.
void hold()
{
    g_held = *g_picked;
    if (landscape(g_orientation))
        std::swap(g_held.width, g_held.height);
}
}  // namespace

const QList<DeviceProfile> &Device::profiles()
{
    static const QList<DeviceProfile> all = {
        {QStringLiteral("iphone4"), 320, 480, 2, Idiom::Phone},
        {QStringLiteral("iphone5"), 320, 568, 2, Idiom::Phone},
        {QStringLiteral("iphone6"), 375, 667, 2, Idiom::Phone},
        {QStringLiteral("iphone6plus"), 414, 736, 3, Idiom::Phone},
        {QStringLiteral("ipad"), 768, 1024, 2, Idiom::Pad},
        {QStringLiteral("ipadpro"), 1024, 1366, 2, Idiom::Pad},
    };
    return all;
}

const DeviceProfile *Device::find(const QString &name)
{
    for (const DeviceProfile &p : profiles()) {
        // The match ignores case, so "iPad" finds "ipad". The pointer is into the static table and
        // stays valid.
        if (p.name.compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    }
    return nullptr;
}

const DeviceProfile &Device::current()
{
    if (!g_picked) {
        // Picked lazily, so a read before any setCurrent gets the default profile.
        g_picked = find(defaultName());
        hold();
    }
    return g_held;
}

bool Device::setCurrent(const QString &name)
{
    const DeviceProfile *p = find(name);
    if (!p)
        return false;
    g_picked = p;
    g_orientation = DeviceOrientation::Portrait;
    hold();
    return true;
}

DeviceOrientation Device::orientation()
{
    return g_orientation;
}

bool Device::isLandscape()
{
    return landscape(g_orientation);
}

void Device::setOrientation(DeviceOrientation orientation)
{
    if (orientation == DeviceOrientation::Unknown || orientation == g_orientation)
        return;
    // Makes sure a profile is picked before hold() dereferences g_picked, since a turn may come
    // before any profile is read.
    current();
    g_orientation = orientation;
    hold();
    NotificationCenter::defaultCenter().post(QString::fromLatin1(OrientationDidChange));
}

}  // namespace kit
