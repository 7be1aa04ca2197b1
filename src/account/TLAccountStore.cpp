/*
 * Keeps sign-in data between runs on top of UserPreference and the standard user defaults: the
 * user name, the uid under "UID", the remember and auto-sign-in switches, and the password only
 * while keepsPassword() holds. storeAfterSignIn and storeSwitches write the switches and drop the
 * password when they no longer allow it. signedOut and automaticSignIn read them back at sign-out
 * and at start.
 */
#include "account/TLAccountStore.h"

#include "common/UserPreference.h"
#include "core/UserDefaults.h"

namespace {
const QString kUid = QStringLiteral("UID");
}

TLAccountStore::Prefill TLAccountStore::prefill()
{
    Prefill p;
    p.switches.remember = UserPreference::isRemembered();
    p.switches.autoSignIn = UserPreference::isAutoLogin();
    p.userName = UserPreference::savedUsername();
    // The password is read only when remember is on, so otherwise it stays null even if one is
    // stored.
    if (p.switches.remember)
        p.password = UserPreference::savedPassword();
    return p;
}

bool TLAccountStore::storeAfterSignIn(const QString &userName, const QString &password, const QString &uid,
                                      const TLSignInSwitches &switches)
{
    bool kept = UserPreference::setSavedUsername(userName);
    // The boxes too, not only when the screen leaves: a run that ends before
    // then would otherwise keep a password no switch lets anyone use.
    UserPreference::setRememPass(switches.remember);
    UserPreference::setAutoLogin(switches.autoSignIn);
    if (switches.keepsPassword())
        kept = UserPreference::setSavedPassword(password) && kept;
    else
        UserPreference::removeSavedPassword();
    // The uid is written every time. The result is false if the name, a kept password or the uid
    // could not be stored.
    return kit::UserDefaults::standard().setValue(kUid, uid) && kept;
}

void TLAccountStore::storeSwitches(const TLSignInSwitches &switches)
{
    UserPreference::setRememPass(switches.remember);
    UserPreference::setAutoLogin(switches.autoSignIn);
    if (!switches.keepsPassword())
        UserPreference::removeSavedPassword();
}

void TLAccountStore::signedOut()
{
    UserPreference::setAutoLogin(false);
    // Auto sign-in has just been turned off, so only remember can still justify keeping the
    // password.
    if (!UserPreference::isRemembered())
        UserPreference::removeSavedPassword();
}

std::optional<TLAccountStore::Credentials> TLAccountStore::automaticSignIn()
{
    if (!UserPreference::isAutoLogin())
        return std::nullopt;
    const QString password = UserPreference::savedPassword();
    // An empty or missing password leaves nothing to sign in with, even while auto sign-in is on.
    if (password.isEmpty())
        return std::nullopt;
    return Credentials{UserPreference::savedUsername(), password};
}

QString TLAccountStore::savedUid()
{
    return kit::UserDefaults::standard().string(kUid);
}
