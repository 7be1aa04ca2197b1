#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

// Pictures made on request: a flat card in the app's colours showing what the
// picture stands for (a hero's name and title, an item's name and price, an
// article's title, a user id), encoded as JPEG or PNG.
class PictureMaker {
public:
    struct Card {
        QString title;
        QString subtitle;       // a second, smaller line; may be empty
        QColor ground;          // invalid: the app's navy or paper, by title
        bool textInCorner = false;  // for pictures the app writes over
        bool plateBelow = false;    // shown cropped to a portrait cell under a name plate
    };
    static QImage draw(const Card &card, const QSize &size);
    static QByteArray encode(const QImage &image, const QByteArray &format);
    static QByteArray make(const Card &card, const QSize &size, const QByteArray &format)
    {
        return encode(draw(card, size), format);
    }
    static QByteArray make(const QString &label, const QSize &size, const QByteArray &format)
    {
        return make(Card{label, QString(), QColor(), false}, size, format);
    }
    // The size that suits a request path ("/pic/ad/611.jpg", "/avatar.php", ...).
    static QSize sizeFor(const QString &path);
};
