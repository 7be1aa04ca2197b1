#include "PictureMaker.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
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
    // Alternate dark and light pictures by label so neighbours differ.
    // Header pictures are dark: white and gold names are written over them.
    const bool header = label.contains(QLatin1String("head"));
    const bool dark = header || qHash(label) % 2 == 0;
    const QColor navy(0x16, 0x48, 0x79);
    const QColor cyan(0x2C, 0xFE, 0xFB);
    const QColor paper(0xE7, 0xEA, 0xDE);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient ground(0, 0, size.width(), size.height());
    ground.setColorAt(0, dark ? navy.darker(130) : paper.lighter(104));
    ground.setColorAt(1, dark ? navy.lighter(125) : paper.darker(108));
    p.fillRect(image.rect(), ground);
    // A few diagonal rays, so a picture reads as a picture and not as a box.
    p.setPen(QPen(dark ? QColor(44, 254, 251, 45) : QColor(22, 72, 121, 35), qMax(2, size.width() / 60)));
    for (int i = -2; i < 6; ++i) {
        const int x = i * size.width() / 4;
        p.drawLine(x, size.height(), x + size.height(), 0);
    }
    const int stripe = qMax(3, size.height() / 25);
    p.fillRect(QRect(0, size.height() - stripe, size.width(), stripe), cyan);
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    // Pictures that the app writes text over keep their own name small, in
    // the corner; the others show it large, so tests and people can tell
    // which picture landed where.
    font.setPixelSize(header ? qBound(9, size.height() / 16, 14) : qBound(9, size.height() / 8, 32));
    p.setFont(font);
    p.setPen(dark ? (header ? QColor(255, 255, 255, 110) : QColor(Qt::white)) : navy);
    p.drawText(QRect(4, 4, size.width() - 8, size.height() - stripe - 8),
               (header ? Qt::AlignRight | Qt::AlignBottom : Qt::AlignCenter) | Qt::TextWrapAnywhere, label);
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format.constData(), 85);
    return bytes;
}
