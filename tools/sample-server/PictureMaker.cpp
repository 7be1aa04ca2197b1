#include "PictureMaker.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

QSize PictureMaker::sizeFor(const QString &path)
{
    if (path.startsWith(QLatin1String("/pic/ad/")))
        return {640, 300};
    if (path.startsWith(QLatin1String("/pic/article/")) || path.startsWith(QLatin1String("/pic/content/")) ||
        path.startsWith(QLatin1String("/pic/live/")) || path.startsWith(QLatin1String("/uploads/wzry/video/")))
        return {400, 250};
    if (path.startsWith(QLatin1String("/pic/item/")))
        return {96, 96};
    // The hero grid's cells are a little taller than wide.
    if (path.endsWith(QLatin1String("-big.jpg")))
        return {240, 288};
    return {200, 200};
}

QImage PictureMaker::draw(const Card &card, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    const QColor navy(0x16, 0x48, 0x79);
    const QColor cyan(0x2C, 0xFE, 0xFB);
    const QColor paper(0xE7, 0xEA, 0xDE);
    // Without a colour of its own, alternate dark and light by title so
    // neighbours differ; pictures the app writes over are dark.
    const QColor ground = card.ground.isValid()                               ? card.ground
                          : card.textInCorner || qHash(card.title) % 2 == 0 ? navy
                                                                            : paper;
    const bool dark = ground.lightness() < 150;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient fill(0, 0, size.width(), size.height());
    fill.setColorAt(0, dark ? ground.darker(130) : ground.lighter(104));
    fill.setColorAt(1, dark ? ground.lighter(125) : ground.darker(108));
    p.fillRect(image.rect(), fill);
    // A few diagonal rays, so a picture reads as a picture and not as a box.
    p.setPen(QPen(dark ? QColor(255, 255, 255, 30) : QColor(22, 72, 121, 35), qMax(2, size.width() / 60)));
    for (int i = -2; i < 6; ++i) {
        const int x = i * size.width() / 4;
        p.drawLine(x, size.height(), x + size.height(), 0);
    }
    // The cyan foot of a card; a portrait under a name plate has none, so the
    // plate the app draws over its foot reads as one band.
    const int stripe = card.plateBelow ? 0 : qMax(3, size.height() / 25);
    p.fillRect(QRect(0, size.height() - stripe, size.width(), stripe), cyan);

    // Wide pictures are often shown cropped to their middle: keep text there.
    // A portrait under a name plate keeps its text above the plate and clear
    // of the sides a slightly narrower cell crops.
    const int inset = size.width() > size.height() * 13 / 10 ? size.width() / 5
                      : card.plateBelow                       ? size.width() / 10
                                                              : 4;
    // and clear of the role badge in the cell's top right corner.
    const int plate = card.plateBelow ? size.height() / 4 : 0;
    const int top = card.plateBelow ? size.height() * 28 / 100 : 4;
    const QRect area(inset, top, size.width() - 2 * inset, size.height() - stripe - 4 - top - plate);
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    const QColor ink = dark ? QColor(Qt::white) : navy;
    if (card.textInCorner) {
        // The app writes its own text over these: ours stays small and faint.
        font.setPixelSize(qBound(9, size.height() / 16, 14));
        p.setFont(font);
        p.setPen(QColor(255, 255, 255, 110));
        const QString line = card.subtitle.isEmpty() ? card.title : card.title + QLatin1Char(' ') + card.subtitle;
        p.drawText(area, Qt::AlignRight | Qt::AlignBottom, line);
    } else {
        // The title as large as fits on at most two lines, broken where a line
        // may break (never before a closing mark); the subtitle below.
        // Icons show small on screen: short names fill them.
        int px = qBound(9, size.height() * (card.subtitle.isEmpty() ? 40 : 30) / 100, 96);
        const auto subtitleFont = [&font](int size) {
            QFont f = font;
            f.setBold(false);
            f.setPixelSize(qMax(8, size * 7 / 10));
            return f;
        };
        for (; px > 9; --px) {
            font.setPixelSize(px);
            const QRect need = QFontMetrics(font).boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, card.title);
            // The subtitle is shown whole on one line.
            const bool subtitleFits = card.subtitle.isEmpty() ||
                                      QFontMetrics(subtitleFont(px)).horizontalAdvance(card.subtitle) <= area.width();
            if (need.width() <= area.width() && need.height() <= area.height() * (card.subtitle.isEmpty() ? 1.0 : 0.62) &&
                QFontMetrics(font).lineSpacing() * 2 >= need.height() && subtitleFits)
                break;
        }
        font.setPixelSize(px);
        font.setBold(true);
        p.setFont(font);
        p.setPen(ink);
        if (card.subtitle.isEmpty()) {
            p.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, card.title);
        } else {
            const int split = area.top() + area.height() * 62 / 100;
            p.drawText(QRect(area.left(), area.top(), area.width(), split - area.top()),
                       Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, card.title);
            p.setFont(subtitleFont(px));
            p.setPen(dark ? QColor(0xF2, 0xB2, 0x33) : navy.lighter(130));
            p.drawText(QRect(area.left(), split + 2, area.width(), area.bottom() - split - 2),
                       Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, card.subtitle);
        }
    }
    p.end();
    return image;
}

QByteArray PictureMaker::encode(const QImage &image, const QByteArray &format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format.constData(), 85);
    return bytes;
}
