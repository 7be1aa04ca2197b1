#pragma once

#include "article/TLNormalTableViewCellBase.h"

// The picture row of the article search, the favourites and the hero guides, on the phone.
// Registered under kReuseIdentifier on both devices.
class TLNormalTableViewCell : public TLNormalTableViewCellBase {
    Q_OBJECT
public:
    explicit TLNormalTableViewCell(QWidget *parent = nullptr);

    static double titleFontSize();
    static double dateFontSize();
};
