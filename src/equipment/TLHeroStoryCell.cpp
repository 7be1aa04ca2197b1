#include "equipment/TLHeroStoryCell.h"

#include "common/Palette.h"
#include "common/TLScreenSize.h"
#include "core/Font.h"
#include "kit/Label.h"

TLHeroStoryCell::TLHeroStoryCell(QWidget *parent) : kit::TableViewCell(QStringLiteral("TLHeroStoryCell"), parent)
{
    textlabel = new kit::Label(contentView());
    textlabel->setNumberOfLines(0);
    textlabel->setFont(kit::Font::system(fontSize()));
    textlabel->setTextColor(Palette::text());
}

double TLHeroStoryCell::fontSize()
{
    return TLScreenSize::pick(20, 15, 16, 17, 15);
}

void TLHeroStoryCell::layoutSubviews()
{
    kit::TableViewCell::layoutSubviews();
    textlabel->setFrame({kMargin, 0, contentView()->frame().width() - 2 * kMargin, contentView()->frame().height()});
}
