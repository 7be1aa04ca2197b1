#include "account/TLFormLook.h"

#include "common/TLColorFromHex.h"
#include "kit/Button.h"
#include "kit/NotificationBar.h"
#include "kit/TextField.h"

#include <QEvent>
#include <QPointer>

namespace TLFormLook {

QColor readyColor()
{
    return TLColorFromHex(QStringLiteral("#164879"));
}

QColor busyColor()
{
    return QColor(0xAA, 0xAA, 0xAA);
}

void setButtonReady(kit::Button *button, bool ready)
{
    button->setEnabled(ready);
    button->setBackgroundColor(ready ? readyColor() : busyColor());
}

void styleInputArea(kit::View *area)
{
    area->setBorder(1, TLColorFromHex(QStringLiteral("#DFDFDF")));
    area->setCornerRadius(5);
    area->setClipsToBounds(true);
}

void watchPlaceholder(QObject *context, kit::TextField *field, const QString &placeholder)
{
    field->setPlaceholder(placeholder);
    QObject::connect(field, &kit::TextField::didBeginEditing, context, [field] { field->setPlaceholder(QString()); });
    QObject::connect(field, &kit::TextField::didEndEditing, context, [field, placeholder] {
        if (field->text().isEmpty())
            field->setPlaceholder(placeholder);
    });
}

namespace {
// Lays the form out again when its bar hides, which it does as it leaves.
class BarWatcher : public QObject {
public:
    BarWatcher(QObject *bar, QObject *context, std::function<void()> relayout)
        : QObject(bar), m_context(context), m_relayout(std::move(relayout))
    {
        bar->installEventFilter(this);
    }

private:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && m_context)
            m_relayout();
        return false;
    }
    QPointer<QObject> m_context;
    std::function<void()> m_relayout;
};
}  // namespace

void showBar(QWidget *host, const TLBarMessage &message, QObject *context, const std::function<void()> &relayout)
{
    kit::NotificationBar *bar = kit::NotificationBar::show(host, message.text, message.style, 0);
    if (!bar || !relayout)
        return;
    new BarWatcher(bar, context, relayout);
    relayout();
}

double barInset(const QWidget *host)
{
    double inset = 0;
    if (!host)
        return inset;
    for (const kit::NotificationBar *bar : host->findChildren<kit::NotificationBar *>(Qt::FindDirectChildrenOnly)) {
        if (!bar->isHidden())
            inset = qMax(inset, bar->frame().bottom());
    }
    return inset;
}

}  // namespace TLFormLook
