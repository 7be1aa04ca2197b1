#pragma once

// Told when the user accepts the user agreement.
class TLAgreementControllerDelegate {
public:
    virtual ~TLAgreementControllerDelegate() = default;
    virtual void agreeToTheAgreement() = 0;
};
