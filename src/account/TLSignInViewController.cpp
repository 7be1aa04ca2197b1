/*
 * Runs the sign-in screen: viewDidLoad builds every view once in setupViews, and each layout pass
 * reframes them from TLSignInLayout for the current width. On appearing with an empty name field,
 * the saved name, check boxes and, if remembered, password come from TLAccountStore; the check
 * boxes are stored back on disappearing. signIn sends one request at a time through TLNetworkTool;
 * success sets the current-user globals, starts single sign-on, stores the account, shows an alert
 * and tells the delegate, while failure only shows the error.
 */
#include "account/TLSignInViewController.h"

#include "account/TLAccountStore.h"
#include "account/TLForgetPassword.h"
#include "account/TLFormLook.h"
#include "account/TLRegisterAccount.h"
#include "account/TLSignInLayout.h"
#include "common/TLColorFromHex.h"
#include "common/TLCurrentUser.h"
#include "common/TLGlobal.h"
#include "core/Device.h"
#include "core/Font.h"
#include "core/NotificationCenter.h"
#include "core/Resources.h"
#include "kit/PressEndsEditing.h"
#include "kit/Alert.h"
#include "kit/Button.h"
#include "kit/ImageView.h"
#include "kit/Label.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/TextField.h"
#include "kit/View.h"
#include "net/TLNetworkTool.h"
#include "screen/CustomBarButtonItem.h"
#include "services/CommentService.h"
#include "services/WebImage.h"

#include <QEvent>
#include <QPointer>

namespace {
const QString kNamePlaceholder = QStringLiteral("请输入邮箱/昵称");
const QString kPasswordPlaceholder = QStringLiteral("请输入密码");
const QColor kLinkTint(0x00, 0x7A, 0xFF);

// Uses the tag font size that TLSignInLayout measures with, so each label's text fits the frame
// computed for it.
kit::Label *tagLabel(const QString &text, QWidget *parent)
{
    auto *label = new kit::Label(parent);
    label->setText(text);
    label->setFont(kit::Font::system(TLSignInLayout::kTagFontSize));
    return label;
}

// The selected image marks the box as checked; applySwitches drives it through setSelected rather
// than the button toggling itself.
kit::Button *checkBox(QWidget *parent)
{
    auto *box = new kit::Button(parent);
    box->setImage(kit::Resources::image(QStringLiteral("复选框")), kit::Button::Normal);
    box->setImage(kit::Resources::image(QStringLiteral("复选框选中")), kit::Button::Selected);
    box->setImageContentMode(kit::ContentMode::ScaleToFill);
    box->setAdjustsImageWhenHighlighted(false);
    return box;
}

// Titles use the link font size the layout measured with; pressed titles show a lighter tint.
kit::Button *linkButton(const QString &title, QWidget *parent)
{
    auto *button = new kit::Button(parent);
    button->setTitle(title);
    button->setTitleColor(kLinkTint);
    button->setTitleColor(kLinkTint.lighter(160), kit::Button::Highlighted);
    button->setFont(kit::Font::system(TLSignInLayout::kLinkFontSize));
    return button;
}
}  // namespace

TLSignInViewController::TLSignInViewController(QObject *parent) : TLBasicViewController(parent) {}

TLSignInViewControllerDelegate *TLSignInViewController::delegate() const
{
    return m_delegate;
}

void TLSignInViewController::setDelegate(TLSignInViewControllerDelegate *delegate, QObject *guard)
{
    m_delegate.reset(delegate, guard);
}

void TLSignInViewController::viewDidLoad()
{
    TLBasicViewController::viewDidLoad();
    view()->setContentsImage({});
    view()->setBackgroundColor(Qt::white);
    CustomBarButtonItem::setLeftItemWithTarget(navigationItem(), [this] { back(); }, BarImage{QStringLiteral("back")});
    navigationItem()->setRightBarButtonItem(nullptr);
    setTitle(QStringLiteral("登录"));
    setupViews();
    // A touch on the background hides the keyboard.
    kit::PressEndsEditing::install(this);
}

void TLSignInViewController::setupViews()
{
    QWidget *v = view();
    userHeadImage = new kit::ImageView(v);
    // A known current user shows that user's picture with a default placeholder; otherwise the
    // bundled user image is shown.
    if (!TLCurrentUid.isEmpty())
        setImageWithURL(userHeadImage, TLGlobal::GetUserPicPath(TLCurrentUid), QStringLiteral("default"));
    else
        userHeadImage->setImage(kit::Resources::image(QStringLiteral("user")));

    inputBG = new kit::View(v);
    // Clipping keeps the children inside the rounded corners that the layout sets.
    inputBG->setBorder(1, TLColorFromHex(QStringLiteral("#E9E9E9")));
    inputBG->setClipsToBounds(true);
    line = new kit::View(inputBG);
    line->setBackgroundColor(TLColorFromHex(QStringLiteral("#E9E9E9")));

    userNameTagLabel = tagLabel(QStringLiteral("用户名:"), inputBG);
    passwordTagLabel = tagLabel(QStringLiteral("密码:"), inputBG);
    userName = new kit::TextField(inputBG);
    password = new kit::TextField(inputBG);
    password->setSecureTextEntry(true);
    for (kit::TextField *field : {userName, password})
        field->setFont(kit::Font::system(TLSignInLayout::kFieldFontSize));
    TLFormLook::watchPlaceholder(this, userName, kNamePlaceholder);
    TLFormLook::watchPlaceholder(this, password, kPasswordPlaceholder);
    // Return in either field signs in, as the form's button does.
    for (kit::TextField *field : {userName, password})
        connect(field, &kit::TextField::returnPressed, this, &TLSignInViewController::signIn);

    rememberPasswordBox = checkBox(v);
    autoSignInBox = checkBox(v);
    // The tag texts are set on each layout pass, so they start empty here.
    rememberTagLabel = tagLabel(QString(), v);
    autoSignInTagTabel = tagLabel(QString(), v);
    connect(rememberPasswordBox, &kit::Button::tapped, this, &TLSignInViewController::rememberPassword);
    connect(autoSignInBox, &kit::Button::tapped, this, &TLSignInViewController::autoSignIn);

    sigInButton = new kit::Button(v);
    sigInButton->setTitle(QStringLiteral("登录"));
    sigInButton->setTitleColor(Qt::white);
    sigInButton->setBackgroundColor(TLColorFromHex(QStringLiteral("#0080F9")));
    connect(sigInButton, &kit::Button::tapped, this, &TLSignInViewController::signIn);

    registerAccountButton = linkButton(QStringLiteral("注册新用户"), v);
    lostPasswordButton = linkButton(QStringLiteral("忘记密码"), v);
    connect(registerAccountButton, &kit::Button::tapped, this, &TLSignInViewController::registerAccount);
    connect(lostPasswordButton, &kit::Button::tapped, this, &TLSignInViewController::lostPassword);

    // Widgets created under a parent that may already be visible stay hidden until shown, so the
    // direct children of the view and of the input box are shown here.
    for (QWidget *w : v->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        w->show();
    for (QWidget *w : inputBG->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        w->show();
    // Checks the boxes from the current switches and places every view at once instead of waiting
    // for the first layout pass.
    applySwitches();
    viewDidLayoutSubviews();
}

void TLSignInViewController::viewDidLayoutSubviews()
{
    TLBasicViewController::viewDidLayoutSubviews();
    // Layout can run before setupViews; sigInButton stands for all the views because setupViews
    // lays out only after making them all.
    if (!sigInButton)
        return;
    // Recomputed on each pass from the current width, so a resize reflows the whole form.
    const TLSignInLayout l = TLSignInLayout::forWidth(view()->width(), kit::Device::isPad());
    userHeadImage->setFrame(l.userHeadImage);
    inputBG->setFrame(l.inputBG);
    inputBG->setCornerRadius(l.inputCornerRadius);
    line->setFrame(l.line);
    userNameTagLabel->setFrame(l.userNameTagLabel);
    userName->setFrame(l.userName);
    passwordTagLabel->setFrame(l.passwordTagLabel);
    password->setFrame(l.password);
    rememberPasswordBox->setFrame(l.rememberPassword);
    rememberTagLabel->setFrame(l.rememberTagLabel);
    autoSignInBox->setFrame(l.autoSignIn);
    autoSignInTagTabel->setFrame(l.autoSignInTagTabel);
    rememberTagLabel->setText(QStringLiteral("记住密码"));
    autoSignInTagTabel->setText(QStringLiteral("自动登录"));
    sigInButton->setFrame(l.sigInButton);
    sigInButton->setFont(kit::Font::system(l.signInFontSize));
    registerAccountButton->setFrame(l.registerAccount);
    lostPasswordButton->setFrame(l.lostPassword);
}

void TLSignInViewController::viewWillAppear(bool animated)
{
    TLBasicViewController::viewWillAppear(animated);
    // A later appearance, or a name the registration filled in, keeps what the fields hold.
    if (!userName->text().isEmpty())
        return;
    const TLAccountStore::Prefill saved = TLAccountStore::prefill();
    // The stored switches replace the current ones, and the password is filled only when remember
    // is on, whatever the store returned for it.
    m_switches = saved.switches;
    applySwitches();
    userName->setText(saved.userName);
    if (m_switches.remember)
        password->setText(saved.password);
}

void TLSignInViewController::viewWillDisappear(bool animated)
{
    TLBasicViewController::viewWillDisappear(animated);
    // The switches are kept on leaving even without a sign-in, so a later visit starts with the
    // same boxes.
    TLAccountStore::storeSwitches(m_switches);
}

void TLSignInViewController::applySwitches()
{
    rememberPasswordBox->setSelected(m_switches.remember);
    autoSignInBox->setSelected(m_switches.autoSignIn);
}

void TLSignInViewController::rememberPassword()
{
    // One toggle can change both flags, since turning auto sign-in on also checks remember, so
    // both boxes are refreshed.
    m_switches.toggleRemember();
    applySwitches();
}

void TLSignInViewController::autoSignIn()
{
    m_switches.toggleAutoSignIn();
    applySwitches();
}

void TLSignInViewController::registerAccount()
{
    auto *screen = new TLRegisterAccount;
    // The block may run after this screen is gone, so it holds a QPointer and does nothing once
    // that is null.
    QPointer<TLSignInViewController> self(this);
    screen->setSuccessBlock([self](const QString &name, const QString &secret) {
        if (!self)
            return;
        self->userName->setText(name);
        self->password->setText(secret);
    });
    navigationController()->push(screen, true);
}

void TLSignInViewController::lostPassword()
{
    navigationController()->push(new TLForgetPassword, true);
}

void TLSignInViewController::signIn()
{
    // Editing ends before the guard, so even an ignored tap hides the keyboard.
    endEditing();
    // One request at a time: a second tap would sign in twice.
    if (m_signingIn)
        return;
    m_signingIn = true;
    // Both answers clear m_signingIn before handing on, so a new attempt is possible from within
    // signedIn or signInFailed; the success answer's second argument is ignored.
    TLNetworkTool::shareTool().userLoginWithUserName(
        userName->text(), password->text(),
        [this](const QString &uid, int) {
            m_signingIn = false;
            signedIn(uid);
        },
        [this](const TLNetError &error) {
            m_signingIn = false;
            signInFailed(error);
        },
        this);
}

void TLSignInViewController::signedIn(const QString &uid)
{
    // The name is read when the answer arrives, so it is whatever the field holds at that moment.
    const QString name = userName->text();
    TLCurrentUid = uid;
    TLCurrentUserName = name;
    // An empty id still overwrites both globals, then stops here: no single sign-on, store, alert
    // or delegate call, and m_uid keeps its old value.
    if (TLCurrentUid.isEmpty())
        return;

    const QString avatar = TLGlobal::GetUserPicPath(TLCurrentUid);
    QPointer<TLSignInViewController> self(this);
    CommentService &comments = CommentService::shared();
    // The third argument is empty; only a kSuccess status posts the comment service's login
    // notification, with this screen as sender, and only while the screen still exists.
    comments.singleSignOn(TLCurrentUid, name, QString(), avatar, this, [self](int status, const QString &) {
        if (self && status == CommentService::kSuccess)
            kit::NotificationCenter::defaultCenter().post(CommentService::shared().loginNotificationName(), self);
    });
    m_uid = TLCurrentUid;

    // The picture comes when it comes; the alert does not wait for it.
    setImageWithURL(userHeadImage, avatar);
    // Stores name, password, id and switches together; the result only decides the alert's texts.
    const bool stored = TLAccountStore::storeAfterSignIn(name, password->text(), TLCurrentUid, m_switches);
    // Signed in either way; a password that could not be kept is said, since
    // the next start would otherwise just not sign in by itself.
    const QString title = stored ? QString() : QStringLiteral("登陆成功!");
    const QString message = stored ? QStringLiteral("登陆成功!") : QStringLiteral("账号信息未能保存，下次需重新登录");
    // Button 0 dismisses this screen, if it still exists.
    kit::Alert::show(view(), title, message, {QStringLiteral("确定")}, [self](int index) {
        if (self && index == 0)
            self->dismiss(true);
    });

    // The delegate is told in this call, independent of the alert's button, and a gone delegate is
    // skipped.
    if (TLSignInViewControllerDelegate *d = delegate())
        d->getUserIconString(avatar, name, TLCurrentUid);
}

void TLSignInViewController::signInFailed(const TLNetError &error)
{
    // Only an alert with the error's text; the fields and switches stay as they were.
    kit::Alert::show(view(), QStringLiteral("提示"), error.displayText(), {QStringLiteral("确定")});
}
