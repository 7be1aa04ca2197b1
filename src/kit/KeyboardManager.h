#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QVariantMap>

class QWidget;

namespace kit {

class Animation;

// Stands in for the phone's keyboard: when a text input gains keyboard focus
// the keyboard "shows", and when focus leaves text input it "hides". Moving
// from one text input to another posts the show pair again, for the new field.
// A desktop types on a hardware keyboard, so by default the notifications
// carry a zero-height end frame at the bottom of the screen, as a tablet with
// a keyboard attached reports it, and nothing moves. With the on-screen
// keyboard switched on (tests of keyboard handling do), the end frame has the
// profile's keyboard height and, while enabled, the manager lifts the edited
// field's window content so the field stays above the keyboard.
class KeyboardManager : public QObject {
    Q_OBJECT
public:
    static constexpr const char *WillShow = "KeyboardWillShow";
    static constexpr const char *DidShow = "KeyboardDidShow";
    static constexpr const char *WillHide = "KeyboardWillHide";
    static constexpr const char *DidHide = "KeyboardDidHide";
    // userInfo keys: the keyboard's end frame in screen points (QRectF) and
    // the animation duration in seconds (double).
    static constexpr const char *FrameEndKey = "frameEnd";
    static constexpr const char *DurationKey = "duration";
    // A widget with this property set to true counts as a text input.
    static constexpr const char *EditableProperty = "kitEditable";
    static constexpr double kDuration = 0.25;
    // Space kept between the edited field and the keyboard.
    static constexpr double kFieldMargin = 10;

    // Created on first use; starts watching focus changes then.
    static KeyboardManager &instance();

    bool isEnabled() const { return m_enabled; }
    // Switching off puts any lifted content back.
    void setEnabled(bool enabled);
    // Stored only: no input toolbar is drawn.
    bool isToolbarEnabled() const { return m_toolbar; }
    void setToolbarEnabled(bool enabled) { m_toolbar = enabled; }

    // Off (the default) for a hardware keyboard. Switching puts any lifted
    // content back or lifts it for the field being edited.
    bool hasOnScreenKeyboard() const { return m_onScreen; }
    void setOnScreenKeyboard(bool onScreen);

    // Whether a text input has the keyboard (of either kind).
    bool isVisible() const { return m_shown; }
    // The on-screen keyboard's height on the current device profile.
    static double keyboardHeight();
    // What the keyboard covers now: keyboardHeight(), or 0 for a hardware one.
    double coveredHeight() const { return m_onScreen ? keyboardHeight() : 0; }
    static bool isTextInput(const QWidget *w);

    // Tab and Shift+Tab on `input` move the keyboard to the next or previous
    // text input of its window, as the arrows over the phone's keyboard do.
    // Inputs take focus only by a touch, so Qt's own Tab handling skips them.
    static void watchTabKeys(QWidget *input);
    // The input that Tab (forward) or Shift+Tab moves to from `from`: the
    // next one in the focus chain, in the same window, that shows and can be
    // edited. Null when there is no other.
    static QWidget *nextInput(QWidget *from, bool forward);
    // The first (forward) or last input under `scope` in the focus chain
    // that shows and can be edited, or null: where Tab or Shift+Tab starts
    // when no input has the keyboard.
    static QWidget *firstInput(QWidget *scope, bool forward);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KeyboardManager();
    // Whether Tab may give `w` the keyboard within `scope`.
    static bool takesTab(const QWidget *w, const QWidget *scope);
    void onFocusChanged(QWidget *old, QWidget *now);
    void show(QWidget *field);
    void hide();
    void finishLater(quint64 generation, const QString &name, const QVariantMap &info);
    void liftFor(QWidget *field, bool animated);
    void setLift(double target, bool animated);
    void applyLift(double lift);
    void dropLift();

    bool m_enabled = true;
    bool m_toolbar = true;
    bool m_onScreen = false;
    bool m_shown = false;
    quint64 m_generation = 0;
    QPointer<QWidget> m_field;

    // Content moved up for the keyboard: each direct child of the window with
    // the frame it had and the frame we last gave it.
    struct Lifted {
        QPointer<QWidget> widget;
        QRectF original;
        QRectF applied;
    };
    QPointer<QWidget> m_window;
    QList<Lifted> m_lifted;
    double m_lift = 0;
    QPointer<Animation> m_animation;
};

}  // namespace kit
