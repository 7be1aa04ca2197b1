#pragma once

#include "common/TLBasicViewController.h"

#include <QPointer>

// Told once after a successful sign-in.
class TLSignInViewControllerDelegate {
public:
    virtual ~TLSignInViewControllerDelegate() = default;
    virtual void getUserIconString(const QString &iconUrl, const QString &userName, const QString &userID) = 0;
};

class TLSignInViewController : public TLBasicViewController {
    Q_OBJECT
public:
    explicit TLSignInViewController(QObject *parent = nullptr);

    TLSignInViewControllerDelegate *delegate() const;
    // Not owned; `guard` is the QObject the delegate is, so a gone delegate is never told.
    void setDelegate(TLSignInViewControllerDelegate *delegate, QObject *guard);

private:
    TLSignInViewControllerDelegate *m_delegate = nullptr;
    QPointer<QObject> m_delegateGuard;
};
