#pragma once

#include <QString>

// Game pictures live on the image host; the database holds paths relative to
// it. The address is the host's base ("scheme://host", no trailing "/"), "/",
// then the path.
class TLPictureAddress {
public:
    // The base in use: the image-host setting, given "http://" when it names
    // no scheme, unless setBase() replaced it (the sample server in tests and
    // the demo).
    static QString base();
    static void setBase(const QString &base);

    // "" for a null or empty path: there is nothing to load.
    static QString forPath(const QString &path);
};
