/*
 * The registration form has an email, a password and a nickname row in one bordered area, a
 * show/hide toggle for the password, an agreement box with a link to TLAgreementController, and a
 * register button. buildInterface creates and wires the widgets, viewDidLoad sets their starting
 * state, and viewDidLayoutSubviews places them using Metrics. The register button is ready only
 * while the box is ticked and no request runs; applyAgreementState derives that from readAgreement
 * and m_busy. A valid tap posts the fields, a signature and its time to /api2/reg/ on the account
 * host. replied or failed then clear busy and show the outcome. On success they hand the name and
 * password to m_successBlock and go back.
 */
#include "account/TLRegisterAccount.h"

#include "account/TLAgreementController.h"
#include "account/TLFormLook.h"
#include "account/TLRegisterRules.h"
#include "common/Palette.h"
#include "common/ServerSettings.h"
#include "common/TLGlobal.h"
#include "core/Device.h"
#include "core/Font.h"
#include "core/Resources.h"
#include "kit/Button.h"
#include "kit/Label.h"
#include "kit/NavigationController.h"
#include "kit/NotificationBar.h"
#include "kit/PressEndsEditing.h"
#include "kit/TextField.h"
#include "kit/View.h"
#include "net/TLHttpClient.h"
#include "screen/CustomBarButtonItem.h"

#include <QtMath>

namespace {
const QString kEmailPlaceholder = QStringLiteral("输入邮箱地址");
const QString kPasswordPlaceholder = QStringLiteral("填写注册密码");
const QString kNicknamePlaceholder = QStringLiteral("填写昵称(注册后不可修改)");
const QColor kLinkTint(0x00, 0x7A, 0xFF);

struct Metrics {
    double margin;
    double rowHeight;
    double fontSize;
};

// Example: a pad view 1024 wide gives margin 205, rows 54 high and font 20. A phone gets 15, 44
// and 16 at any width.
Metrics metrics(double width)
{
    if (kit::Device::isPad())
        return {std::round(width * 0.2), 54, 20};
    return {15, 44, 16};
}

}  // namespace

TLRegisterAccount::TLRegisterAccount(QObject *parent) : TLBasicViewController(parent) {}

bool TLRegisterAccount::validateEmail(const QString &text)
{
    return TLRegisterRules::validateEmail(text);
}

bool TLRegisterAccount::validatePassword(const QString &text)
{
    return TLRegisterRules::validatePassword(text);
}

bool TLRegisterAccount::validateNickname(const QString &text)
{
    return TLRegisterRules::validateNickname(text);
}

void TLRegisterAccount::buildInterface()
{
    QWidget *v = view();
    inputArea = new kit::View(v);
    inputArea->setBackgroundColor(Qt::white);
    TLFormLook::styleInputArea(inputArea);
    emailField = new kit::TextField(inputArea);
    password = new kit::TextField(inputArea);
    nickName = new kit::TextField(inputArea);
    // Three rows need two separators, which are placed between them at layout.
    for (int i = 0; i < 2; ++i) {
        auto *sep = new kit::View(inputArea);
        sep->setBackgroundColor(Palette::formBorder());
        m_separators.append(sep);
    }
    displayPassword = new kit::Button(inputArea);
    displayPassword->setTitle(QStringLiteral("显示"));
    // The toggle reads 显示 while unselected (password hidden) and 隐藏 while selected.
    displayPassword->setTitle(QStringLiteral("隐藏"), kit::Button::Selected);
    displayPassword->setTitleColor(kLinkTint);
    displayPassword->setFont(kit::Font::system(14));

    readAgreement = new kit::Button(v);
    readAgreement->setImage(kit::Resources::image(QStringLiteral("复选框")), kit::Button::Normal);
    readAgreement->setImage(kit::Resources::image(QStringLiteral("复选框选中")), kit::Button::Selected);
    readAgreement->setImageContentMode(kit::ContentMode::ScaleToFill);
    readAgreement->setAdjustsImageWhenHighlighted(false);
    agreementLabel = new kit::Label(QStringLiteral("我已阅读并同意"), {}, v);
    agreementLabel->setTextColor(Palette::secondaryText());
    agreementButton = new kit::Button(v);
    agreementButton->setTitle(QStringLiteral("《用户协议》"));
    agreementButton->setTitleColor(kLinkTint);
    theStar = new kit::Label(QStringLiteral("*"), {}, v);
    theStar->setTextColor(Qt::red);

    registerButton = new kit::Button(v);
    registerButton->setTitle(QStringLiteral("注册"));
    registerButton->setTitleColor(Qt::white);
    registerButton->setCornerRadius(5);

    // Only direct children are shown here, so the rows inside inputArea need their own pass below.
    for (QWidget *w : v->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        w->show();
    for (QWidget *w : inputArea->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        w->show();

    connect(registerButton, &kit::Button::tapped, this, &TLRegisterAccount::registerButtonClicked);
    connect(displayPassword, &kit::Button::tapped, this, &TLRegisterAccount::displayPasswordClicked);
    connect(readAgreement, &kit::Button::tapped, this, &TLRegisterAccount::readAgreementClicked);
    connect(agreementButton, &kit::Button::tapped, this, &TLRegisterAccount::agreementClicked);
    // Return moves on through the fields; the last one only hides the keyboard.
    connect(emailField, &kit::TextField::returnPressed, this, [this] { password->becomeFirstResponder(); });
    connect(password, &kit::TextField::returnPressed, this, [this] { nickName->becomeFirstResponder(); });
    connect(nickName, &kit::TextField::returnPressed, this, [this] { nickName->resignFirstResponder(); });
}

void TLRegisterAccount::viewDidLoad()
{
    TLBasicViewController::viewDidLoad();
    buildInterface();
    view()->setContentsImage({});
    view()->setBackgroundColor(Qt::white);
    // The box starts ticked, so the register button is ready from the first layout.
    readAgreement->setSelected(true);
    setTitle(QStringLiteral("注册新用户"));
    CustomBarButtonItem::setRightItemWithEmpty(navigationItem());
    // The password stays hidden while the toggle is unselected.
    password->setSecureTextEntry(!displayPassword->isSelected());
    // This must follow buildInterface, because it touches theStar and registerButton.
    applyAgreementState();
    TLFormLook::watchPlaceholder(this, emailField, kEmailPlaceholder);
    TLFormLook::watchPlaceholder(this, password, kPasswordPlaceholder);
    TLFormLook::watchPlaceholder(this, nickName, kNicknamePlaceholder);
    kit::PressEndsEditing::install(this);
    viewDidLayoutSubviews();
}

void TLRegisterAccount::viewDidLayoutSubviews()
{
    TLBasicViewController::viewDidLayoutSubviews();
    // Layout can run before viewDidLoad has built the form.
    if (!registerButton)
        return;
    const double w = view()->width();
    const Metrics m = metrics(w);
    const QFont font = kit::Font::system(m.fontSize);
    const double areaW = w - 2 * m.margin;
    // Example: a phone view 375 wide gives an area 345 wide and 132 high (three 44-point rows) at
    // y 20.
    inputArea->setFrame(QRectF(m.margin, 20, areaW, 3 * m.rowHeight));
    const double toggleW = 44;
    emailField->setFrame(QRectF(10, 0, areaW - 20, m.rowHeight));
    // The password row leaves room for the toggle. On that phone it is 276 wide, and the toggle is
    // 44 by 30 at x 291, y 51, centred in the row.
    password->setFrame(QRectF(10, m.rowHeight, areaW - 25 - toggleW, m.rowHeight));
    displayPassword->setFrame(QRectF(areaW - 10 - toggleW, m.rowHeight + (m.rowHeight - 30) / 2, toggleW, 30));
    nickName->setFrame(QRectF(10, 2 * m.rowHeight, areaW - 20, m.rowHeight));
    for (int i = 0; i < m_separators.size(); ++i)
        m_separators[i]->setFrame(QRectF(0, (i + 1) * m.rowHeight, areaW, 1));
    for (kit::TextField *f : {emailField, password, nickName})
        f->setFont(font);

    // The agreement row starts 15 below the area, at y 167 on a phone.
    const double rowY = inputArea->frame().bottom() + 15;
    const double box = 22;
    readAgreement->setFrame(QRectF(m.margin, rowY, box, box));
    const QFont small = kit::Font::system(m.fontSize - 2);
    agreementLabel->setFont(small);
    agreementButton->setFont(small);
    theStar->setFont(small);
    // Widths come from the measured text, rounded up and padded, so the label and link sit side by
    // side without clipping.
    const double labelW = std::ceil(kit::Font::textWidth(agreementLabel->text(), small)) + 2;
    agreementLabel->setFrame(QRectF(readAgreement->frame().right() + 6, rowY, labelW, box));
    const double linkW = std::ceil(kit::Font::textWidth(agreementButton->currentTitle(), small)) + 4;
    agreementButton->setFrame(QRectF(agreementLabel->frame().right(), rowY, linkW, box));
    theStar->setFrame(QRectF(agreementButton->frame().right() + 2, rowY, 12, box));

    // The register button goes 25 below the 22-point agreement row, at y 214 on a phone.
    registerButton->setFrame(QRectF(m.margin, rowY + box + 25, areaW, m.rowHeight));
    registerButton->setFont(kit::Font::system(m.fontSize + 2));
}

bool TLRegisterAccount::isAgreementAccepted() const
{
    // This is false until the box exists.
    return readAgreement && readAgreement->isSelected();
}

void TLRegisterAccount::applyAgreementState()
{
    const bool accepted = isAgreementAccepted();
    // The red star shows only while the agreement is not accepted.
    theStar->setHidden(accepted);
    // A box ticked or unticked while a registration runs shows when it ends.
    TLFormLook::setButtonReady(registerButton, accepted && !m_busy);
}

// The request has ended: the button comes back only as far as the agreement allows.
void TLRegisterAccount::setButtonReady()
{
    // Ending a request re-reads the box rather than simply enabling the button.
    applyAgreementState();
}

void TLRegisterAccount::displayPasswordClicked()
{
    displayPassword->setSelected(!displayPassword->isSelected());
    password->setSecureTextEntry(!displayPassword->isSelected());
}

void TLRegisterAccount::readAgreementClicked()
{
    readAgreement->setSelected(!readAgreement->isSelected());
    applyAgreementState();
}

void TLRegisterAccount::agreeToTheAgreement()
{
    // Returning from the agreement screen only ticks the box; it never unticks it.
    readAgreement->setSelected(true);
    applyAgreementState();
}

void TLRegisterAccount::agreementClicked()
{
    auto *agreement = new TLAgreementController;
    // The form is both the delegate and its guard, so the agreement screen holds no delegate once
    // the form is gone.
    agreement->setDelegate(this, this);
    navigationController()->push(agreement, true);
}

void TLRegisterAccount::registerButtonClicked()
{
    // Both the busy flag and an unticked box block a submit, even if the button is somehow
    // pressed.
    if (m_busy || !isAgreementAccepted())
        return;
    if (const auto problem =
            TLRegisterRules::inputProblem(emailField->text(), password->text(), nickName->text())) {
        TLFormLook::showBar(view(), *problem);
        return;
    }
    registerAccount();
}

void TLRegisterAccount::registerAccount()
{
    m_busy = true;
    TLFormLook::setButtonReady(registerButton, false);
    // The signature call fills `seconds`, and both go into the request fields.
    quint64 seconds = 0;
    const QString signature = TLGlobal::md5HexDigestWithTrelvinKeyAndOutMD5Value(&seconds);
    // Name and password are captured now, so the callbacks see the submitted values and not later
    // edits.
    const QString name = nickName->text();
    const QString secret = password->text();
    const QVariantMap fields = TLRegisterRules::fields(emailField->text(), secret, name, signature, seconds);
    TLHttpClient::setBaseUri(ServerSettings::accountHost());
    const bool sent = TLHttpClient::shareClient().requestWithPath(
        QStringLiteral("/api2/reg/"), fields, TLHttpClient::Post,
        [this, name, secret](const QJsonValue &reply) { replied(reply, name, secret); },
        [this](const TLNetError &) { failed(); }, this);
    // A refused send takes the same path as a network error.
    if (!sent)
        failed();
}

void TLRegisterAccount::replied(const QJsonValue &reply, const QString &userName, const QString &secret)
{
    // Busy is cleared first because applyAgreementState reads m_busy.
    m_busy = false;
    setButtonReady();
    const TLRegisterRules::Outcome outcome = TLRegisterRules::replyOutcome(reply);
    if (!outcome.success) {
        // A failure with no message shows nothing.
        if (outcome.message)
            TLFormLook::showBar(view(), *outcome.message);
        return;
    }
    // The sign-in screen below shows the bar once this screen has gone.
    kit::NavigationController *nav = navigationController();
    if (m_successBlock)
        m_successBlock(userName, secret);
    if (nav) {
        nav->pop(true);
        // The message goes to whichever screen is on top after the pop.
        if (kit::ViewController *top = nav->topViewController())
            TLFormLook::showBar(top->view(), *outcome.message);
    } else {
        // Without a navigation controller, the message shows on this screen.
        TLFormLook::showBar(view(), *outcome.message);
    }
}

void TLRegisterAccount::failed()
{
    // Busy is cleared before the button state is recomputed, as in replied.
    m_busy = false;
    setButtonReady();
    TLFormLook::showBar(view(), TLRegisterRules::networkFailure());
}
