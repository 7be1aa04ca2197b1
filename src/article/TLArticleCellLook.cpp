/*
 * Collects shared sizes, views and frames for the article list cells. Factory functions make
 * labels, thumbnails, the video icon and rule lines with common settings. pictureRow and textRow
 * compute the frames of a thumbnail row and of a title/date/summary row. layOutPictureRow applies
 * fonts and frames from a PictureMetrics, and the look functions set fonts and colours.
 */
#include "article/TLArticleCellLook.h"

#include "common/Palette.h"
#include "common/TLGlobal.h"
#include "common/TLScreenSize.h"
#include "core/Device.h"
#include "core/Font.h"
#include "core/Resources.h"
#include "kit/ImageView.h"
#include "kit/Label.h"

#include <QtMath>

namespace TLArticleCellLook {

bool isLargePad()
{
    // True only on a pad whose device reports a 1024 by 1366 screen.
    return kit::Device::isPad() && kit::Device::current().is(1024, 1366);
}

double listFontSize()
{
    return TLGlobal::getPublicTableViewFontSize();
}

const NoPicPhoneSizes &noPicPhoneSizes()
{
    // Built once; current() picks the entry for the running device class.
    static const TLScreenSize::PerDevice<NoPicPhoneSizes> sizes{
        .pad = {.dateFont = 13, .summaryFont = 13},
        .phone568 = {.dateFont = 13, .summaryFont = 13},
        .phone667 = {.dateFont = 14, .summaryFont = 13.65},
        .phone736 = {.dateFont = 15, .summaryFont = 15.6},
        .phoneOther = {.dateFont = 13, .summaryFont = 13}};
    return sizes.current();
}

QFont cellFont(double size)
{
    return kit::Font::system(size);
}

kit::Label *makeLabel(QWidget *parent, int lines, const QColor &textColor)
{
    auto *label = new kit::Label(parent);
    label->setNumberOfLines(lines);
    label->setTextColor(textColor);
    label->setUserInteractionEnabled(false);
    return label;
}

kit::ImageView *makeThumb(QWidget *parent)
{
    auto *thumb = new kit::ImageView(parent);
    thumb->setContentMode(kit::ContentMode::AspectFill);
    thumb->setClipsToBounds(true);
    return thumb;
}

kit::ImageView *makeVideoIcon(QWidget *parent)
{
    auto *icon = new kit::ImageView(parent);
    icon->setImage(kit::Resources::image(QStringLiteral("shipin")));
    icon->setContentMode(kit::ContentMode::AspectFit);
    // Starts hidden; a cell that shows a video reveals it.
    icon->setHidden(true);
    return icon;
}

kit::View *makeLine(QWidget *parent)
{
    auto *line = new kit::View(parent);
    line->setUserInteractionEnabled(false);
    return line;
}

PictureRow pictureRow(const QRectF &area, double titleSize, double dateSize)
{
    PictureRow row;
    const double h = area.height();
    // The thumbnail is 4:3 of the row height, capped at 40% of the width. Example: area 355×80
    // gives width min(106.7, 142) = 106.7, so the text starts 116.7 from the area's left. A date
    // size of 13 gives a date height of ceil(18.2) = 19.
    const double w = qMin(h * 4.0 / 3.0, area.width() * 0.4);
    row.thumb = QRectF(area.left(), area.top(), w, h);
    const double x = row.thumb.right() + 10;
    const double textWidth = qMax(0.0, area.right() - x);
    const double dateHeight = qCeil(dateSize * 1.4);
    row.date = QRectF(x, area.bottom() - dateHeight, textWidth, dateHeight);
    // Two lines of title at most, kept clear of the date.
    const double titleHeight = qMin(qCeil(titleSize * 1.4) * 2.0, qMax(0.0, row.date.top() - area.top() - 2));
    row.title = QRectF(x, area.top(), textWidth, titleHeight);
    return row;
}

PictureRow layOutPictureRow(const PictureMetrics &metrics, const QRectF &bounds, kit::ImageView *thumb,
                            kit::Label *title, kit::Label *date)
{
    const double titleSize = metrics.titleFontSize();
    const double dateSize = metrics.dateFontSize();
    title->setFont(cellFont(titleSize));
    date->setFont(cellFont(dateSize));
    const double inset = metrics.inset;
    // Insets every side, and the bottom by one more so the row stays clear of the one-point line
    // from bottomLineRect.
    const PictureRow row = pictureRow(bounds.adjusted(inset, inset, -inset, -inset - 1), titleSize, dateSize);
    thumb->setFrame(row.thumb);
    title->setFrame(row.title);
    date->setFrame(row.date);
    return row;
}

QRectF bottomLineRect(const QRectF &bounds)
{
    // A one-point line along the bottom edge, full width.
    return QRectF(0, bounds.height() - 1, bounds.width(), 1);
}

TextRow textRow(const QRectF &bounds, double inset, double titleSize, double dateSize, double dateLine, double gap)
{
    TextRow row;
    const double width = bounds.width() - 2 * inset;
    const double titleHeight = qCeil(titleSize * 1.4);
    const double dateHeight = qCeil(dateSize * dateLine);
    row.title = QRectF(inset, inset, width, titleHeight);
    row.date = QRectF(inset, inset + titleHeight, width, dateHeight);
    const double top = inset + titleHeight + dateHeight + gap;
    row.summary = QRectF(inset, top, width, qMax(0.0, bounds.height() - 1 - inset / 2 - top));
    return row;
}

void applyTitleDateLook(kit::Label *title, kit::Label *date, double titleSize, double dateSize)
{
    title->setFont(cellFont(titleSize));
    date->setFont(cellFont(dateSize));
    title->setTextColor(Palette::white());
    date->setTextColor(Palette::listCaption());
}

void applyTextRowLook(kit::Label *title, kit::Label *date, kit::Label *summary, kit::View *line, double titleSize,
                      double dateSize, double summarySize)
{
    applyTitleDateLook(title, date, titleSize, dateSize);
    summary->setFont(cellFont(summarySize));
    summary->setTextColor(Palette::listCaption());
    line->setBackgroundColor(Palette::listRule());
}

QRectF videoIconRect(const QRectF &thumb)
{
    // A centred square 40% of the thumbnail's shorter side; a 107×80 thumbnail gives a 32-point
    // icon.
    const double side = qMin(thumb.width(), thumb.height()) * 0.4;
    return QRectF(thumb.center().x() - side / 2, thumb.center().y() - side / 2, side, side);
}

}  // namespace TLArticleCellLook
