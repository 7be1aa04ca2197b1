#pragma once

#include "kit/Button.h"

namespace kit {

// A navigation bar's text button: a title centred in the whole button, in
// the title colour of its state, with nothing behind it. Bar titles sit on
// whole points as the bar has always drawn them.
class BarButton : public Button {
    Q_OBJECT
public:
    explicit BarButton(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

}  // namespace kit
