#pragma once

#include "account/TLSignInSwitches.h"
#include "account/TLSignInViewControllerDelegate.h"
#include "kit/Guarded.h"
#include "screen/TLBasicViewController.h"

class TLNetError;
namespace kit {
class Button;
class ImageView;
class Label;
class TextField;
class View;
}  // namespace kit

// Signs a user in to the account server with a name or e-mail address and a
// password, optionally keeping the password and signing in at start, and
// leads to registration and password reset.
class TLSignInViewController : public TLBasicViewController {
    Q_OBJECT
public:
    explicit TLSignInViewController(QObject *parent = nullptr);

    TLSignInViewControllerDelegate *delegate() const;
    // Not owned; `guard` is the QObject the delegate is, so a gone delegate is never told.
    void setDelegate(TLSignInViewControllerDelegate *delegate, QObject *guard);

    // The signed-in user's id after a successful sign-in.
    QString UID() const { return m_uid; }
    TLSignInSwitches switches() const { return m_switches; }
    // True from a sent sign-in request until its answer.
    bool isSigningIn() const { return m_signingIn; }

    // Actions.
    void signIn();
    void rememberPassword();
    void autoSignIn();
    void registerAccount();
    void lostPassword();

    // Views, made in viewDidLoad.
    kit::ImageView *userHeadImage = nullptr;
    kit::View *inputBG = nullptr;
    kit::View *line = nullptr;
    kit::Label *userNameTagLabel = nullptr;
    kit::TextField *userName = nullptr;
    kit::Label *passwordTagLabel = nullptr;
    kit::TextField *password = nullptr;
    kit::Button *rememberPasswordBox = nullptr;
    kit::Label *rememberTagLabel = nullptr;
    kit::Button *autoSignInBox = nullptr;
    kit::Label *autoSignInTagTabel = nullptr;
    kit::Button *sigInButton = nullptr;
    kit::Button *registerAccountButton = nullptr;
    kit::Button *lostPasswordButton = nullptr;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void setupViews();
    void applySwitches();
    void signedIn(const QString &uid);
    void signInFailed(const TLNetError &error);

    kit::Guarded<TLSignInViewControllerDelegate> m_delegate;
    QString m_uid;
    TLSignInSwitches m_switches;
    bool m_signingIn = false;
};
