#pragma once

#include "kit/View.h"

class TLPlayer;
namespace kit {
class Button;
class ImageView;
class Label;
class TextField;
class TextView;
}  // namespace kit

// The edit screen's contents: the entry's contact and gender as text, its
// nickname and introduction to change, and the save button.
class TLChangeForm : public kit::View {
    Q_OBJECT
public:
    explicit TLChangeForm(QWidget *parent = nullptr);

    // Captions and starting texts from the entry.
    void fill(const TLPlayer &player);

    kit::View *lianxiback = nullptr;
    kit::View *xinbieBack = nullptr;
    kit::Label *typeLabel = nullptr;
    kit::Label *numberLabel = nullptr;
    kit::Label *sexCaption = nullptr;
    kit::Label *sexLabel = nullptr;
    kit::ImageView *sexImage = nullptr;
    kit::Label *nickCaption = nullptr;
    kit::TextField *nickNameLabel = nullptr;
    kit::Label *introduceCaption = nullptr;
    kit::TextView *introduceTextView = nullptr;
    kit::Button *saveButton = nullptr;

    void layoutSubviews() override;
};
