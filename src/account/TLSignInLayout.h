#pragma once

#include <QRectF>

// Frames of the sign-in screen for a content area `width` points wide,
// following the screen width as its constraints do.
struct TLSignInLayout {
    QRectF userHeadImage;
    QRectF inputBG;
    QRectF line;  // inside inputBG
    QRectF userNameTagLabel;  // the four below inside inputBG too
    QRectF userName;
    QRectF passwordTagLabel;
    QRectF password;
    QRectF rememberPassword;
    QRectF rememberTagLabel;
    QRectF autoSignIn;
    QRectF autoSignInTagTabel;
    QRectF sigInButton;
    QRectF registerAccount;
    QRectF lostPassword;
    double inputCornerRadius = 0;
    double signInFontSize = 17;

    static TLSignInLayout forWidth(double width, bool pad);
    static constexpr double kFieldFontSize = 17;
    static constexpr double kTagFontSize = 17;
    static constexpr double kLinkFontSize = 17;
};
