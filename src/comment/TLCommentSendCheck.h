#pragma once

#include <QString>

// What pressing "发表" does with the field's text.
class TLCommentSendCheck {
public:
    enum class Step {
        Empty,   // nothing but spaces: refused
        SignIn,  // nobody signed in at the comment service: the sign-in screen
        Submit,
    };
    static Step check(const QString &text, bool signedIn);
};
