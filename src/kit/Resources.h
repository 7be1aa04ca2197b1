#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QString>

namespace kit {

// Pictures and data files that ship with the app, looked up by name in the
// resource folder (its images/ subfolder for pictures).
class Resources {
public:
    static QString dir();
    static void setDir(const QString &dir);

    // Full path of a file in the resource folder, or "" when missing.
    static QString path(const QString &name);
    static QByteArray data(const QString &name);

    // A named picture: the exact file name, or the name with ".png" or
    // ".jpg" (also "@2x" variants). A name without a picture gives a null
    // pixmap. Cached.
    static QPixmap image(const QString &name);
    static bool hasImage(const QString &name) { return !image(name).isNull(); }
};

}  // namespace kit
