/*
 * Paints one sheet choice as a round icon centred across the button near its top, with the title
 * in a band beneath it. When the item has a picture, that picture is clipped to the disc.
 * Otherwise the disc is filled with the item's colour and carries the glyph in bold white. A
 * highlighted button darkens whichever disc it drew with translucent black.
 */
#include "kit/IconSheetButton.h"

#include "core/Font.h"
#include "kit/OverlayPainter.h"

#include <QPainter>
#include <QPainterPath>

namespace kit {

namespace {
constexpr double kTopGap = 12;
constexpr double kTitleGap = 8;
constexpr double kTitleSize = 12;
}  // namespace

IconSheetButton::IconSheetButton(const Item &item, QWidget *parent) : Control(parent), m_item(item)
{
    setAccessibleName(item.title);
}

QRectF IconSheetButton::iconRect() const
{
    // The icon is centred across the width and sits 12 down. For example, an 80-wide button puts
    // it at x (80 - 54) / 2 = 13, spanning 13..67.
    return QRectF((frame().width() - kIconSize) / 2, kTopGap, kIconSize, kIconSize);
}

void IconSheetButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF icon = iconRect();
    QPainterPath disc;
    disc.addEllipse(icon);
    if (!m_item.image.isNull()) {
        painter.save();
        painter.setClipPath(disc);
        painter.drawPixmap(icon, m_item.image, QRectF(m_item.image.rect()));
        painter.restore();
    } else {
        painter.fillPath(disc, m_item.color);
        // A glyph of two or more characters gets an 18-point font so it fits the disc; a single
        // character gets 24.
        const QFont glyphFont = Font::boldSystem(m_item.glyph.size() > 1 ? 18 : 24);
        OverlayPainter::drawText(painter, icon, m_item.glyph, glyphFont, Qt::white, Qt::AlignCenter);
    }
    if (isHighlighted())
        painter.fillPath(disc, QColor(0, 0, 0, 60));

    // The title band starts 8 below the icon and is 1.6 times the font size tall, which is 19.2
    // here.
    const QRectF title(0, icon.bottom() + kTitleGap, frame().width(), kTitleSize * 1.6);
    OverlayPainter::drawText(painter, title, m_item.title, Font::system(kTitleSize), QColor(0x33, 0x33, 0x33),
                             Qt::AlignHCenter | Qt::AlignTop);
}

}  // namespace kit
