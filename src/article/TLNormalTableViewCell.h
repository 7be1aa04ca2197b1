#pragma once

#include "kit/TableViewCell.h"

#include <QPointer>

#include "kit/ImageView.h"
#include "kit/Label.h"

// The picture row of the article search, the favourites and the hero guides, on the phone.
// Registered under kReuseIdentifier on both devices.
class TLNormalTableViewCell : public kit::TableViewCell {
    Q_OBJECT
public:
    static inline const QString kReuseIdentifier = QStringLiteral("TLNormalTableViewCell");

    explicit TLNormalTableViewCell(QWidget *parent = nullptr);

    static double titleFontSize();
    static double dateFontSize();

    QPointer<kit::View> containterBackground;
    QPointer<kit::ImageView> thumbImage;
    QPointer<kit::Label> longTitle;
    QPointer<kit::Label> updateTime;
    QPointer<kit::View> line;

    void layoutSubviews() override;
};
