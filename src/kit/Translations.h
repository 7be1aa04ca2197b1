#pragma once

#include <QString>
#include <QStringList>

namespace kit {

// The app speaks simplified Chinese whatever the machine's locale: every menu
// and dialog Qt or the browser engine draws (a text field's edit menu, a web
// page's menu, a video's controls) comes in Chinese too.
class Translations {
public:
    // Makes zh_CN the default locale (the browser engine takes its language
    // from it when it starts, so call this before the first web view) and
    // installs Qt's own Chinese catalogues from `folder`, by default Qt's
    // translations folder, in place of those an earlier call installed. A
    // catalogue that is not there is skipped: the app runs on, with those
    // menus in English. Returns the catalogues installed.
    static QStringList install(const QString &folder = QString());
    // The catalogues looked for.
    static QStringList catalogues();
};

}  // namespace kit
