#pragma once

#include "article/TLNormalTableViewCellBase.h"

// The picture row of the article search, the favourites and the hero guides, on the tablet.
// Registered under kReuseIdentifier on both devices.
class TLNormalPadTableViewCell : public TLNormalTableViewCellBase {
    Q_OBJECT
public:
    explicit TLNormalPadTableViewCell(QWidget *parent = nullptr);

    static double titleFontSize();
    static double dateFontSize();
};
