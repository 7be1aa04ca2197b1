#pragma once

#include <QString>

// Told once after each successful sign-in.
class TLSignInViewControllerDelegate {
public:
    virtual ~TLSignInViewControllerDelegate() = default;
    virtual void getUserIconString(const QString &iconUrl, const QString &userName, const QString &userID) = 0;
};
