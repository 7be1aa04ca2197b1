#pragma once

#include "kit/TableViewCell.h"

#include <QColor>

namespace kit {
class Label;
class View;
}  // namespace kit

// An attribute row: its name and a coloured bar over a grey track; the bar
// is value / 10 of the track's width.
class TLBasicAttrCell : public kit::TableViewCell {
    Q_OBJECT
public:
    explicit TLBasicAttrCell(QWidget *parent = nullptr);

    kit::Label *headLabel = nullptr;
    kit::View *bgView = nullptr;
    kit::Label *subLabel = nullptr;

    // A rating from 0 to 10 and the bar's colour. A NaN rating is one the
    // data does not give: the row shows its name and no bar, not an empty one.
    void setValue(double value, const QColor &color);
    double value() const { return m_value; }

    void layoutSubviews() override;

private:
    double m_value = 0;
};
