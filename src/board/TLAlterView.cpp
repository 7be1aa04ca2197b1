/*
 * Builds the phone version of the board prompt on a white rounded card: the message on a tinted
 * block, an orange hint line, and a close button beside a never-again button. The constructor
 * creates the views and sets fixed styles. layoutSubviews picks fonts by device and places every
 * view as a fraction of the bounds, working upward from the buttons. textFontSize is static so the
 * size can be read without an instance.
 */
#include "board/TLAlterView.h"

#include "common/Palette.h"
#include "core/Device.h"
#include "core/Font.h"
#include "kit/Button.h"
#include "kit/Label.h"

namespace {
// Unlike the tablet text, this message has no copy instruction, because xiaoxiLabel shows that
// hint separately.
const QString kMessage = QStringLiteral(
    "欢迎来到留言板！在这里留下你的QQ号或微信号，和峡谷里的小伙伴互相加好友，一起开黑上分。"
    "请文明留言，勿发广告。");
}

TLAlterView::TLAlterView(QWidget *parent) : kit::View(parent)
{
    setBackgroundColor(Qt::white);
    setCornerRadius(10);
    setClipsToBounds(true);
    textLabel = new kit::Label(this);
    textLabel->setText(kMessage);
    textLabel->setNumberOfLines(0);
    textLabel->setLineBreak(kit::LineBreak::ByChar);
    textLabel->setTextColor(Palette::text());
    textLabel->setBackgroundColor(Palette::noticeBackground());
    xiaoxiLabel = new kit::Label(this);
    xiaoxiLabel->setText(QStringLiteral("点号码旁的“复制”即可拷贝"));
    xiaoxiLabel->setTextAlignment(kit::TextAlignment::Center);
    xiaoxiLabel->setTextColor(Palette::orange());
    xiaoxiLabel->setFont(kit::Font::system(13));
    closeButton = new kit::Button(this);
    closeButton->setTag(kCloseTag);
    closeButton->setTitle(QStringLiteral("我知道了"));
    closeButton->setTitleColor(Qt::white);
    closeButton->setBackgroundColor(Palette::actionBlue());
    tishiButton = new kit::Button(this);
    tishiButton->setTag(kNeverTag);
    tishiButton->setTitle(QStringLiteral("不再提示"));
    tishiButton->setTitleColor(Qt::white);
    tishiButton->setBackgroundColor(Palette::noticeRed());
}

// The size is picked by screen: tablet 22, a 375×667 screen 16, a 414×736 screen 18, and any other
// screen 15.
double TLAlterView::textFontSize()
{
    const kit::DeviceProfile &d = kit::Device::current();
    if (d.isPad())
        return 22;
    if (d.is(375, 667))
        return 16;
    if (d.is(414, 736))
        return 18;
    return 15;
}

void TLAlterView::layoutSubviews()
{
    // Fonts are set here rather than in the constructor because they depend on the device. On a
    // tablet the buttons use 25 and the hint uses 27 in place of its default 13.
    const bool pad = kit::Device::isPad();
    const double size = textFontSize();
    textLabel->setFont(kit::Font::system(size));
    textLabel->setCornerRadius(10);
    textLabel->setClipsToBounds(true);
    tishiButton->setFont(kit::Font::boldSystem(pad ? 25 : size));
    closeButton->setFont(kit::Font::boldSystem(pad ? 25 : size));
    if (pad)
        xiaoxiLabel->setFont(kit::Font::system(27));

    const QRectF b = bounds();
    // Every measure scales with the card; e.g. 315×315 gives m 18.9, buttonH 50.4, tipH 37.8 and
    // buttonY 245.7.
    const double m = b.width() * 0.06;
    const double buttonH = b.height() * 0.16;
    const double tipH = b.height() * 0.12;
    const double buttonY = b.height() - m - buttonH;
    closeButton->setFrame(QRectF(m, buttonY, (b.width() - 3 * m) / 2, buttonH));
    // The second button starts one margin past the first button's right edge, so the row ends one
    // margin from the card's edge.
    tishiButton->setFrame(QRectF(closeButton->frame().right() + m, buttonY, (b.width() - 3 * m) / 2, buttonH));
    for (kit::Button *button : {closeButton, tishiButton}) {
        button->setCornerRadius(buttonH / 5);
        button->setClipsToBounds(true);
    }
    // The hint sits half a margin above the buttons. With the numbers above, its top is 245.7 −
    // 37.8 − 9.45 = 198.45.
    xiaoxiLabel->setFrame(QRectF(m, buttonY - tipH - m / 2, b.width() - 2 * m, tipH));
    // The height ends half a margin above the hint. Starting at y = m, the text in the example
    // ends at 189.0.
    textLabel->setFrame(QRectF(m, m, b.width() - 2 * m, xiaoxiLabel->frame().top() - 3 * m / 2));
}
