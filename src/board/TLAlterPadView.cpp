/*
 * Builds the tablet version of the board prompt: a picture that straddles the top edge of a
 * rounded panel, the message inside the panel, and two buttons side by side below it. The
 * constructor creates and styles the views once. layoutSubviews sizes everything from the current
 * bounds, so it must run again when the size changes. The buttons carry TLAlterView's tags, so
 * code that looks buttons up by tag finds them on either device's prompt.
 */
#include "board/TLAlterPadView.h"

#include "board/TLAlterView.h"
#include "common/Palette.h"
#include "core/Font.h"
#include "core/Resources.h"
#include "kit/Button.h"
#include "kit/ImageView.h"
#include "kit/Label.h"

TLAlterPadView::TLAlterPadView(QWidget *parent) : kit::View(parent)
{
    viewBG = new kit::View(this);
    viewBG->setBackgroundColor(Palette::noticeBackground());
    viewBG->setCornerRadius(10);
    viewBG->setClipsToBounds(true);
    imageBG = new kit::ImageView(this);
    imageBG->setImage(kit::Resources::image(QStringLiteral("aa")));
    imageBG->setContentMode(kit::ContentMode::AspectFit);
    messageLabel = new kit::Label(viewBG);
    messageLabel->setText(QStringLiteral(
        "欢迎来到留言板！在这里留下你的QQ号或微信号，和峡谷里的小伙伴互相加好友，一起开黑上分。"
        "点一下号码旁的“复制”，就能拷贝号码。请文明留言，勿发广告。"));
    messageLabel->setNumberOfLines(0);
    messageLabel->setLineBreak(kit::LineBreak::ByChar);
    messageLabel->setTextColor(Palette::text());
    button = new kit::Button(viewBG);
    // The tag values come from the phone view so one lookup by tag serves both prompts.
    button->setTag(TLAlterView::kCloseTag);
    button->setTitle(QStringLiteral("我知道了"));
    button->setTitleColor(Qt::white);
    button->setBackgroundColor(Palette::noticeRed());
    neverButton = new kit::Button(viewBG);
    neverButton->setTag(TLAlterView::kNeverTag);
    neverButton->setTitle(QStringLiteral("不再提示"));
    neverButton->setTitleColor(Palette::secondaryText());
    neverButton->setBorder(1, Palette::border());
}

void TLAlterPadView::layoutSubviews()
{
    const QRectF b = bounds();
    // The picture is 20% of the height, capped at 72; e.g. height 300 gives 60 and height 500
    // gives 72.
    const double picture = qMin(72.0, b.height() * 0.2);
    imageBG->setFrame(QRectF((b.width() - picture) / 2, 0, picture, picture));
    // The panel starts halfway down the picture, so the picture's lower half overlaps the panel's
    // top.
    viewBG->setFrame(QRectF(0, picture / 2, b.width(), b.height() - picture / 2));
    const QRectF p = viewBG->bounds();
    const double m = 24;
    const double buttonH = 50;
    messageLabel->setFont(kit::Font::system(22));
    // The text starts below the overlapping half of the picture plus half a margin. Its height
    // leaves room for the button row and two margins.
    messageLabel->setFrame(QRectF(m, picture / 2 + m / 2, p.width() - 2 * m, p.height() - picture / 2 - buttonH - 2 * m));
    // One margin on each side and one between the buttons; e.g. a 400-wide panel gives (400 - 72)
    // / 2 = 164 per button.
    const double w = (p.width() - 3 * m) / 2;
    button->setFrame(QRectF(m, p.height() - m - buttonH, w, buttonH));
    neverButton->setFrame(QRectF(2 * m + w, p.height() - m - buttonH, w, buttonH));
    for (kit::Button *b2 : {button, neverButton}) {
        b2->setFont(kit::Font::boldSystem(22));
        b2->setCornerRadius(buttonH / 5);
        b2->setClipsToBounds(true);
    }
}
