#pragma once

#include "kit/TableViewCell.h"

#include <QPointer>

#include "kit/ImageView.h"
#include "kit/Label.h"

// An inset picture row with a video badge, the same on phone and tablet.
class PaddingImageLabelTableCell : public kit::TableViewCell {
    Q_OBJECT
public:
    static inline const QString kReuseIdentifier = QStringLiteral("PaddingImageLabelTableCell");

    explicit PaddingImageLabelTableCell(QWidget *parent = nullptr);

    bool ifShowVideoIcon() const { return m_ifShowVideoIcon; }
    // Shows or hides the badge at once.
    void setIfShowVideoIcon(bool show);

    QPointer<kit::ImageView> thumbImage;
    QPointer<kit::Label> longTitle;
    QPointer<kit::Label> updateTime;
    QPointer<kit::ImageView> videoIcon;

    void layoutSubviews() override;

private:
    bool m_ifShowVideoIcon = false;
    QPointer<kit::View> m_pad;
};
