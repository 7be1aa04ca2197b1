/*
 * Declares the partner or counter row cell and the interface it reports hero-button taps through.
 * The cell holds its delegate through a DelegateRef and calls it only when one is set.
 */
#pragma once

#include "kit/ScrollViewDelegate.h"
#include "kit/TableViewCell.h"

namespace kit {
class Button;
class ImageView;
}  // namespace kit

class TLHeroConfrontCell;

// Implemented by whoever shows these rows, to learn which hero button of which cell was tapped.
class TLHeroConfrontCellDelegate {
public:
    virtual ~TLHeroConfrontCellDelegate() = default;
    // btnTag is kHeroTagBase plus the slot 0 to 2.
    virtual void clickHeroCell(TLHeroConfrontCell *cell, int btnTag) = 0;
};

// A partner or counter row: the row's picture title and up to three hero icons.
class TLHeroConfrontCell : public kit::TableViewCell {
    Q_OBJECT
public:
    // Subtract this from a button's tag to get its slot.
    static constexpr int kHeroTagBase = 30000;

    explicit TLHeroConfrontCell(QWidget *parent = nullptr);

    kit::ImageView *headImage = nullptr;
    kit::Button *heroBtn1 = nullptr;
    kit::Button *heroBtn2 = nullptr;
    kit::Button *heroBtn3 = nullptr;

    // The list is rebuilt on every call, in slot order; layout and reuse both index it.
    QList<kit::Button *> buttons() const { return {heroBtn1, heroBtn2, heroBtn3}; }
    void setDelegate(TLHeroConfrontCellDelegate *delegate) { m_delegate.set(delegate); }
    void heroBtnClick(kit::Button *button);

    void prepareForReuse() override;
    void layoutSubviews() override;

private:
    kit::DelegateRef<TLHeroConfrontCellDelegate> m_delegate;
};
