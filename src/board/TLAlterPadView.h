#pragma once

#include "kit/View.h"

namespace kit {
class Button;
class ImageView;
class Label;
}  // namespace kit

// The tablet's board prompt: a picture above a panel with the message, a
// close button (tag 100) and one that stops the prompt for good (tag 200).
class TLAlterPadView : public kit::View {
    Q_OBJECT
public:
    explicit TLAlterPadView(QWidget *parent = nullptr);

    kit::ImageView *imageBG = nullptr;
    kit::View *viewBG = nullptr;
    kit::Button *button = nullptr;
    kit::Button *neverButton = nullptr;
    kit::Label *messageLabel = nullptr;

    void layoutSubviews() override;
};
