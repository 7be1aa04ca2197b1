/*
 * Reads the current device's title and date font sizes from kMetrics once, in the constructor, and
 * keeps them for both the labels' fonts and place's heights. The two labels are children of the
 * given parent widget, not of this object, and the guarded pointers notice if that parent deletes
 * them.
 */
#include "article/TLArticleTitleBlock.h"

#include "article/TLArticleRowFill.h"
#include "common/Palette.h"
#include "common/TLColorFromHex.h"
#include "core/Font.h"

#include <QtMath>

// phoneOther has the same sizes as phone568.
const TLScreenSize::PerDevice<TLArticleTitleBlock::Metrics> TLArticleTitleBlock::kMetrics{
    .pad1366 = Metrics{.titleFont = 32, .dateFont = 25},
    .pad = {.titleFont = 25, .dateFont = 20},
    .phone568 = {.titleFont = 16, .dateFont = 14},
    .phone667 = {.titleFont = 18, .dateFont = 15},
    .phone736 = {.titleFont = 20, .dateFont = 17},
    .phoneOther = {.titleFont = 16, .dateFont = 14}};

TLArticleTitleBlock::TLArticleTitleBlock(QWidget *parent)
    : QObject(parent), m_metrics(kMetrics.current()), m_title(new kit::Label(parent)), m_time(new kit::Label(parent))
{
    m_title->setNumberOfLines(2);
    m_title->setTextColor(TLColorFromHex(QStringLiteral("#222222")));
    m_time->setTextColor(Palette::captionText());
    m_title->setFont(kit::Font::system(m_metrics.titleFont));
    m_time->setFont(kit::Font::system(m_metrics.dateFont));
}

void TLArticleTitleBlock::showKnown(const QString &title, const QString &time)
{
    // TLCutDate keeps the date up to its first blank, as the article lists show it.
    m_time->setText(TLCutDate(time));
    m_title->setText(title);
}

void TLArticleTitleBlock::show(const QString &title, const QString &time)
{
    m_time->setText(time);
    m_title->setText(title);
}

double TLArticleTitleBlock::place(double width, double top)
{
    const double inset = 16;
    // Room for two title lines, each 1.35 times the font size rounded up: 18 gives qCeil(24.3) =
    // 25, so 50.
    const double titleHeight = qCeil(m_metrics.titleFont * 1.35) * 2;
    m_title->setFrame(QRectF(inset, top, width - 2 * inset, titleHeight));
    // Continuing the example, date font 15 gives qCeil(22.5) = 23, so top 100 returns 173; a width
    // of 375 gives both labels a width of 343.
    const double dateHeight = qCeil(m_metrics.dateFont * 1.5);
    m_time->setFrame(QRectF(inset, top + titleHeight, width - 2 * inset, dateHeight));
    return top + titleHeight + dateHeight;
}
