#pragma once

#include "account/TLAgreementControllerDelegate.h"
#include "kit/Guarded.h"
#include "screen/TLBasicViewController.h"

namespace kit {
class Button;
class TextView;
}  // namespace kit

// Shows the user agreement; its button accepts it.
class TLAgreementController : public TLBasicViewController {
    Q_OBJECT
public:
    explicit TLAgreementController(QObject *parent = nullptr);

    TLAgreementControllerDelegate *delegate() const;
    // Not owned; `guard` is the delegate's QObject.
    void setDelegate(TLAgreementControllerDelegate *delegate, QObject *guard);

    // Goes back, then tells the delegate.
    void agreeToIt();

    static QString agreementText();

    // Outlets.
    kit::TextView *textView = nullptr;
    kit::Button *agreeButton = nullptr;
    // The agree button's height.
    double buttonHeight = 0;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    kit::Guarded<TLAgreementControllerDelegate> m_delegate;
};
