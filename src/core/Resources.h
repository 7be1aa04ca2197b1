#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QSizeF>
#include <QString>
#include <QList>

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
    // The same picture for a place that shows it at most `shownSize` points
    // (a background stretched over the screen): a format that can decode
    // smaller does, so the picture may hold fewer pixels, with the same size
    // in points. Cached apart from the full picture.
    static QPixmap image(const QString &name, const QSizeF &shownSize);
    static bool hasImage(const QString &name) { return !image(name).isNull(); }

    // A picture as a screen asks for it: a default size for the whole one.
    struct Picture {
        QString name;
        QSizeF shownSize;
    };
    // Decodes `pictures` on worker threads, in order, as image() would, so
    // the screen that shows them next finds them ready: image() of one of
    // them takes it, or waits for its decode (decoding others meanwhile)
    // instead of decoding it again. Each is handed out once; a start names
    // the pictures of its first frame. These are kept decoded in the cache
    // folder, so the next start maps them while their files are unchanged.
    static void prefetch(const QList<Picture> &pictures);
    // Prefetched pictures not yet asked for (decoded or in flight).
    static int prefetchedUnused();
};

}  // namespace kit
