#pragma once

#include "kit/SwipeTracker.h"
#include "kit/ViewController.h"

#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <functional>

namespace kit {

class View;

// A content controller over a left menu. Opening the menu shrinks the
// content (shown as a picture of itself, since widgets cannot be scaled) and
// moves it to the right, over a background image, with a drop shadow drawn
// by a view of its own behind it. While open, a tap or drag on the content
// closes the menu; while closed, a drag from the left edge opens it when the
// pan gesture is enabled. The menu and the content get appear/disappear
// calls as the menu opens and closes. Being the outermost controller, the
// container is what presents modal screens over everything.
class SideMenuContainer : public ViewController {
    Q_OBJECT
public:
    explicit SideMenuContainer(ViewController *content = nullptr, ViewController *leftMenu = nullptr,
                               QObject *parent = nullptr);

    ViewController *contentViewController() const { return m_content; }
    void setContentViewController(ViewController *content);
    ViewController *leftMenuViewController() const { return m_menu; }
    void setLeftMenuViewController(ViewController *menu);
    // The menu is hidden until opened: `make` builds it when it is first
    // needed (opened, dragged open, or `loadLeftMenu`), so a start need not
    // build it for its first frame. A menu set directly replaces the loader.
    void setLeftMenuLoader(std::function<ViewController *()> make);
    // Builds the menu now if a loader waits; returns the menu.
    ViewController *loadLeftMenu();

    QPixmap backgroundImage() const { return m_background; }
    void setBackgroundImage(const QPixmap &image);
    // The background shows only behind an open menu: `load` makes it when the
    // menu first opens, so a start does not decode it for its first frame.
    void setBackgroundImageLoader(std::function<QPixmap()> load);

    struct Shadow {
        bool enabled = false;
        QColor color = Qt::black;
        QPointF offset;
        double opacity = 0;
        double radius = 0;
    };
    Shadow contentShadow() const { return m_shadow; }
    void setContentShadow(const Shadow &shadow);

    // Light status-bar text while the menu is open.
    bool lightStatusBarOverMenu() const { return m_lightOverMenu; }
    void setLightStatusBarOverMenu(bool light) { m_lightOverMenu = light; }

    bool panGestureEnabled() const { return m_panEnabled; }
    void setPanGestureEnabled(bool enabled) { m_panEnabled = enabled; }

    void showLeftMenu(bool animated = true);
    void hideMenu(bool animated = true);
    bool isMenuVisible() const { return m_open; }

    // Scale of the content while the menu is open, and where its left edge
    // then sits, as a part of the container's width.
    static constexpr double kContentScale = 0.7;
    static constexpr double kContentLeft = 0.7;
    // Width of the strip along the left edge where an opening drag starts.
    static constexpr double kEdgeWidth = 20;
    static constexpr double kTransitionSeconds = 0.35;

    StatusBarStyle preferredStatusBarStyle() const override;

protected:
    void loadView() override;
    void viewDidLayoutSubviews() override;
    QList<ViewController *> childrenForAppearance() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Slot { Content, Menu };

    // Swaps the content or the menu for `child`.
    void setChild(Slot which, ViewController *child);
    // The second half of swapping the content or the menu: `child` is already
    // adopted and in place; `old` leaves. `shows` when the slot is on screen.
    void replaceChild(ViewController *old, ViewController *child, bool shows);
    void apply(double progress);
    void moveTo(bool open, bool animated);
    // From where the menu is to `target` over `seconds`; then the appearance
    // transitions begun for `leaving` and `arriving` end, when `onScreen`.
    void slideTo(double target, bool animated, double seconds, ViewController *leaving, ViewController *arriving,
                 bool onScreen);
    void takeSnapshot();
    void updateShadowImage();
    QRectF contentFrameAt(double progress) const;
    bool handleMouse(QWidget *target, QEvent *event);

    QPointer<ViewController> m_content;
    QPointer<ViewController> m_menu;
    std::function<ViewController *()> m_menuLoader;
    QPixmap m_background;
    std::function<QPixmap()> m_backgroundLoader;
    Shadow m_shadow;
    bool m_lightOverMenu = false;
    bool m_panEnabled = true;

    bool m_open = false;
    double m_progress = 0;
    QPointer<View> m_shadowView;
    QPointer<View> m_snapshot;
    QPointer<View> m_cover;

    SwipeTracker m_swipe;
    bool m_dragOpens = false;
    double m_startProgress = 0;
};

}  // namespace kit
