#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

// Pictures made on request: a flat card in the app's colours showing a
// label (the file name, a user id), encoded as JPEG or PNG.
class PictureMaker {
public:
    static QByteArray make(const QString &label, const QSize &size, const QByteArray &format);
    // The size that suits a request path ("/pic/ad/611.jpg", "/avatar.php", ...).
    static QSize sizeFor(const QString &path);
};
