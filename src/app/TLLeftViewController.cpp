/*
 * The side menu builds its table and user header in loadView, then fills five fixed rows and tries
 * a stored sign-in in viewDidLoad. Sign-in state lives in the shared TLCurrentUid and
 * TLCurrentUserName globals. showSignedIn copies that state into the header, and signOut clears
 * the uid and resets the header. Row taps open screens inside a navigation controller, presented
 * from the side-menu container when there is one. Other rows start sharing or open the store link.
 */
#include "app/TLLeftViewController.h"

#include "AppSettings.h"
#include "account/TLAccountStore.h"
#include "account/TLSignInViewController.h"
#include "account/TLUserView.h"
#include "app/TLAboutUsViewController.h"
#include "app/TLLeftTableViewCell.h"
#include "article/TLNormalTableViewViewController.h"
#include "common/ConsoleLog.h"
#include "common/TLCurrentUser.h"
#include "common/TLGlobal.h"
#include "core/Device.h"
#include "core/NotificationCenter.h"
#include "core/Resources.h"
#include "core/UrlOpener.h"
#include "feedback/TLSuggestionViewController.h"
#include "kit/Alert.h"
#include "kit/NavigationController.h"
#include "kit/SideMenuContainer.h"
#include "kit/TableView.h"
#include "kit/Toast.h"
#include "kit/View.h"
#include "net/TLNetworkTool.h"
#include "screen/TLBasicViewController.h"
#include "services/CommentService.h"
#include "services/ShareClient.h"

#include <QPointer>
#include <QUrl>

namespace {
// This is the header's button text while a user is signed in; tapping the header then signs out
// rather than opening sign-in.
const QString kSignOutButton = QStringLiteral("点击注销");
}

TLLeftViewController::TLLeftViewController(QObject *parent) : kit::ViewController(parent)
{
    view();
}

QSizeF TLLeftViewController::userViewSize()
{
    const double w = kit::Device::screenWidth();
    // A 320-wide phone gets about 213x123, and a 768-wide tablet gets 512x219.
    return {w * 2 / 3, w / (kit::Device::isPad() ? 3.5 : 2.6)};
}

void TLLeftViewController::loadView()
{
    auto *root = new kit::View;
    root->setBackgroundColor(Qt::transparent);
    root->setFrame(QRectF(0, 0, kit::Device::screenWidth(), kit::Device::screenHeight()));
    setView(root);

    // The table is two thirds of the screen wide, the same width as the header from userViewSize.
    tableList = new kit::TableView(QRectF(0, 0, kit::Device::screenWidth() * 2 / 3, kit::Device::screenHeight()),
                                   kit::TableView::Style::Plain, root);
    tableList->setBackgroundColor(Qt::transparent);
    tableList->setSeparatorStyle(kit::TableView::SeparatorStyle::None);
    // Every dequeued cell is a TLLeftTableViewCell, which the cast in cellForRow relies on.
    tableList->registerCell(kCellIdentifier, [] { return new TLLeftTableViewCell(kCellIdentifier); });
    tableList->setDataSource(this);
    tableList->setDelegate(this);

    const QSizeF header = userViewSize();
    userView = new TLUserView(QRectF(QPointF(0, 0), header));
    userView->setDelegate(this, this);
    tableList->setTableHeaderView(userView);
    tableList->show();
}

void TLLeftViewController::viewDidLoad()
{
    kit::ViewController::viewDidLoad();
    // loadView has already run at this point, so userView exists when a sign-in answer arrives.
    signInAtStart();
    items = {QStringLiteral("我的收藏"), QStringLiteral("意见反馈"), QStringLiteral("关于我们"),
             QStringLiteral("分享给好友"), QStringLiteral("给予评价")};
    picNames = {QStringLiteral("wodeshoucang"), QStringLiteral("yijianfankui"), QStringLiteral("guanyuwm"),
                QStringLiteral("fenxianggeihaoyou"), QStringLiteral("geiyupingfen")};
    // The table was built before the items existed, so it must reload to show them.
    tableList->reloadData();
}

void TLLeftViewController::signInAtStart()
{
    const auto saved = TLAccountStore::automaticSignIn();
    if (!saved)
        return;
    const QString name = saved->userName;
    TLNetworkTool::shareTool().userLoginWithUserName(
        name, saved->password,
        [this, name](const QString &uid, int) {
            // The globals are written even when the uid is empty, so a failed lookup leaves no
            // user signed in.
            TLCurrentUid = uid;
            TLCurrentUserName = name;
            if (TLCurrentUid.isEmpty())
                return;
            showSignedIn(name);
            // This is a guarded pointer, so a comment-service reply that comes after this
            // controller is deleted is dropped.
            QPointer<TLLeftViewController> self(this);
            CommentService::shared().singleSignOn(
                TLCurrentUid, name, QString(), TLGlobal::GetUserPicPath(TLCurrentUid), this,
                [self](int status, const QString &) {
                    if (!self || status != CommentService::kSuccess)
                        return;
                    ConsoleLog::write(lcAccount(), QStringLiteral("login success!"));
                    // Other screens learn of the comment sign-in only through this notification,
                    // and only when its status is success.
                    kit::NotificationCenter::defaultCenter().post(CommentService::shared().loginNotificationName(),
                                                                  self);
                });
        },
        [this](const TLNetError &error) {
            // The menu is hidden at launch: say it over the whole window, where it is seen.
            kit::Toast::show(view()->window(), error.displayText());
        },
        this);
}

void TLLeftViewController::viewWillAppear(bool animated)
{
    kit::ViewController::viewWillAppear(animated);
    // A sign-in made elsewhere shows the next time the menu opens.
    if (!TLCurrentUid.isEmpty())
        showSignedIn(TLCurrentUserName);
}

void TLLeftViewController::showSignedIn(const QString &userName)
{
    userView->setUserIconUrl(QUrl(TLGlobal::GetUserPicPath(TLCurrentUid)));
    userView->setLoginStatString(userName);
    userView->setLoginButtonString(kSignOutButton);
    userView->setHasSignedIn(true);
}

int TLLeftViewController::numberOfRows(kit::TableView *, int)
{
    // The row count follows items alone; picNames only supplies the icons.
    return int(items.size());
}

kit::TableViewCell *TLLeftViewController::cellForRow(kit::TableView *table, const kit::IndexPath &indexPath)
{
    auto *cell = static_cast<TLLeftTableViewCell *>(table->dequeueReusableCell(kCellIdentifier));
    const int row = indexPath.row;
    // A row with no matching item or icon name keeps whatever the reused cell showed before.
    if (row >= 0 && row < items.size() && row < picNames.size())
        cell->setImage(kit::Resources::image(picNames.at(row)), items.at(row));
    cell->setSelectionStyle(kit::TableViewCell::SelectionStyle::None);
    cell->setBackgroundColor(Qt::transparent);
    return cell;
}

double TLLeftViewController::heightForRow(kit::TableView *, const kit::IndexPath &)
{
    return kRowHeight;
}

void TLLeftViewController::didSelectRow(kit::TableView *, const kit::IndexPath &indexPath)
{
    selectRow(indexPath.row);
}

kit::ViewController *TLLeftViewController::presenter()
{
    // When the menu sits in a side-menu container, presented screens belong to that container
    // rather than to the menu alone.
    if (kit::SideMenuContainer *container = sideMenuContainer())
        return container;
    return this;
}

void TLLeftViewController::presentInNavigation(kit::ViewController *root)
{
    presenter()->present(new kit::NavigationController(root), true);
}

void TLLeftViewController::selectRow(int row)
{
    switch (row) {
    case Favourites: {
        // Favourites is the generic article list, asked for the collections request type.
        auto *favourites = new TLNormalTableViewViewController;
        favourites->setPageTitle(QStringLiteral("我的收藏"));
        favourites->setRequestTypeID(QStringLiteral("collections"));
        presentInNavigation(favourites);
        break;
    }
    case Feedback:
        presentInNavigation(new TLSuggestionViewController);
        break;
    case About:
        presentInNavigation(new TLAboutUsViewController);
        break;
    case Share:
        // Shares the app key from settings, the basic share text and the logo, to eight platforms.
        ShareClient::shared().presentShareSheet(
            presenter(), QString::fromUtf8(settings::kSharedAppKey), TLBasicViewController::shareText(),
            kit::Resources::image(QStringLiteral("logo")),
            {SharePlatform::SinaWeibo, SharePlatform::TencentWeibo, SharePlatform::Renren, SharePlatform::Email,
             SharePlatform::Qzone, SharePlatform::Douban, SharePlatform::QQ, SharePlatform::Sms});
        break;
    case Rate:
        ConsoleLog::write(lcApp(), QStringLiteral("跳转到APP Stroe"));
        // Said as the share sheet's web platforms say it: a tap with no
        // answer looks like a broken row.
        if (!TLAppStoreURL.isEmpty() && !kit::UrlOpener::open(QUrl(TLAppStoreURL)))
            kit::Toast::show(presenter()->view(), QStringLiteral("无法打开浏览器"));
        break;
    default:
        break;
    }
}

void TLLeftViewController::getUserIconString(const QString &, const QString &userName, const QString &userID)
{
    // An answer without a user id leaves the header as it is.
    if (userID.isEmpty())
        return;
    showSignedIn(userName);
}

void TLLeftViewController::userViewTouched(TLUserViewTap)
{
    // The header works as a toggle: when signed in, a tap signs out; otherwise it opens sign-in
    // with this controller as delegate.
    if (userView->hasSignedIn()) {
        signOut();
        return;
    }
    auto *signIn = new TLSignInViewController;
    signIn->setDelegate(this, this);
    presentInNavigation(signIn);
}

void TLLeftViewController::signOut()
{
    // Only the uid is cleared here; the stored user name stays until the next sign-in overwrites
    // it.
    TLCurrentUid = QStringLiteral("");
    CommentService &comments = CommentService::shared();
    QString message = QStringLiteral("已登出");
    // The alert says which case happened: a comment-service session was also ended, or only the
    // local sign-in was.
    if (comments.isSignedIn()) {
        comments.signOut();
        message = QStringLiteral("注销成功");
    }
    // Signing out on purpose means no automatic sign-in at the next start.
    TLAccountStore::signedOut();
    kit::Alert::show(view(), QStringLiteral("登出"), message, {QStringLiteral("确定")});
    // The header is reset after the alert, so the next tap on it opens sign-in.
    userView->resetSubViews();
    userView->setHasSignedIn(false);
}
