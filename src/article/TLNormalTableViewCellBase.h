#pragma once

#include "article/TLArticleCellLook.h"
#include "kit/TableViewCell.h"

#include <QPointer>

#include "kit/ImageView.h"
#include "kit/Label.h"

// The picture row of the article search, the favourites and the hero guides:
// outlets and layout of the phone and the tablet cell, which differ only in
// fonts and inset. Both register under kReuseIdentifier.
class TLNormalTableViewCellBase : public kit::TableViewCell {
    Q_OBJECT
public:
    static inline const QString kReuseIdentifier = QStringLiteral("TLNormalTableViewCell");

    QPointer<kit::View> containterBackground;
    QPointer<kit::ImageView> thumbImage;
    QPointer<kit::Label> longTitle;
    QPointer<kit::Label> updateTime;
    QPointer<kit::View> line;

    void layoutSubviews() override;

protected:
    using Metrics = TLArticleCellLook::PictureMetrics;
    TLNormalTableViewCellBase(const Metrics &metrics, QWidget *parent);

private:
    Metrics m_metrics;
};
