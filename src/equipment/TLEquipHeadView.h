#pragma once

#include "kit/View.h"

struct TLEquipment;

namespace kit {
class ImageView;
class Label;
}  // namespace kit

// The equipment detail's header: icon, name and price on the dark band.
class TLEquipHeadView : public kit::View {
    Q_OBJECT
public:
    TLEquipHeadView(const QRectF &frame, const TLEquipment &equipment, QWidget *parent = nullptr);

    kit::ImageView *iconImage = nullptr;
    kit::Label *nameLabel = nullptr;
    kit::ImageView *goldImage = nullptr;
    kit::Label *goldLabel = nullptr;
};
