#pragma once

// The sign-in screen's two check boxes. Automatic sign-in is never on while
// the password is not remembered.
struct TLSignInSwitches {
    bool remember = false;
    bool autoSignIn = false;

    // Turning remember off turns automatic sign-in off too.
    void toggleRemember()
    {
        remember = !remember;
        if (!remember)
            autoSignIn = false;
    }
    // Turning automatic sign-in on turns remember on too.
    void toggleAutoSignIn()
    {
        autoSignIn = !autoSignIn;
        if (autoSignIn)
            remember = true;
    }
    // Only then may the password stay in the secure store.
    bool keepsPassword() const { return remember || autoSignIn; }

    bool operator==(const TLSignInSwitches &) const = default;
};
