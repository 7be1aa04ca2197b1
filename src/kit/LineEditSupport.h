#pragma once

class QColor;
class QEvent;
class QLineEdit;
class QWidget;

namespace kit {

// What the kit's one-line inputs (text field, search bar) do with the line
// edit inside them, so that it behaves as on the phone.
class LineEditSupport {
public:
    enum class Editing { Unchanged, Began, Ended };

    // No frame or background of its own; focus only by a touch, by program
    // or by Tab from another input; the phone's edit menu; its events go
    // through `host`'s event filter.
    static void setUp(QLineEdit *edit, QWidget *host);
    // Text colours on a see-through background.
    static void setColors(QLineEdit *edit, const QColor &text, const QColor &placeholder);
    static bool becomeFirstResponder(QWidget *host, QLineEdit *edit);
    static void resignFirstResponder(QLineEdit *edit);
    // What a focus event on the edit means for editing.
    static Editing editingChange(const QEvent *event);
};

}  // namespace kit
