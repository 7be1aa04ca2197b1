#pragma once

#include "kit/Control.h"

#include <QPointer>

namespace kit {

class Animation;

// An on/off switch drawn as the platform's pill (51 × 31 points, centred in
// its bounds). A tap flips it and sends valueChanged; setting it from code
// sends nothing.
class Switch : public Control {
    Q_OBJECT
public:
    static constexpr double kWidth = 51;
    static constexpr double kHeight = 31;

    explicit Switch(QWidget *parent = nullptr);
    explicit Switch(const QRectF &frame, QWidget *parent = nullptr);

    bool isOn() const { return m_on; }
    void setOn(bool on, bool animated = false);

signals:
    void valueChanged(bool on);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_on = false;
    double m_knob = 0;  // 0 off .. 1 on, moves during the animation
    QPointer<Animation> m_animation;
};

}  // namespace kit
