/*
 * Wires the tablet form's post button to postButtonClick, after the phone form's viewDidLoad has
 * built that button.
 */
#include "board/TLPostPadMessage.h"

#include "kit/Button.h"

TLPostPadMessage::TLPostPadMessage(QObject *parent) : TLPostMessage(parent) {}

void TLPostPadMessage::viewDidLoad()
{
    TLPostMessage::viewDidLoad();
    connect(postButton, &kit::Button::tapped, this, &TLPostPadMessage::postButtonClick);
}
