/*
 * Shows the user agreement as read-only text with an accept button below it. Pressing the button
 * goes back one screen and then tells the delegate, which is held through kit::Guarded with its
 * own QObject as guard. viewDidLoad creates both widgets and lays them out at once.
 * viewDidLayoutSubviews pins the button to the bottom and lets the text fill the space above it.
 */
#include "account/TLAgreementController.h"

#include "AppSettings.h"
#include "common/Palette.h"
#include "core/Device.h"
#include "core/Font.h"
#include "kit/Button.h"
#include "kit/NavigationController.h"
#include "kit/TextView.h"
#include "kit/View.h"
#include "screen/CustomBarButtonItem.h"

#include <QPlainTextEdit>

TLAgreementController::TLAgreementController(QObject *parent) : TLBasicViewController(parent) {}

TLAgreementControllerDelegate *TLAgreementController::delegate() const
{
    return m_delegate;
}

void TLAgreementController::setDelegate(TLAgreementControllerDelegate *delegate, QObject *guard)
{
    m_delegate.reset(delegate, guard);
}

void TLAgreementController::viewDidLoad()
{
    TLBasicViewController::viewDidLoad();
    view()->setContentsImage({});
    view()->setBackgroundColor(Qt::white);
    setTitle(QStringLiteral("用户协议"));
    CustomBarButtonItem::setRightItemWithEmpty(navigationItem());

    // On a pad both the text and the button use larger fonts.
    const bool pad = kit::Device::isPad();
    textView = new kit::TextView(view());
    textView->setEditable(false);
    textView->setFont(kit::Font::system(pad ? 18 : 14));
    textView->setTextColor(Palette::text());
    textView->setText(agreementText());
    textView->show();

    agreeButton = new kit::Button(view());
    agreeButton->setTitle(QStringLiteral("同意并返回"));
    agreeButton->setTitleColor(Qt::white);
    agreeButton->setBackgroundColor(Palette::appBlue());
    agreeButton->setCornerRadius(5);
    agreeButton->setFont(kit::Font::system(pad ? 20 : 17));
    connect(agreeButton, &kit::Button::tapped, this, &TLAgreementController::agreeToIt);
    agreeButton->show();

    // buttonHeight must be set before the layout call below, which reads it.
    buttonHeight = 44;
    // Places the new widgets at the view's current size right away.
    viewDidLayoutSubviews();
}

void TLAgreementController::viewDidLayoutSubviews()
{
    TLBasicViewController::viewDidLayoutSubviews();
    // Layout can run before viewDidLoad has made the widgets; without this check it would use null
    // outlets.
    if (!agreeButton)
        return;
    const double w = view()->width();
    const double h = view()->height();
    const double margin = kit::Device::isPad() ? 40 : 12;
    // Example: a phone view 375 by 600 puts the button at (12, 544) with size 351 by 44. The text
    // then runs from y 8 down to 532, which is 12 above the button.
    agreeButton->setFrame(QRectF(margin, h - 12 - buttonHeight, w - 2 * margin, buttonHeight));
    textView->setFrame(QRectF(margin, 8, w - 2 * margin, agreeButton->frame().top() - 12 - 8));
}

void TLAgreementController::agreeToIt()
{
    // The delegate is read before the pop, so it is told only after the screen below is back on
    // top.
    TLAgreementControllerDelegate *d = delegate();
    if (kit::NavigationController *nav = navigationController())
        nav->pop(true);
    if (d)
        d->agreeToTheAgreement();
}

QString TLAgreementController::agreementText()
{
    // QString::arg fills every %1 in the text with the app's display name.
    const QString app = QString::fromUtf8(settings::kAppDisplayName);
    return QStringLiteral(
               "%1用户协议\n\n"
               "欢迎使用%1。注册帐号前，请您仔细阅读本协议。您勾选同意并完成注册，即表示您已阅读并接受本协议的全部内容。\n\n"
               "一、帐号\n"
               "1. 您注册时应提供真实、有效的电子邮箱，以便接收找回密码等通知。\n"
               "2. 昵称注册后不可修改，请勿使用违反法律法规或侵犯他人权益的昵称。\n"
               "3. 帐号和密码由您自行保管。因您保管不当造成的损失，由您自行承担。\n\n"
               "二、使用规范\n"
               "1. 您在评论、留言等处发布的内容应遵守法律法规和公序良俗，不得发布广告、谩骂、色情、暴力或侵犯他人隐私的信息。\n"
               "2. 对违反本协议的内容，我们有权删除；情节严重的，我们有权暂停或终止您的帐号。\n\n"
               "三、个人信息\n"
               "1. 我们只收集提供服务所必需的信息：电子邮箱、昵称，以及您主动提交的评论和反馈。\n"
               "2. 您的密码仅在您选择“记住密码”或“自动登录”时保存在本机的安全存储中，不会以明文写入日志。\n"
               "3. 未经您同意，我们不会向第三方提供您的个人信息，法律法规另有规定的除外。\n\n"
               "四、内容与责任\n"
               "1. %1提供的攻略、资料和数据仅供参考，游戏内容以游戏官方公布为准。\n"
               "2. 因网络、设备或不可抗力导致服务中断的，我们将尽力恢复，但不承担由此产生的损失。\n\n"
               "五、其他\n"
               "1. 我们可能根据需要修订本协议，修订后的协议在应用内公布后生效。\n"
               "2. 如您对本协议有任何疑问，可通过“意见反馈”与我们联系。\n")
        .arg(app);
}
