/*
 * Declares the recommended-equipment row and the delegate interface that learns which of its four
 * item buttons was tapped.
 */
#pragma once

#include "kit/ScrollViewDelegate.h"
#include "kit/TableViewCell.h"

namespace kit {
class Button;
class Label;
}  // namespace kit

class TLTJEquipmentCell;

class TLTJEquipmentCellDelegate {
public:
    virtual ~TLTJEquipmentCellDelegate() = default;
    // btnTag is kEquipTagBase plus the button's index, from 40000 to 40003.
    virtual void tjEquipmentCell(TLTJEquipmentCell *cell, int btnTag) = 0;
};

// A recommended-equipment row: its stage name and up to four item icons.
class TLTJEquipmentCell : public kit::TableViewCell {
    Q_OBJECT
public:
    static constexpr int kEquipTagBase = 40000;

    explicit TLTJEquipmentCell(QWidget *parent = nullptr);

    kit::Label *headLabel = nullptr;
    kit::Button *zbBtn1 = nullptr;
    kit::Button *zbBtn2 = nullptr;
    kit::Button *zbBtn3 = nullptr;
    kit::Button *zbBtn4 = nullptr;

    // The order here matches the tags and the left-to-right layout.
    QList<kit::Button *> buttons() const { return {zbBtn1, zbBtn2, zbBtn3, zbBtn4}; }
    void setDelegate(TLTJEquipmentCellDelegate *delegate) { m_delegate.set(delegate); }
    void btnClick(kit::Button *button);

    void prepareForReuse() override;
    void layoutSubviews() override;

private:
    kit::DelegateRef<TLTJEquipmentCellDelegate> m_delegate;
};
