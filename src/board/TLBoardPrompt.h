#pragma once

#include <QSizeF>
#include <functional>

class QWidget;
namespace kit {
class View;
}

// The prompt the board list lays over the whole window: whether it shows
// ("ISPROMPT", absent means yes), its size by screen, and the overlay.
class TLBoardPrompt {
public:
    static constexpr const char *kStoreKey = "ISPROMPT";

    static bool shouldShow();
    static void setShouldShow(bool show);
    static QSizeF promptSize();

    // A dimmed backdrop over the key window (covering the bar and taking
    // every touch) with the device's prompt on it, centred 5 points right of
    // `listView`'s centre. The prompt's buttons store the choice, remove the
    // backdrop (also after the list has gone) and tell `done` (true for
    // "never again").
    static kit::View *show(QWidget *listView, std::function<void(bool never)> done);
};
