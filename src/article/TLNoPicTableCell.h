/*
 * Declares the row cell without picture, whose widgets sit in QPointer outlets that turn null once
 * destroyed; TLNormalTableCellKind registers and dequeues it under kReuseIdentifier and fills
 * titleLabel and updateTime.
 */
#pragma once

#include "kit/TableViewCell.h"

#include <QPointer>

#include "kit/ImageView.h"
#include "kit/Label.h"

// The article row without picture on the phone: title, date and summary.
class TLNoPicTableCell : public kit::TableViewCell {
    Q_OBJECT
public:
    static inline const QString kReuseIdentifier = QStringLiteral("TLNoPicTableCell");

    explicit TLNoPicTableCell(QWidget *parent = nullptr);

    static double titleFontSize();
    static double dateFontSize();
    static double summaryFontSize();

    QPointer<kit::View> background;
    QPointer<kit::Label> titleLabel;
    QPointer<kit::Label> updateTime;
    QPointer<kit::Label> jianjieLabel;
    QPointer<kit::ImageView> line;

    void layoutSubviews() override;
};
