#pragma once

#include "kit/View.h"

namespace kit {

// A view that follows a press as a touch screen does: a press highlights it,
// moving out takes the highlight away and moving back in gives it back, and
// releasing inside sends tapped() (touch-up-inside). A control disabled
// mid-press drops the press. Callers hear of taps only through tapped(),
// connected with a context object.
class Control : public View {
    Q_OBJECT
public:
    explicit Control(QWidget *parent = nullptr);
    explicit Control(const QRectF &frame, QWidget *parent = nullptr);

    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);

signals:
    void tapped();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool m_tracking = false;
    bool m_highlighted = false;
};

}  // namespace kit
