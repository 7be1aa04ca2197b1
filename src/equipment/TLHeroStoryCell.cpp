/*
 * Shows running text in a label that wraps over as many lines as it needs. The font for the
 * current device is set once, in the constructor. Layout stretches the label over the content
 * view, inset by kMargin on each side.
 */
#include "equipment/TLHeroStoryCell.h"

#include "common/Palette.h"
#include "common/TLScreenSize.h"
#include "core/Font.h"
#include "kit/Label.h"

namespace {
struct Metrics {
    double textFont;
};
const TLScreenSize::PerDevice<Metrics> kMetrics{.pad = {.textFont = 20},
                                                .phone568 = {.textFont = 15},
                                                .phone667 = {.textFont = 16},
                                                .phone736 = {.textFont = 17},
                                                .phoneOther = {.textFont = 15}};
}  // namespace

TLHeroStoryCell::TLHeroStoryCell(QWidget *parent) : kit::TableViewCell(QStringLiteral("TLHeroStoryCell"), parent)
{
    textlabel = new kit::Label(contentView());
    textlabel->setNumberOfLines(0);
    // The font is fixed when the cell is built; reusing the cell does not change it.
    textlabel->setFont(kit::Font::system(kMetrics.current().textFont));
    textlabel->setTextColor(Palette::text());
}

void TLHeroStoryCell::layoutSubviews()
{
    kit::TableViewCell::layoutSubviews();
    // In a 375-wide content view the label is 375 - 24 = 351 wide and takes the row's full height.
    textlabel->setFrame({kMargin, 0, contentView()->frame().width() - 2 * kMargin, contentView()->frame().height()});
}
