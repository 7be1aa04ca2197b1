#include "account/TLSignInViewController.h"

TLSignInViewController::TLSignInViewController(QObject *parent) : TLBasicViewController(parent) {}

TLSignInViewControllerDelegate *TLSignInViewController::delegate() const
{
    return m_delegateGuard ? m_delegate : nullptr;
}

void TLSignInViewController::setDelegate(TLSignInViewControllerDelegate *delegate, QObject *guard)
{
    m_delegate = delegate;
    m_delegateGuard = guard;
}
