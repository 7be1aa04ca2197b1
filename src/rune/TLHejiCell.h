#pragma once

#include "kit/TableViewCell.h"

namespace kit {
class Label;
}

// One row of the rune totals: a red title over its value.
class TLHejiCell : public kit::TableViewCell {
    Q_OBJECT
public:
    explicit TLHejiCell(QWidget *parent = nullptr);

    kit::Label *typeLabel = nullptr;
    kit::Label *contentLabel = nullptr;

    // The font size of both labels, which is also the size the heights are measured in.
    static double fontSize();

    void layoutSubviews() override;
};
