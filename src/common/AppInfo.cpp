/*
 * Reports device, app and screen facts as strings. These are a model name looked up from the
 * kernel's machine identifier, the screen's pixel size from the current device profile, the OS
 * version, constants from the build settings, a per-machine identifier derived as a name-based
 * UUID, and an integer flag kept in user defaults. Every method is static. Apart from the stored
 * flag none keeps state, and none needs another called first.
 */
#include "common/AppInfo.h"

#include "AppSettings.h"
#include "core/Device.h"
#include "core/UserDefaults.h"

#include <QHash>
#include <QSysInfo>
#include <QUuid>
#include <sys/utsname.h>

namespace {
const QString kProfileFlag = QStringLiteral("PROFILE_FLAG");
}

// Empty input gives "Unknown". An identifier missing from the table comes back unchanged, so
// "iPad5,1" returns "iPad5,1".
QString AppInfo::deviceName(const QString &machine)
{
    // Built once, on the first call.
    static const QHash<QString, QString> names = {
        {"iPhone1,1", "iPhone 1G"},      {"iPhone1,2", "iPhone 3G"},        {"iPhone2,1", "iPhone 3GS"},
        {"iPhone3,1", "iPhone 4"},       {"iPhone3,2", "iPhone 4 CDMA"},    {"iPhone4,1", "iPhone 4S"},
        {"iPhone5,1", "iPhone 5 GSM"},   {"iPhone5,2", "iPhone 5 CMDA"},    {"iPhone5,3", "iPhone 5c CMDA"},
        {"iPhone5,4", "iPhone 5c GSM"},  {"iPhone6,1", "iPhone 5s CDMA"},   {"iPhone6,2", "iPhone 5S GSM"},
        {"iPhone7,1", "iPhone 6 PLUS GSM"}, {"iPhone7,2", "iPhone 6 GSM"},  {"i386", "Simulator"},
        {"x86_64", "Simulator"},         {"iPod1,1", "iPod Touch 1G"},      {"iPod2,1", "iPod Touch 2G"},
        {"iPod3,1", "iPod Touch 3G"},    {"iPod4,1", "iPod Touch 4G"},      {"iPod5,1", "iPod Touch 5G"},
        {"iPad1,1", "iPad"},             {"iPad2,1", "iPad 2 WiFi"},        {"iPad2,2", "iPad 2 GSM"},
        {"iPad2,3", "iPad 2 CDMA"},      {"iPad2,4", "iPad 2 CDMAS"},       {"iPad2,5", "iPad Mini Wifi"},
        {"iPad3,1", "iPad 3 WiFi"},      {"iPad3,2", "iPad 3 CDMA"},        {"iPad3,3", "iPad 3 GSM"},
        {"iPad3,4", "iPad 4 Wifi"},      {"iPad3,5", "iPad 4 GSM"},         {"iPad3,6", "iPad 4 CDMA"},
        {"iPad4,1", "iPad Air Wifi"},    {"iPad4,2", "iPad Air LTE"},
    };
    if (machine.isEmpty())
        return QStringLiteral("Unknown");
    return names.value(machine, machine);
}

QString AppInfo::device()
{
    struct utsname info;
    // If uname fails, the empty string makes the answer "Unknown".
    if (uname(&info) != 0)
        return deviceName({});
    return deviceName(QString::fromLatin1(info.machine));
}

QString AppInfo::appname()
{
    return QString::fromUtf8(settings::kAppDisplayName);
}

QString AppInfo::screen()
{
    const kit::DeviceProfile &d = kit::Device::current();
    // Points times scale, truncated by int(): a 375 x 667 profile at scale 2 gives "750X1334".
    return QStringLiteral("%1X%2").arg(int(d.width * d.scale)).arg(int(d.height * d.scale));
}

QString AppInfo::osVersion()
{
    return QSysInfo::productVersion();
}

QString AppInfo::bundleId()
{
    return QString::fromUtf8(settings::kBundleId);
}

QString AppInfo::appVersion()
{
    return QString::fromUtf8(settings::kAppVersion);
}

QString AppInfo::bunderID()
{
    return bundleId();
}

QString AppInfo::idfaString()
{
    // Derived, not the raw machine id, so the id itself never leaves the machine.
    static const QUuid space(QStringLiteral("{5b1f7a52-3f0e-4c39-9a53-2f8f2c7d1e44}"));
    const QByteArray machine = QSysInfo::machineUniqueId();
    // A version 5 UUID is a hash of namespace and name, so one machine always yields the same
    // text. Machines with no readable id all share the value made from "unknown".
    return QUuid::createUuidV5(space, machine.isEmpty() ? QByteArray("unknown") : machine)
        .toString(QUuid::WithoutBraces)
        .toUpper();
}

qint64 AppInfo::profileFlag()
{
    // 0 when the flag was never set.
    return kit::UserDefaults::standard().integer(kProfileFlag, 0);
}

void AppInfo::setProfileFlag(qint64 flag)
{
    kit::UserDefaults::standard().setValue(kProfileFlag, flag);
}
