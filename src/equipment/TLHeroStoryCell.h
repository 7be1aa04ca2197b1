#pragma once

#include "kit/TableViewCell.h"

namespace kit {
class Label;
}

// A row of running text that wraps over as many lines as it needs; the
// table sizes the row.
class TLHeroStoryCell : public kit::TableViewCell {
    Q_OBJECT
public:
    explicit TLHeroStoryCell(QWidget *parent = nullptr);

    kit::Label *textlabel = nullptr;

    // Left and right margin of the text.
    static constexpr double kMargin = 12;

    void layoutSubviews() override;
};
