/*
 * Builds one row of the rune list: an icon on the left, a multi-line detail label, and a minus
 * button, count label and plus button at the right edge, all sized by device. Both buttons send
 * their taps through suborAddbtnClick to a single delegate call, which tells them apart by tag.
 * layoutSubviews places every subview from the content view's current size, so the right-hand
 * group follows the row width. breakBetweenWords prepares the detail text so that a too-wide line
 * breaks at attribute boundaries before the label's own wrapping applies.
 */
#include "rune/TLFuwenCell.h"

#include "common/TLScreenSize.h"
#include "core/Font.h"
#include "core/Resources.h"
#include "kit/Button.h"
#include "kit/ImageView.h"
#include "kit/Label.h"

#include <QFontMetricsF>

namespace {
// Font sizes for each device class; TLScreenSize picks one entry at run time.
const TLScreenSize::PerDevice<TLFuwenMetrics> kMetrics{
    .pad1366 = TLFuwenMetrics{.textFont = 24, .levelFont = 23},
    .pad = {.textFont = 22, .levelFont = 23},
    .phone568 = {.textFont = 14, .levelFont = 15},
    .phone667 = {.textFont = 15, .levelFont = 16},
    .phone736 = {.textFont = 16, .levelFont = 17},
    .phoneOther = {.textFont = 14, .levelFont = 15}};
}  // namespace

const TLFuwenMetrics &TLFuwenMetrics::current()
{
    return kMetrics.current();
}

TLFuwenCell::TLFuwenCell(QWidget *parent) : kit::TableViewCell(QStringLiteral("TLFuwenCell"), parent)
{
    // The header defaults of 30 and 20 apply only until these device-dependent values replace
    // them.
    iconWidthConstraint = TLScreenSize::byIdiom(40, 30);
    addBtnConstraint = TLScreenSize::byIdiom(30, 20);

    iconImage = new kit::ImageView(contentView());
    detailLabel = new kit::Label(contentView());
    detailLabel->setNumberOfLines(0);
    detailLabel->setFont(kit::Font::system(detailFontSize()));

    subBtn = new kit::Button(contentView());
    subBtn->setTag(kSubTag);
    subBtn->setBackgroundImage(kit::Resources::image(QStringLiteral("subBtn")));
    addBtn = new kit::Button(contentView());
    addBtn->setTag(kAddTag);
    addBtn->setBackgroundImage(kit::Resources::image(QStringLiteral("addBtn")));
    countLable = new kit::Label(QStringLiteral("0"), QRectF(), contentView());
    countLable->setTextAlignment(kit::TextAlignment::Center);
    countLable->setFont(kit::Font::system(TLScreenSize::byIdiom(20, 17)));

    // Both buttons share one handler. The delegate receives the button itself, and its tag
    // (kSubTag or kAddTag) says whether it was minus or plus.
    connect(subBtn, &kit::Button::tapped, this, [this] { suborAddbtnClick(subBtn); });
    connect(addBtn, &kit::Button::tapped, this, [this] { suborAddbtnClick(addBtn); });
}

// With the first sizes, the label starts at 16 + 40 = 56 and the right group takes 8 + 2·30 + 36 =
// 104, so 177 leaves a 17-point gap before the minus button. The second sizes give 46 + 74 = 120
// of 137, which is the same gap.
double TLFuwenCell::textMargin()
{
    return TLScreenSize::byIdiom(177, 137);
}

double TLFuwenCell::detailFontSize()
{
    return TLFuwenMetrics::current().textFont;
}

QString TLFuwenCell::breakBetweenWords(const QString &text, const QFont &font, double width)
{
    const QFontMetricsF fm(font);
    QStringList out;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        // A line that already fits is kept unchanged.
        if (fm.horizontalAdvance(line) <= width) {
            out << line;
            continue;
        }
        // Example: "物理攻击+2·法术攻击+3" splits into "物理攻击", "+2·", "法术攻击" and "+3", so a break may fall
        // between a name and its value.
        QStringList words;
        QString word;
        for (const QChar c : line) {
            // A sign at the start of a word does not split it, so the "+" right after a "·" stays
            // with its digits.
            const bool valueStarts = (c == QLatin1Char('+') || c == QLatin1Char('-')) && !word.isEmpty();
            if (valueStarts) {
                words << word;
                word.clear();
            }
            word += c;
            if (c == QChar(0x00B7)) {
                words << word;
                word.clear();
            }
        }
        if (!word.isEmpty())
            words << word;
        QString current;
        for (const QString &w : words) {
            // A word is always added to an empty line, even one wider than the whole line. Such a
            // word forms a line of its own.
            if (!current.isEmpty() && fm.horizontalAdvance(current + w) > width) {
                out << current;
                current.clear();
            }
            current += w;
        }
        // The last partly filled line is always emitted.
        out << current;
    }
    // Splitting on "\n" keeps empty parts, so blank lines survive the rejoin.
    return out.join(QLatin1Char('\n'));
}

void TLFuwenCell::suborAddbtnClick(kit::Button *button)
{
    // Without a delegate, taps do nothing.
    if (m_delegate)
        m_delegate->fuwenCell(this, button);
}

void TLFuwenCell::layoutSubviews()
{
    kit::TableViewCell::layoutSubviews();
    const double w = contentView()->frame().width();
    const double h = contentView()->frame().height();
    const double icon = iconWidthConstraint;
    // The icon is centred vertically: (h − icon) / 2.
    iconImage->setFrame({8, (h - icon) / 2, icon, icon});
    detailLabel->setFrame({16 + icon, 4, w - textMargin(), h - 8});
    const double b = addBtnConstraint;
    const double countWidth = TLScreenSize::byIdiom(36, 26);
    // The right-hand group is laid out from the right. With w = 320, b = 20 and a count width of
    // 26, plus is at 292, the count at 266 and minus at 246.
    addBtn->setFrame({w - 8 - b, (h - b) / 2, b, b});
    countLable->setFrame({w - 8 - b - countWidth, (h - b) / 2, countWidth, b});
    subBtn->setFrame({w - 8 - 2 * b - countWidth, (h - b) / 2, b, b});
}
