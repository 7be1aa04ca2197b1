#pragma once

#include "account/TLBarMessage.h"

#include <QColor>
#include <QString>
#include <functional>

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
// The input area's frame: 1-point "#DFDFDF" border, corner radius 5, clipped.
void styleInputArea(kit::View *area);
// The placeholder goes while the field is edited and comes back when it is left empty.
void watchPlaceholder(QObject *context, kit::TextField *field, const QString &placeholder);
// Shows `message` in the notification bar at the top of `host` and calls
// `relayout` (while `context` lives) when the bar comes and once it has gone,
// so a form can move down out of its way: the bar hides no field.
void showBar(QWidget *host, const TLBarMessage &message, QObject *context, const std::function<void()> &relayout);
// How far a form at the top of `host` moves down for the bar showing there.
double barInset(const QWidget *host);

}  // namespace TLFormLook
