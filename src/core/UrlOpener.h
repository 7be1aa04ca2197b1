#pragma once

#include <QUrl>
#include <functional>

namespace kit {

// Opens an address outside the app (the desktop's browser or store
// handler). Only web and app-store addresses are handed on: http, https,
// itms-apps and itms-appss; anything else (file, javascript, custom
// schemes) is refused.
class UrlOpener {
public:
    using Handler = std::function<bool(const QUrl &)>;

    static bool canOpen(const QUrl &url);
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
