#pragma once

#include "account/TLBarMessage.h"
#include "screen/TLBasicViewController.h"

#include <QJsonValue>

namespace kit {
class Button;
class TextField;
class View;
}  // namespace kit

// Asks the forum to mail a password-change message to the address the user
// registered with.
class TLForgetPassword : public TLBasicViewController {
    Q_OBJECT
public:
    explicit TLForgetPassword(QObject *parent = nullptr);

    static bool validateEmail(const QString &text);

    // Actions: the button, and the field's Return key.
    void findbackButtonClicked();
    void TextField_DidEndOnExit();

    bool isBusy() const { return m_busy; }

    // Outlets.
    kit::View *inputArea = nullptr;
    kit::TextField *emailField = nullptr;
    kit::Button *findbackButton = nullptr;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void findbackPassword();
    void finished();

    bool m_busy = false;
};
