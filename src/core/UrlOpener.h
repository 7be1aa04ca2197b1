#pragma once

#include <QUrl>
#include <functional>

namespace kit {

// Opens an address outside the app (the desktop's browser or store
// handler). Only web and app-store addresses are handed on: http, https,
// itms-apps and itms-appss; anything else (file, javascript, custom
// schemes) is refused. An address nothing on the desktop can open fails
// without a word on the console; why is a debug line of "canyon.app".
class UrlOpener {
public:
    using Handler = std::function<bool(const QUrl &)>;

    static bool canOpen(const QUrl &url);
    // Whether the desktop has a program to hand `url` to, looked for where
    // Qt's desktop services look: the sandbox's portal, xdg-open, the
    // browser $DEFAULT_BROWSER or $BROWSER names (not for mailto:), the
    // desktop's own opener, a known browser.
    static bool hasHandler(const QUrl &url);
    // False when the address is refused or nothing could open it.
    static bool open(const QUrl &url);
    // A mailto: address: a message the user finishes and sends in the
    // desktop's mail program. Nothing but mailto: is handed on.
    static bool openMail(const QUrl &url);
    // Tests record the addresses instead; an empty handler restores the
    // desktop's.
    static void setHandler(Handler handler);
};

}  // namespace kit
