/*
 * Builds a skills row of four skill buttons above two wrapping labels, one for the skill's name
 * and one for its text. Each button carries the tag kSkillTagBase plus its index, and a tap passes
 * that tag to the delegate. layoutSubviews spreads the buttons across a band a quarter of the
 * screen's width tall, then stacks the name and the description under it.
 */
#include "hero/TLSkillDescCell.h"

#include "common/TLScreenSize.h"
#include "core/Font.h"
#include "hero/TLHeroDetailMetrics.h"
#include "kit/Button.h"
#include "kit/Label.h"

TLSkillDescCell::TLSkillDescCell(QWidget *parent) : kit::TableViewCell(QStringLiteral("TLSkillDescCell"), parent)
{
    const double W = TLScreenSize::width();
    const TLHeroDetailMetrics &metrics = TLHeroDetailMetrics::current();
    // Margins and gaps scale with the screen width; the two factors depend on the idiom.
    awayConstraint = away1Constraint = away2Constraint = TLScreenSize::byIdiom(0.067, 0.057) * W;
    leftConstraint = rightConstraint = TLScreenSize::byIdiom(0.057, 0.047) * W;

    kit::Button **buttons[] = {&skill1Btn, &skill2Btn, &skill3Btn, &skill4Btn};
    for (int i = 0; i < 4; ++i) {
        auto *button = new kit::Button(contentView());
        // Tags run from 10000 to 10003, in the order of skillButtons.
        button->setTag(kSkillTagBase + i);
        connect(button, &kit::Button::tapped, this, [this, button] { skillBtnClick(button); });
        *buttons[i] = button;
    }
    skillNameLabel = new kit::Label(contentView());
    skillNameLabel->setFont(kit::Font::system(metrics.skillNameFont));
    skillNameLabel->setNumberOfLines(0);
    skillDescLabel = new kit::Label(contentView());
    skillDescLabel->setFont(kit::Font::system(metrics.skillTextFont));
    skillDescLabel->setNumberOfLines(0);
    skillDescLabel->setTextColor(QColor(0x55, 0x55, 0x55));
}

double TLSkillDescCell::iconBandHeight()
{
    return TLScreenSize::width() * 0.25;
}

void TLSkillDescCell::skillBtnClick(kit::Button *button)
{
    // With no delegate set, a tap does nothing.
    if (m_delegate)
        m_delegate->cell(this, button->tag());
}

void TLSkillDescCell::layoutSubviews()
{
    kit::TableViewCell::layoutSubviews();
    const double w = contentView()->frame().width();
    const double h = contentView()->frame().height();
    // Equal icons fill what the margins and three gaps leave; with w 375, margins of 20 and gaps
    // of 25, each icon is (375 - 40 - 75) / 4 = 65.
    const double size = (w - leftConstraint - rightConstraint - awayConstraint - away1Constraint - away2Constraint) / 4;
    const double gaps[] = {0, awayConstraint, away1Constraint, away2Constraint};
    double x = leftConstraint;
    const QList<kit::Button *> buttons = skillButtons();
    // Centres the icons vertically in the band; an icon taller than the band gets a negative top.
    const double top = (iconBandHeight() - size) / 2;
    for (int i = 0; i < 4; ++i) {
        x += gaps[i];
        buttons[i]->setFrame({x, top, size, size});
        x += size;
    }
    const double textWidth = w - 24;
    // The name's measured height plus 8 points of padding.
    const double nameHeight =
        kit::Font::textHeight(skillNameLabel->text(), skillNameLabel->font(), textWidth) + 8;
    skillNameLabel->setFrame({12, iconBandHeight(), textWidth, nameHeight});
    const double descTop = iconBandHeight() + nameHeight;
    // Top-aligned: the row may be taller than this skill's text.
    const double descHeight = kit::Font::textHeight(skillDescLabel->text(), skillDescLabel->font(), textWidth);
    // Clipped to the row's remaining height and never negative.
    skillDescLabel->setFrame({12, descTop, textWidth, qMax(0.0, qMin(descHeight, h - descTop))});
}
