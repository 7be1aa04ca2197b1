/*
 * Declares a search hot-word cell: a grey image filling the cell behind a white, centred label
 * inset one point, so the grey shows as a frame.
 */
#pragma once

#include "kit/CollectionViewCell.h"
#include "kit/ImageView.h"
#include "kit/Label.h"

#include <QPointer>

// A hot-word chip of the article search.
class TLHoldFoundCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    static inline const QString kReuseIdentifier = QStringLiteral("TLHoldFoundCell");

    explicit TLHoldFoundCell(QWidget *parent = nullptr);

    QPointer<kit::ImageView> bgImage;
    QPointer<kit::Label> titleLabel;

    void layoutSubviews() override;
};
