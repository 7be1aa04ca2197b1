#pragma once

#include "kit/View.h"

#include <QPointer>

namespace kit {

class Screen;
class ViewController;

// Alert windows stay above every normal one.
enum class WindowLevel { Normal = 0, Alert = 2000 };

// A full-screen layer of the screen that shows one root controller. A
// window is hidden until made visible; its root controller gets the
// appearance calls while the window shows. A web view in full screen shows
// its content in a window of this very class, made for the purpose.
class Window : public View {
    Q_OBJECT
public:
    // Posted, with the window as object, when a window is shown or hidden.
    static constexpr const char *DidBecomeVisible = "WindowDidBecomeVisible";
    static constexpr const char *DidBecomeHidden = "WindowDidBecomeHidden";

    explicit Window(Screen *screen = nullptr);
    ~Window() override;

    Screen *screen() const;

    ViewController *rootViewController() const;
    // Shows the controller's view over the whole window. An owner-less
    // controller becomes the window's; a replaced one the window owns is
    // deleted after its disappear calls.
    void setRootViewController(ViewController *vc);

    void makeKeyAndVisible();
    void makeKey();
    bool isKeyWindow() const;
    static Window *keyWindow();

    WindowLevel windowLevel() const { return m_level; }
    void setWindowLevel(WindowLevel level);

    // The window a widget is shown in, or null.
    static Window *of(const QWidget *w);

    void setVisible(bool visible) override;

protected:
    void layoutSubviews() override;

private:
    friend class Screen;
    // The root, or what it presents, on top.
    ViewController *topController() const;

    QPointer<Screen> m_screen;
    QPointer<ViewController> m_root;
    WindowLevel m_level = WindowLevel::Normal;
    bool m_shown = false;
};

}  // namespace kit
