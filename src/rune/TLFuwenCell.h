#pragma once

#include "kit/ScrollViewDelegate.h"
#include "kit/TableViewCell.h"

#include <QFont>

namespace kit {
class Button;
class ImageView;
class Label;
}  // namespace kit

class TLFuwenCell;

// The rune screen's sizes by device.
struct TLFuwenMetrics {
    // The rune rows, the totals and the clear button.
    double textFont;
    // The level headers.
    double levelFont;

    static const TLFuwenMetrics &current();
};

class TLFuwenCellDelegate {
public:
    virtual ~TLFuwenCellDelegate() = default;
    virtual void fuwenCell(TLFuwenCell *cell, kit::Button *button) = 0;
};

// A rune row: icon, name and attributes, and minus / count / plus on the right.
class TLFuwenCell : public kit::TableViewCell {
    Q_OBJECT
public:
    static constexpr int kSubTag = 10;
    static constexpr int kAddTag = 11;

    explicit TLFuwenCell(QWidget *parent = nullptr);

    kit::ImageView *iconImage = nullptr;
    kit::Label *detailLabel = nullptr;
    kit::Button *subBtn = nullptr;
    kit::Button *addBtn = nullptr;
    kit::Label *countLable = nullptr;
    double iconWidthConstraint = 30;
    double addBtnConstraint = 20;

    void setDelegate(TLFuwenCellDelegate *delegate) { m_delegate.set(delegate); }
    void suborAddbtnClick(kit::Button *button);

    // Room the detail text leaves for the icon and the buttons.
    static double textMargin();
    static double detailFontSize();
    // Breaks each line of `text` that is wider than `width` at its word
    // boundaries (after "·", before a "+" or "-" value), filling each line
    // with as many words as fit; a word wider than a line is left to the
    // label's own wrapping.
    static QString breakBetweenWords(const QString &text, const QFont &font, double width);

    void layoutSubviews() override;

private:
    kit::DelegateRef<TLFuwenCellDelegate> m_delegate;
};
