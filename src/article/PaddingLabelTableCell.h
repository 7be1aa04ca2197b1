#pragma once

#include "kit/TableViewCell.h"

#include <QPointer>

#include "kit/ImageView.h"
#include "kit/Label.h"

// An inset row without picture, the same on phone and tablet.
class PaddingLabelTableCell : public kit::TableViewCell {
    Q_OBJECT
public:
    static inline const QString kReuseIdentifier = QStringLiteral("PaddingLabelTableCell");

    explicit PaddingLabelTableCell(QWidget *parent = nullptr);

    QPointer<kit::ImageView> backgroudImage;
    QPointer<kit::Label> titleLabel;
    QPointer<kit::Label> updateTime;

    void layoutSubviews() override;
};
