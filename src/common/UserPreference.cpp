/*
 * Reads and writes sign-in settings through the standard user-defaults store, but keeps the
 * password in the secure store. savedPassword moves a password left under the old defaults key: it
 * returns that value and deletes the old key once the secure store accepts a copy.
 * setSavedPassword and removeSavedPassword also clear the old key. The favourites calls pass
 * straight to TLGlobal.
 */
#include "common/UserPreference.h"

#include "common/TLGlobal.h"
#include "core/SecureStore.h"
#include "core/UserDefaults.h"

namespace {
const QString kUsername = QStringLiteral("username");
const QString kLegacyPassword = QStringLiteral("password");
const QString kAutoLogin = QStringLiteral("isAutoLogin");
const QString kRemembered = QStringLiteral("isRemembered");
// The secure-store item of the saved password.
const QString kPasswordItem = QStringLiteral("password");

kit::UserDefaults &defaults()
{
    return kit::UserDefaults::standard();
}
}  // namespace

QString UserPreference::savedUsername()
{
    const QJsonValue v = defaults().value(kUsername);
    // A stored value that is not a string reads as null, the same as a missing key.
    return v.isString() ? v.toString() : QString();
}

bool UserPreference::setSavedUsername(const QString &name)
{
    return defaults().setValue(kUsername, name);
}

void UserPreference::removeSavedUsername()
{
    defaults().remove(kUsername);
}

QString UserPreference::savedPassword()
{
    // The secure store wins, and the defaults are read only when it has nothing.
    if (const auto stored = kit::SecureStore::instance().read(kPasswordItem))
        return *stored;
    const QJsonValue legacy = defaults().value(kLegacyPassword);
    if (!legacy.isString())
        return {};
    const QString password = legacy.toString();
    // The old copy goes only once the secure store holds the password.
    if (kit::SecureStore::instance().write(kPasswordItem, password))
        defaults().remove(kLegacyPassword);
    // Given back even when the write failed; the old key then stays and the next read tries the
    // move again.
    return password;
}

bool UserPreference::setSavedPassword(const QString &password)
{
    // On failure the old copy is left in place, so a password that was saved is not lost.
    if (!kit::SecureStore::instance().write(kPasswordItem, password))
        return false;
    defaults().remove(kLegacyPassword);
    return true;
}

void UserPreference::removeSavedPassword()
{
    kit::SecureStore::instance().remove(kPasswordItem);
    defaults().remove(kLegacyPassword);
}

bool UserPreference::isAutoLogin()
{
    return defaults().boolean(kAutoLogin, false);
}

void UserPreference::setAutoLogin(bool on)
{
    defaults().setValue(kAutoLogin, on);
}

bool UserPreference::isRemembered()
{
    return defaults().boolean(kRemembered, false);
}

void UserPreference::setRememPass(bool on)
{
    defaults().setValue(kRemembered, on);
}

QJsonArray UserPreference::collectedData()
{
    return TLGlobal::collections();
}

bool UserPreference::setLocalCollection(const QJsonObject &record, bool erase)
{
    return TLGlobal::setLocalCollection(record, erase);
}

bool UserPreference::isAidInLocalCollection(const QString &aid)
{
    return TLGlobal::isAidInLocalCollection(aid);
}
