#pragma once

#include "kit/View.h"

namespace kit {
class Button;
class Label;
}  // namespace kit

// The phone's board prompt: how the board works, a close button (tag 100)
// and a button that stops the prompt for good (tag 200).
class TLAlterView : public kit::View {
    Q_OBJECT
public:
    static constexpr int kCloseTag = 100;
    static constexpr int kNeverTag = 200;

    explicit TLAlterView(QWidget *parent = nullptr);

    kit::Label *textLabel = nullptr;
    kit::Button *tishiButton = nullptr;
    kit::Label *xiaoxiLabel = nullptr;
    kit::Button *closeButton = nullptr;

    // The message size by screen; a tablet uses 22 points.
    static double textFontSize();

    void layoutSubviews() override;
};
