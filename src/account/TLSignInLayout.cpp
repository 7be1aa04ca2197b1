/*
 * Computes every frame of the sign-in screen from the content width alone, stacking avatar, input
 * box, check-box row, button and links from top to bottom with fixed gaps. Text-bearing frames are
 * sized from measured text in the same font sizes the controller sets, rounded up to whole points,
 * so the labels fit. Only the button's height and font size depend on `pad`.
 */
#include "account/TLSignInLayout.h"

#include "core/Font.h"

#include <QtMath>

namespace {
QSizeF textSize(const char *text, double fontSize)
{
    const QFont font = kit::Font::system(fontSize);
    const QString s = QString::fromUtf8(text);
    return {std::ceil(kit::Font::textWidth(s, font)), std::ceil(kit::Font::textHeight(s, font, 10000))};
}
}  // namespace

TLSignInLayout TLSignInLayout::forWidth(double width, bool pad)
{
    TLSignInLayout l;
    // A centered 86-point square: width 320 gives x 117 and bottom 94.
    l.userHeadImage = QRectF((width - 86) / 2, 8, 86, 86);

    l.inputBG = QRectF(8, l.userHeadImage.bottom() + 18, width - 16, 93);
    l.inputCornerRadius = l.inputBG.height() / 10;
    const double boxW = l.inputBG.width();
    const double boxH = l.inputBG.height();
    // At width 320 the box is 304 by 93 at y 112; the divider sits at floor(46.5) = 46, so each
    // field gets 46 - 16 = 30 points of height.
    l.line = QRectF(0, std::floor(boxH / 2), boxW, 1);

    // Both tags are as wide as the name tag's text, so both fields start together.
    const QSizeF nameTag = textSize("用户名:", kTagFontSize);
    const double fieldX = 8 + nameTag.width() + 8;
    l.userName = QRectF(fieldX, 8, boxW - 8 - fieldX, l.line.top() - 8 - 8);
    l.password = QRectF(fieldX, l.line.bottom() + 8, l.userName.width(), boxH - 8 - (l.line.bottom() + 8));
    l.userNameTagLabel = QRectF(8, l.userName.center().y() - nameTag.height() / 2, nameTag.width(), nameTag.height());
    l.passwordTagLabel = QRectF(8, l.password.center().y() - nameTag.height() / 2, nameTag.width(), nameTag.height());

    const double rowY = l.inputBG.bottom() + 12;
    const QSizeF remember = textSize("记住密码", kTagFontSize);
    const QSizeF automatic = textSize("自动登录", kTagFontSize);
    // The boxes are squares as tall as the tag text, so they line up with their labels.
    const double box = remember.height();
    l.rememberPassword = QRectF(8, rowY, box, box);
    l.rememberTagLabel = QRectF(l.rememberPassword.right() + 8, rowY, remember.width(), remember.height());
    l.autoSignInTagTabel = QRectF(width - 8 - automatic.width(), rowY, automatic.width(), automatic.height());
    l.autoSignIn = QRectF(l.autoSignInTagTabel.left() - 8 - box, rowY, box, box);

    const double buttonW = width - 16;
    // On a phone a 304-wide button is about 40.5 points tall; with `pad` it is about 20.3.
    l.sigInButton = QRectF(8, l.rememberTagLabel.bottom() + 16, buttonW, buttonW / (pad ? 15 : 7.5));
    l.signInFontSize = pad ? 22 : 17;

    const QSizeF reg = textSize("注册新用户", kLinkFontSize);
    const QSizeF lost = textSize("忘记密码", kLinkFontSize);
    const double linkY = l.sigInButton.bottom() + 24;
    const double linkH = qMax(reg.height(), lost.height()) + 8;
    l.registerAccount = QRectF(24, linkY, reg.width(), linkH);
    l.lostPassword = QRectF(width - 24 - lost.width(), linkY, lost.width(), linkH);
    return l;
}
