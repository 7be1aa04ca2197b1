#pragma once

#include <QObject>

class QWidget;

namespace kit {

// The phone's edit menu for the kit's text inputs: 剪切, 复制, 粘贴 and 全选,
// each only where it applies, without the desktop's undo, delete or
// shortcut texts, and inside the window. No menu when none applies.
class EditMenu : public QObject {
    Q_OBJECT
public:
    // Takes over the context menu of `edit`, a QLineEdit or QPlainTextEdit.
    static void attach(QWidget *edit);

    // The size of every menu's text on the current device: that of the body
    // text the screens show there (20 on a tablet; 16 and 17 on the 375 and
    // 414 point wide phones, 15 on the others), held upright or not.
    static double textSize();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    EditMenu();
    static EditMenu &instance();
};

}  // namespace kit
