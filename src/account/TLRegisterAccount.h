/*
 * Declares the registration screen: three static checks for e-mail, password and nickname, the
 * button actions, and private steps from registerAccount to replied or failed, with a SuccessBlock
 * that carries the new name and password out. It also serves as the agreement controller's
 * delegate through agreeToTheAgreement. The outlet pointers start null, so nothing may touch them
 * before the view exists.
 */
#pragma once

#include "account/TLBarMessage.h"
#include "account/TLAgreementControllerDelegate.h"
#include "screen/TLBasicViewController.h"

#include <QJsonValue>
#include <functional>

class TLNetError;
namespace kit {
class Button;
class Label;
class TextField;
class View;
}  // namespace kit

// Creates an account on the account server once the user agreement is
// accepted, and hands the new name and password back to the sign-in screen.
class TLRegisterAccount : public TLBasicViewController, public TLAgreementControllerDelegate {
    Q_OBJECT
public:
    using SuccessBlock = std::function<void(const QString &userName, const QString &password)>;

    explicit TLRegisterAccount(QObject *parent = nullptr);

    static bool validateEmail(const QString &text);
    static bool validatePassword(const QString &text);
    static bool validateNickname(const QString &text);

    // Set it before the screen is shown; the sign-in screen uses it to fill its name and password
    // fields after a successful registration.
    void setSuccessBlock(SuccessBlock block) { m_successBlock = std::move(block); }

    // Actions.
    void registerButtonClicked();
    void displayPasswordClicked();
    void readAgreementClicked();
    void agreementClicked();
    void agreeToTheAgreement() override;

    bool isAgreementAccepted() const;
    bool isBusy() const { return m_busy; }

    // Outlets.
    kit::View *inputArea = nullptr;
    kit::TextField *emailField = nullptr;
    kit::TextField *password = nullptr;
    kit::TextField *nickName = nullptr;
    kit::Button *displayPassword = nullptr;
    kit::Button *readAgreement = nullptr;
    kit::Button *agreementButton = nullptr;
    kit::Label *agreementLabel = nullptr;
    kit::Button *registerButton = nullptr;
    kit::Label *theStar = nullptr;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void buildInterface();
    void applyAgreementState();
    void setButtonReady();
    void registerAccount();
    void replied(const QJsonValue &reply, const QString &userName, const QString &secret);
    void failed();

    SuccessBlock m_successBlock;
    QList<kit::View *> m_separators;
    bool m_busy = false;
};
