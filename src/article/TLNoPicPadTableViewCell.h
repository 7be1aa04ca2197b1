#pragma once

#include "kit/TableViewCell.h"

#include <QPointer>

#include "kit/Label.h"

// The article row without picture on the tablet: title, date and summary.
// Registered under kReuseIdentifier, the phone cell's identifier.
class TLNoPicPadTableViewCell : public kit::TableViewCell {
    Q_OBJECT
public:
    static inline const QString kReuseIdentifier = QStringLiteral("TLNoPicTableCell");

    explicit TLNoPicPadTableViewCell(QWidget *parent = nullptr);

    static double titleFontSize() { return 23; }
    static double dateFontSize() { return 17; }
    static double summaryFontSize() { return 19; }

    QPointer<kit::Label> titlesLabel;
    QPointer<kit::Label> timeLabel;
    QPointer<kit::Label> jianjieLabel;
    QPointer<kit::View> line;

    void layoutSubviews() override;
};
