/*
 * Keeps a fixed table of screen profiles and a current one chosen by name. The current profile is
 * a pointer into that table; it is set to the default on first read and changed only by a
 * successful setCurrent.
 */
#include "kit/Device.h"

namespace kit {

namespace {
const DeviceProfile *g_current = nullptr;
}

const QList<DeviceProfile> &Device::profiles()
{
    // Built once, on the first call. The list is never changed afterwards, so the pointers that
    // find hands out stay valid.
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
        if (p.name.compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    }
    return nullptr;
}

const DeviceProfile &Device::current()
{
    if (!g_current)
        g_current = find(defaultName());
    return *g_current;
}

bool Device::setCurrent(const QString &name)
{
    const DeviceProfile *p = find(name);
    if (!p)
        return false;
    g_current = p;
    return true;
}

}  // namespace kit
