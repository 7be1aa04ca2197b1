#pragma once

#include "net/TLKorvashItem.h"

// An article entry of the home carousel.
class TLCarouselItem {
public:
    TLCarouselItem(const TLKorvashItem &item, qint64 type) : item(item), type(type) {}

    TLKorvashItem item;
    qint64 type = 0;
};
