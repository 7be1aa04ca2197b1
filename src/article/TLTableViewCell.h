#pragma once

#include "article/TLTableViewCellBase.h"

// The picture row of the article list page, with the video badge, on the phone.
// Registered under kReuseIdentifier on both devices.
class TLTableViewCell : public TLTableViewCellBase {
    Q_OBJECT
public:
    explicit TLTableViewCell(QWidget *parent = nullptr);

    static double titleFontSize();
    static double dateFontSize();
};
