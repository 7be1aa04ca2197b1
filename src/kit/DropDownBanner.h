#pragma once

#include "kit/View.h"

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <functional>

namespace kit {

class Animation;
class OverlayText;
class Timer;

// The banner's colours. The defaults are plain; an app hands its own.
struct DropDownBannerColors {
    QColor background = QColor(0x33, 0x33, 0x33);
    QColor topButton = Qt::white;  // the top button's fill
    QColor topButtonTitle = Qt::black;
    // The line along the bottom edge, which keeps the banner apart from a
    // navigation bar of its own colour.
    QColor edge = QColor(255, 255, 255, 90);
};

// A banner that drops from the top of the window: picture, title, subtitle
// and two stacked buttons. A tap on its body dismisses it, and so may a
// timer. Each button runs its action and then dismisses the banner with the
// animation. The dismissed callback runs once, however the banner goes, and
// the banner deletes itself afterwards.
class DropDownBanner : public View {
    Q_OBJECT
public:
    static constexpr double kPushSeconds = 5.0;

    DropDownBanner(QWidget *host, const QString &title, const QString &subtitle, const QPixmap &image,
                   const QString &topButton, const QString &bottomButton, const DropDownBannerColors &colors = {});

    // `autoDismissSeconds` <= 0 keeps it until tapped or dismissed.
    void present(bool animated, double autoDismissSeconds = 0);
    void dismiss(bool animated = true);
    bool isShowing() const { return m_state == State::Showing; }

    QString title() const;
    QString subtitle() const;

    void setOnTopButton(std::function<void()> action) { m_onTop = std::move(action); }
    void setOnBottomButton(std::function<void()> action) { m_onBottom = std::move(action); }
    void setOnDismissed(std::function<void()> action) { m_onDismissed = std::move(action); }

    void layoutSubviews() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    enum class State { Ready, Showing, Leaving, Gone };
    double bannerHeight() const;
    void setShown(double shown);
    void buttonTapped(const std::function<void()> &action);
    void finish();

    QPixmap m_image;
    QColor m_edge;
    OverlayText *m_title = nullptr;
    OverlayText *m_subtitle = nullptr;
    OverlayText *m_topButton = nullptr;
    OverlayText *m_bottomButton = nullptr;
    State m_state = State::Ready;
    bool m_pressed = false;
    QPointer<Timer> m_timer;
    QPointer<Animation> m_animation;
    std::function<void()> m_onTop;
    std::function<void()> m_onBottom;
    std::function<void()> m_onDismissed;
};

}  // namespace kit
