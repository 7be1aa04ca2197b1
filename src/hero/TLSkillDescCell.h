/*
 * Declares the skills-row cell and the delegate interface that learns which of its four skill
 * buttons was tapped.
 */
#pragma once

#include "kit/ScrollViewDelegate.h"
#include "kit/TableViewCell.h"

namespace kit {
class Button;
class Label;
}  // namespace kit

class TLSkillDescCell;

class TLSkillDescCellDelegate {
public:
    virtual ~TLSkillDescCellDelegate() = default;
    // btnTag is kSkillTagBase plus the button's index, from 10000 to 10003.
    virtual void cell(TLSkillDescCell *cell, int btnTag) = 0;
};

// The skills row: four skill icons, then the chosen skill's name and text.
class TLSkillDescCell : public kit::TableViewCell {
    Q_OBJECT
public:
    static constexpr int kSkillTagBase = 10000;

    explicit TLSkillDescCell(QWidget *parent = nullptr);

    kit::Button *skill1Btn = nullptr;
    kit::Button *skill2Btn = nullptr;
    kit::Button *skill3Btn = nullptr;
    kit::Button *skill4Btn = nullptr;
    kit::Label *skillNameLabel = nullptr;
    kit::Label *skillDescLabel = nullptr;
    // Set by the constructor from the screen width and read by layoutSubviews; a change shows at
    // the next layout.
    double leftConstraint = 0;
    double awayConstraint = 0;
    double away1Constraint = 0;
    double away2Constraint = 0;
    double rightConstraint = 0;

    // The order here matches the tags and the left-to-right layout.
    QList<kit::Button *> skillButtons() const { return {skill1Btn, skill2Btn, skill3Btn, skill4Btn}; }
    void setDelegate(TLSkillDescCellDelegate *delegate) { m_delegate.set(delegate); }
    void skillBtnClick(kit::Button *button);

    // Height of the icon band above the name.
    static double iconBandHeight();

    void layoutSubviews() override;

private:
    kit::DelegateRef<TLSkillDescCellDelegate> m_delegate;
};
