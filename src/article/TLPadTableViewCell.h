#pragma once

#include "kit/TableViewCell.h"

#include <QPointer>

#include "kit/ImageView.h"
#include "kit/Label.h"

// The picture row of the article list page, with the video badge, on the tablet.
// Registered under kReuseIdentifier on both devices.
class TLPadTableViewCell : public kit::TableViewCell {
    Q_OBJECT
public:
    static inline const QString kReuseIdentifier = QStringLiteral("TLTableViewCell");

    explicit TLPadTableViewCell(QWidget *parent = nullptr);

    static double titleFontSize();
    static double dateFontSize();

    bool ifShowVideoIcon() const { return m_ifShowVideoIcon; }
    // Shows or hides the badge at once.
    void setIfShowVideoIcon(bool show);

    QPointer<kit::ImageView> thumbImage;
    QPointer<kit::Label> longTitle;
    QPointer<kit::Label> updateTime;
    QPointer<kit::ImageView> line;
    QPointer<kit::ImageView> videoIcon;

    void layoutSubviews() override;

private:
    bool m_ifShowVideoIcon = false;
};
