#pragma once

#include <QSizeF>

class QObject;
class QWidget;
namespace kit {
class Button;
class View;
}  // namespace kit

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
    // `listView`'s centre. Whoever shows it wires the two buttons while
    // `owner` lives; once it is gone they store their choice and close the
    // backdrop themselves.
    static kit::View *show(QWidget *listView, QObject *owner);
    // The close button (shows again next time) and the never-again button.
    static kit::Button *closeButton(kit::View *backdrop);
    static kit::Button *neverButton(kit::View *backdrop);
    // Stores the choice and removes the backdrop.
    static void dismiss(kit::View *backdrop, bool showAgain);
};
