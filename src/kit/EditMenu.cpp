/*
 * Replaces the context menu of line and plain-text inputs with a short menu built from the input's
 * current state. attach installs one shared filter on the input, and also on a plain edit's
 * viewport. On a context-menu event the filter reads the input's state and adds only the entries
 * that apply. It then pops the menu up through MenuPlacement at a text size that depends on the
 * device.
 */
#include "kit/EditMenu.h"

#include "core/Device.h"
#include "kit/MenuPlacement.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

namespace kit {

namespace {

// What the pressed input allows, read the same way for both kinds.
struct InputState {
    bool editable = false;
    bool selection = false;
    bool text = false;
    bool secret = false;
};

InputState stateOf(const QWidget *edit)
{
    InputState s;
    // A plain-text edit is never treated as secret. A line edit counts as secret in any echo mode
    // other than Normal.
    if (auto *line = qobject_cast<const QLineEdit *>(edit)) {
        s.editable = !line->isReadOnly();
        s.selection = line->hasSelectedText();
        s.text = !line->text().isEmpty();
        s.secret = line->echoMode() != QLineEdit::Normal;
    } else if (auto *plain = qobject_cast<const QPlainTextEdit *>(edit)) {
        s.editable = !plain->isReadOnly();
        s.selection = plain->textCursor().hasSelection();
        s.text = !plain->document()->isEmpty();
    }
    return s;
}

template <typename Edit>
void addEntries(QMenu *menu, Edit *edit, const InputState &s)
{
    auto add = [&](const char *text, auto slot) {
        // The input serves as the connection's context, so the action stops working once the input
        // is destroyed. The action calls the given member of Edit on that input.
        QObject::connect(menu->addAction(QString::fromUtf8(text)), &QAction::triggered, edit,
                         [edit, slot] { (edit->*slot)(); });
    };
    // A password's characters never leave the field.
    const bool copies = s.selection && !s.secret;
    if (copies && s.editable)
        add("剪切", &Edit::cut);
    if (copies)
        add("复制", &Edit::copy);
    // Paste is offered only when the clipboard holds text.
    if (s.editable && !QGuiApplication::clipboard()->text().isEmpty())
        add("粘贴", &Edit::paste);
    if (s.text)
        add("全选", &Edit::selectAll);
}

}  // namespace

EditMenu::EditMenu() : QObject(QCoreApplication::instance()) {}

double EditMenu::textSize()
{
    const DeviceProfile &device = Device::current();
    if (device.isPad())
        return 20;
    // Comparing the short and long sides gives the same answer in either orientation; for example,
    // 667 by 375 gives 16.
    const double narrow = qMin(device.width, device.height);
    const double tall = qMax(device.width, device.height);
    if (narrow == 375 && tall == 667)
        return 16;
    if (narrow == 414 && tall == 736)
        return 17;
    return 15;
}

EditMenu &EditMenu::instance()
{
    // Created once and parented to the application object, so every attached input shares the same
    // filter.
    static EditMenu *menu = new EditMenu;
    return *menu;
}

void EditMenu::attach(QWidget *edit)
{
    edit->installEventFilter(&instance());
    // A mouse's press reaches a many-line input through its viewport.
    if (auto *plain = qobject_cast<QPlainTextEdit *>(edit))
        plain->viewport()->installEventFilter(&instance());
}

bool EditMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ContextMenu)
        return QObject::eventFilter(watched, event);
    auto *edit = qobject_cast<QWidget *>(watched);
    if (!edit)
        return false;
    // Events that arrive from a plain edit's viewport are handled as if they came from the edit
    // itself.
    if (auto *plain = qobject_cast<QPlainTextEdit *>(edit->parentWidget()); plain && plain->viewport() == edit)
        edit = plain;
    auto *menu = new QMenu(edit);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const InputState state = stateOf(edit);
    if (auto *line = qobject_cast<QLineEdit *>(edit))
        addEntries(menu, line, state);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(edit))
        addEntries(menu, plain, state);
    // An empty menu is dropped, but the event still counts as handled, so no default menu appears
    // in its place.
    if (menu->isEmpty()) {
        delete menu;
        return true;
    }
    MenuPlacement::popup(menu, edit, static_cast<QContextMenuEvent *>(event)->globalPos(), textSize());
    return true;
}

}  // namespace kit
