#pragma once

#include "kit/Button.h"

// The round close button in the pop-up's top right corner.
class KXPopupWindowCloseButton : public kit::Button {
    Q_OBJECT
public:
    static constexpr double kSize = 30;
    static constexpr double kInset = 5;

    using kit::Button::Button;
    // A new button in `view`, 5 points inside its top right corner.
    static KXPopupWindowCloseButton *buttonInView(QWidget *view);

protected:
    void paintEvent(QPaintEvent *event) override;
};
