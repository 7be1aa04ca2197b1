#pragma once

#include "account/TLBarMessage.h"

#include <QColor>
#include <QString>

class QObject;
class QWidget;
namespace kit {
class Button;
class TextField;
class View;
}  // namespace kit

// Small pieces the account forms share.
namespace TLFormLook {

// The colour of a submit button that can be pressed.
QColor readyColor();
// The light grey of a submit button that waits or may not be pressed.
QColor busyColor();
// Enabled with the ready colour, or disabled in light grey.
void setButtonReady(kit::Button *button, bool ready);
// The input area's frame: 1-point Palette::formBorder() border, corner radius 5, clipped.
void styleInputArea(kit::View *area);
// The placeholder goes while the field is edited and comes back when it is left empty.
void watchPlaceholder(QObject *context, kit::TextField *field, const QString &placeholder);
// Shows `message` in the notification bar at the top of `host`. The bar lies
// over the form and lets touches through: nothing the user is aiming at
// moves while it comes and goes.
void showBar(QWidget *host, const TLBarMessage &message);

}  // namespace TLFormLook
