#pragma once

#include "article/TLTableViewCellBase.h"

// The picture row of the article list page, with the video badge, on the tablet.
// Registered under kReuseIdentifier on both devices.
class TLPadTableViewCell : public TLTableViewCellBase {
    Q_OBJECT
public:
    explicit TLPadTableViewCell(QWidget *parent = nullptr);

    static double titleFontSize();
    static double dateFontSize();
};
