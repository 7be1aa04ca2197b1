#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace kit {

class Window;

// The phone's screen: the one top-level widget, of the device profile's
// size. It holds the app's windows as full-size children, stacked by level,
// so a grab of it is what the user sees.
class Screen : public QWidget {
    Q_OBJECT
public:
    explicit Screen(QWidget *parent = nullptr);
    ~Screen() override;

    // The screen windows go on by default: the latest one alive, made on
    // first use when there is none.
    static Screen *main();
    // The latest screen alive, or null.
    static Screen *current();

    // Bottom to top: by level, and within a level in the order they came
    // forward.
    QList<Window *> windows() const;
    Window *keyWindow() const { return m_key; }

    // Takes the size of the current device profile, as it is held; done by
    // itself whenever the device turns.
    void resizeToDevice();

protected:
    void resizeEvent(QResizeEvent *event) override;
    // Tab and Shift+Tab that no widget took, so also those pressed while
    // nothing has the focus.
    bool focusNextPrevChild(bool next) override;

private:
    friend class Window;
    void addWindow(Window *w);
    void removeWindow(Window *w);
    void bringToFront(Window *w);
    void setKeyWindow(Window *w) { m_key = w; }
    void restack();
    // The top window that shows, or null.
    Window *topVisibleWindow() const;

    // In the order they came forward.
    QList<QPointer<Window>> m_windows;
    QPointer<Window> m_key;
};

}  // namespace kit
