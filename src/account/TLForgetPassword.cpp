/*
 * A form with one email field and a button that asks the forum's member.php to start a password
 * reset for that address. A tap, or Return in the field, first checks the address with
 * TLResetRules and shows any problem in the notification bar. Otherwise it sends a GET with the
 * fields TLResetRules builds. m_busy and a greyed button block a second request until the reply,
 * the network error or a refused send calls finished(). Any message made from the reply then
 * appears in the bar.
 */
#include "account/TLForgetPassword.h"

#include "account/TLFormLook.h"
#include "account/TLRegisterRules.h"
#include "account/TLResetRules.h"
#include "common/ServerSettings.h"
#include "core/Device.h"
#include "core/Font.h"
#include "kit/Button.h"
#include "kit/Label.h"
#include "kit/NotificationBar.h"
#include "kit/PressEndsEditing.h"
#include "kit/TextField.h"
#include "kit/View.h"
#include "net/TLHttpClient.h"
#include "screen/CustomBarButtonItem.h"

#include <QtMath>

namespace {
const QString kPlaceholder = QStringLiteral("填写注册时的邮箱");

}  // namespace

TLForgetPassword::TLForgetPassword(QObject *parent) : TLBasicViewController(parent) {}

bool TLForgetPassword::validateEmail(const QString &text)
{
    // Uses the same address rule as registration.
    return TLRegisterRules::validateEmail(text);
}

void TLForgetPassword::viewDidLoad()
{
    TLBasicViewController::viewDidLoad();
    QWidget *v = view();
    inputArea = new kit::View(v);
    inputArea->setBackgroundColor(Qt::white);
    emailField = new kit::TextField(inputArea);
    findbackButton = new kit::Button(v);
    findbackButton->setTitle(QStringLiteral("找回密码"));
    findbackButton->setTitleColor(Qt::white);
    findbackButton->setCornerRadius(5);
    TLFormLook::setButtonReady(findbackButton, true);
    emailField->show();
    inputArea->show();
    findbackButton->show();
    connect(findbackButton, &kit::Button::tapped, this, &TLForgetPassword::findbackButtonClicked);
    connect(emailField, &kit::TextField::returnPressed, this, &TLForgetPassword::TextField_DidEndOnExit);

    view()->setContentsImage({});
    view()->setBackgroundColor(Qt::white);
    TLFormLook::styleInputArea(inputArea);
    setTitle(QStringLiteral("找回密码"));
    CustomBarButtonItem::setRightItemWithEmpty(navigationItem());
    TLFormLook::watchPlaceholder(this, emailField, kPlaceholder);
    kit::PressEndsEditing::install(this);
    // Lays out the new widgets at once with the view's current width.
    viewDidLayoutSubviews();
}

void TLForgetPassword::viewDidLayoutSubviews()
{
    TLBasicViewController::viewDidLayoutSubviews();
    if (!findbackButton)
        return;
    const bool pad = kit::Device::isPad();
    const double w = view()->width();
    // Example: a pad view 1024 wide gets margin 205, so the field row is 614 wide. A phone always
    // gets margin 15.
    const double margin = pad ? std::round(w * 0.2) : 15;
    const double rowH = pad ? 54 : 44;
    inputArea->setFrame(QRectF(margin, 20, w - 2 * margin, rowH));
    // The field sits 10 in from each side of the input area, so it is 20 narrower than the area.
    emailField->setFrame(QRectF(10, 0, w - 2 * margin - 20, rowH));
    emailField->setFont(kit::Font::system(pad ? 20 : 16));
    findbackButton->setFrame(QRectF(margin, inputArea->frame().bottom() + 25, w - 2 * margin, rowH));
    findbackButton->setFont(kit::Font::system(pad ? 22 : 18));
}

void TLForgetPassword::TextField_DidEndOnExit()
{
    // Return hides the keyboard and then submits exactly as the button does.
    emailField->resignFirstResponder();
    findbackButtonClicked();
}

void TLForgetPassword::findbackButtonClicked()
{
    // A second tap while a request runs does nothing.
    if (m_busy)
        return;
    if (const auto problem = TLResetRules::inputProblem(emailField->text())) {
        TLFormLook::showBar(view(), *problem);
        return;
    }
    findbackPassword();
}

void TLForgetPassword::findbackPassword()
{
    m_busy = true;
    TLFormLook::setButtonReady(findbackButton, false);
    // The base URI is set again before each request, because the registration form points the
    // shared client at the account host.
    TLHttpClient::setBaseUri(ServerSettings::forumHost());
    const bool sent = TLHttpClient::shareClient().requestWithPath(
        QStringLiteral("member.php"), TLResetRules::fields(emailField->text()), TLHttpClient::Get,
        [this](const QJsonValue &reply) {
            // The button comes back before any bar. A reply that yields no message shows nothing.
            finished();
            if (const auto message = TLResetRules::replyMessage(reply))
                TLFormLook::showBar(view(), *message);
        },
        [this](const TLNetError &) {
            finished();
            TLFormLook::showBar(view(), TLResetRules::networkFailure());
        },
        this);
    // A send that was refused gets the same handling as a network error: busy is cleared, the
    // button returns and the failure bar shows.
    if (!sent) {
        finished();
        TLFormLook::showBar(view(), TLResetRules::networkFailure());
    }
}

void TLForgetPassword::finished()
{
    m_busy = false;
    TLFormLook::setButtonReady(findbackButton, true);
}
