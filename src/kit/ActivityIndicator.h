#pragma once

#include "core/Timer.h"
#include "kit/View.h"

#include <QPointer>

namespace kit {

// A spinner of twelve spokes, turned a step at a time on a kit timer (so it
// follows the virtual clock in tests and stops with its owner).
class ActivityIndicator : public View {
    Q_OBJECT
public:
    enum class Style { Gray, White };
    static constexpr int kSpokes = 12;

    explicit ActivityIndicator(Style style = Style::Gray, QWidget *parent = nullptr);

    Style style() const { return m_style; }
    void setStyle(Style style);
    // The spinner's own size in points.
    static constexpr double kDiameter = 20;

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return m_timer != nullptr; }
    // Hidden whenever it is not spinning (on by default).
    bool hidesWhenStopped() const { return m_hidesWhenStopped; }
    void setHidesWhenStopped(bool hides);
    // Which spoke is brightest; advances while animating.
    int step() const { return m_step; }

    // A stopped spinner that hides when stopped stays hidden when shown
    // (for instance by addSubview).
    void setVisible(bool visible) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Style m_style;
    bool m_hidesWhenStopped = true;
    int m_step = 0;
    QPointer<Timer> m_timer;
};

}  // namespace kit
