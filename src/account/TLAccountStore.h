#pragma once

#include "account/TLSignInSwitches.h"

#include <QString>
#include <optional>

// What the sign-in keeps between runs: the user name, the user id, the two
// switches and, only while one of them is on, the password (secure store).
class TLAccountStore {
public:
    struct Prefill {
        TLSignInSwitches switches;
        QString userName;
        // Null unless the password is remembered.
        QString password;
    };
    struct Credentials {
        QString userName;
        QString password;
    };

    // The sign-in screen's fields and boxes as last saved.
    static Prefill prefill();
    // After a successful sign-in with these fields and boxes (the boxes are
    // stored too); false when something meant to be kept (name, password, id)
    // could not be stored.
    static bool storeAfterSignIn(const QString &userName, const QString &password, const QString &uid,
                                 const TLSignInSwitches &switches);
    // Each time the sign-in screen leaves the display.
    static void storeSwitches(const TLSignInSwitches &switches);
    // An explicit sign-out: no automatic sign-in at the next start.
    static void signedOut();
    // What the automatic sign-in at start uses, when it is on and a password is saved.
    static std::optional<Credentials> automaticSignIn();

    static QString savedUid();
};
