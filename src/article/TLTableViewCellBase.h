#pragma once

#include "article/TLArticleCellLook.h"
#include "kit/TableViewCell.h"

#include <QPointer>

#include "kit/ImageView.h"
#include "kit/Label.h"

// The picture row of the article list page, with the video badge: outlets,
// badge and layout of the phone and the tablet cell, which differ only in
// fonts and inset. Both register under kReuseIdentifier.
class TLTableViewCellBase : public kit::TableViewCell {
    Q_OBJECT
public:
    static inline const QString kReuseIdentifier = QStringLiteral("TLTableViewCell");

    bool ifShowVideoIcon() const { return m_ifShowVideoIcon; }
    // Shows or hides the badge at once.
    void setIfShowVideoIcon(bool show);

    QPointer<kit::ImageView> thumbImage;
    QPointer<kit::Label> longTitle;
    QPointer<kit::Label> updateTime;
    QPointer<kit::ImageView> line;
    QPointer<kit::ImageView> videoIcon;

    void layoutSubviews() override;

protected:
    using Metrics = TLArticleCellLook::PictureMetrics;
    TLTableViewCellBase(const Metrics &metrics, QWidget *parent);

private:
    Metrics m_metrics;
    bool m_ifShowVideoIcon = false;
};
