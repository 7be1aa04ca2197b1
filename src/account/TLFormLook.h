#pragma once

#include <QColor>
#include <QString>

class QObject;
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
// The input area's frame: 1-point "#DFDFDF" border, corner radius 5, clipped.
void styleInputArea(kit::View *area);
// The placeholder goes while the field is edited and comes back when it is left empty.
void watchPlaceholder(QObject *context, kit::TextField *field, const QString &placeholder);

}  // namespace TLFormLook
