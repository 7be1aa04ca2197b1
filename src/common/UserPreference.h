#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Saved sign-in settings. The password lives in the secure store; an older
// install may have left it under the user-defaults key "password", which the
// first read moves across.
class UserPreference {
public:
    static QString savedUsername();  // null when missing
    static bool setSavedUsername(const QString &name);
    static void removeSavedUsername();

    static QString savedPassword();  // null when none is saved
    static bool setSavedPassword(const QString &password);
    static void removeSavedPassword();

    static bool isAutoLogin();
    static void setAutoLogin(bool on);
    static bool isRemembered();
    static void setRememPass(bool on);

    // The favourites store, as TLGlobal keeps it: the stored array, empty
    // when what is stored is not an array.
    static QJsonArray collectedData();
    // False when the change could not be stored; the stored list is then unchanged.
    static bool setLocalCollection(const QJsonObject &record, bool erase);
    static bool isAidInLocalCollection(const QString &aid);
};
