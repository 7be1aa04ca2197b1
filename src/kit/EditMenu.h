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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    EditMenu();
    static EditMenu &instance();
};

}  // namespace kit
