#include "board/TLPostPadMessage.h"

TLPostPadMessage::TLPostPadMessage(QObject *parent) : TLPostMessage(parent) {}
