#pragma once

#include <QString>

// Device and bundle information.
class AppInfo {
public:
    static QString device();       // model name from the machine identifier
    static QString deviceName(const QString &machine);
    static QString screen();       // "%dX%d" in pixels, width first
    static QString bundleId();
    static QString idfaString();   // a stable per-machine UUID text
    static qint64 profileFlag();
    static void setProfileFlag(qint64 flag);
};
