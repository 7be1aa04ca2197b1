#pragma once

#include "board/TLPostMessage.h"

// The tablet's post form: the phone form's fields and rules, titled
// "我要留言", on the list's grey, with the tablet's action names.
class TLPostPadMessage : public TLPostMessage {
    Q_OBJECT
public:
    explicit TLPostPadMessage(QObject *parent = nullptr);

    void manButtonClick() { MaleButtonClick(); }
    void womenButtonClick() { FemaleButtonClick(); }
    void postButtonClick() { post(); }

protected:
    void viewDidLoad() override;
    bool isPadForm() const override { return true; }
};
