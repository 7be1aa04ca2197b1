/*
 * Gives the account forms their shared look. It covers the ready and busy button colours with the
 * matching enabled state, the bordered input area, placeholders that hide while a field is edited,
 * and messages in the notification bar.
 */
#include "account/TLFormLook.h"

#include "common/Palette.h"
#include "kit/Button.h"
#include "kit/NotificationBar.h"
#include "kit/TextField.h"


namespace TLFormLook {

QColor readyColor()
{
    return Palette::appBlue();
}

QColor busyColor()
{
    return Palette::placeholderText();
}

void setButtonReady(kit::Button *button, bool ready)
{
    button->setEnabled(ready);
    // Enabled state and colour always change together, so a grey button is never pressable.
    button->setBackgroundColor(ready ? readyColor() : busyColor());
}

void styleInputArea(kit::View *area)
{
    area->setBorder(1, Palette::formBorder());
    area->setCornerRadius(5);
    area->setClipsToBounds(true);
}

void watchPlaceholder(QObject *context, kit::TextField *field, const QString &placeholder)
{
    field->setPlaceholder(placeholder);
    // Both connections use `context`, so Qt drops them when that screen is destroyed.
    QObject::connect(field, &kit::TextField::didBeginEditing, context, [field] { field->setPlaceholder(QString()); });
    QObject::connect(field, &kit::TextField::didEndEditing, context, [field, placeholder] {
        // The placeholder returns only if the user left the field empty.
        if (field->text().isEmpty())
            field->setPlaceholder(placeholder);
    });
}

void showBar(QWidget *host, const TLBarMessage &message)
{
    kit::NotificationBar::show(host, message.text, message.style, 0);
}

}  // namespace TLFormLook
