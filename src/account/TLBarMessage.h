#pragma once

#include "kit/NotificationBar.h"

#include <QString>

// A message for the notification bar with its style.
struct TLBarMessage {
    QString text;
    kit::NotificationBar::Style style = kit::NotificationBar::Error;

    bool operator==(const TLBarMessage &) const = default;
};
