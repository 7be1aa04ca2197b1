#pragma once

#include <QString>

// Device and bundle information.
class AppInfo {
public:
    static QString device();       // model name from the machine identifier
    static QString deviceName(const QString &machine);
    static QString appname();      // the display name
    static QString screen();       // "%dX%d" in pixels, width first
    static QString osVersion();
    static QString bundleId();
    static QString appVersion();   // the short version
    // The identifier the ad-click report sends; the same as bundleId().
    static QString bunderID();
    static QString idfaString();   // a stable per-machine UUID text
    static qint64 profileFlag();
    static void setProfileFlag(qint64 flag);
};
