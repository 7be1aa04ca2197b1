#include "PictureMaker.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>

QSize PictureMaker::sizeFor(const QString &path)
{
    if (path.startsWith(QLatin1String("/pic/ad/")))
        return {640, 300};
    if (path.startsWith(QLatin1String("/pic/article/")) || path.startsWith(QLatin1String("/pic/content/")) ||
        path.startsWith(QLatin1String("/pic/live/")))
        return {400, 250};
    if (path.startsWith(QLatin1String("/pic/item/")))
        return {96, 96};
    return {200, 200};
}

QByteArray PictureMaker::make(const QString &label, const QSize &size, const QByteArray &format)
{
    QImage image(size, QImage::Format_RGB32);
    // Alternate the two background colours by label so neighbours differ.
    // Hero header pictures are dark: white and gold names are written over them.
    const bool dark = label.contains(QLatin1String("head")) || qHash(label) % 2 == 0;
    image.fill(dark ? QColor(0x16, 0x48, 0x79) : QColor(0xE7, 0xEA, 0xDE));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const int stripe = qMax(3, size.height() / 25);
    p.fillRect(QRect(0, size.height() - stripe, size.width(), stripe), QColor(0x2C, 0xFE, 0xFB));
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    // Header pictures carry text of the app over them: their own name stays
    // small, in the corner.
    const bool header = label.contains(QLatin1String("head"));
    font.setPixelSize(header ? qBound(9, size.height() / 16, 14) : qBound(9, size.height() / 8, 32));
    p.setFont(font);
    p.setPen(dark ? (header ? QColor(255, 255, 255, 110) : QColor(Qt::white)) : QColor(0x16, 0x48, 0x79));
    p.drawText(QRect(4, 4, size.width() - 8, size.height() - stripe - 8),
               (header ? Qt::AlignRight | Qt::AlignBottom : Qt::AlignCenter) | Qt::TextWrapAnywhere, label);
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format.constData(), 85);
    return bytes;
}
