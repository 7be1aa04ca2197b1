/*
 * Runs the player board screen. viewDidLoad builds the list, a post button, a one-line banner and
 * a pull-to-refresh header whose callback loads pages through loadDataWithID. Each request carries
 * a generation from m_paging, and every reply is checked against it, so answers from a superseded
 * load are ignored. "我的信息" goes straight to the user's own entries when signed in; otherwise it
 * presents sign-in, whose answer arrives in getUserIconString. When TLBoardPrompt::shouldShow
 * allows it, the prompt is shown a turn of the run loop later, and its two buttons close it with
 * or without showing it again.
 */
#include "board/TLSendHeartController.h"

#include "AppSettings.h"
#include "account/TLSignInViewController.h"
#include "board/TLBoardPrompt.h"
#include "board/TLHeartCell.h"
#include "board/TLMyInformViewController.h"
#include "board/TLPostMessage.h"
#include "board/TLPostPadMessage.h"
#include "board/TLScale.h"
#include "common/Palette.h"
#include "common/TLCurrentUser.h"
#include "core/Device.h"
#include "core/Font.h"
#include "core/Resources.h"
#include "core/RunLoop.h"
#include "kit/BarButtonItem.h"
#include "kit/Button.h"
#include "kit/CollectionView.h"
#include "kit/ImageView.h"
#include "kit/Label.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/Pasteboard.h"
#include "kit/RefreshHeader.h"
#include "kit/Toast.h"
#include "kit/Window.h"
#include "net/TLNetworkTool.h"

namespace {
constexpr double kBannerHeight = 36;
constexpr double kPostButtonHeight = 44;
constexpr int kPageSize = 10;
const QString kCellId = QStringLiteral("TLHeartCell");

// The banner's one line, as large as fits (at most 14 points, 17 on a tablet).
double bannerFontSize(const QString &text, double width)
{
    // Shrinks in half-point steps while the line is wider than width, but stops at 10 even if the
    // text still overflows: from 14 that is at most eight steps.
    double size = kit::Device::isPad() ? 17 : 14;
    while (size > 10 && kit::Font::textWidth(text, kit::Font::system(size)) > width)
        size -= 0.5;
    return size;
}
}  // namespace

TLSendHeartController::TLSendHeartController(QObject *parent) : TLBoardListController(parent) {}

void TLSendHeartController::viewDidLoad()
{
    TLBasicViewController::viewDidLoad();
    // The refresh header below attaches to collectionView, and viewDidLayoutSubviews places
    // nothing while collectionView is null, so the list comes first.
    loadList(m_titleName, kCellId, [] { return new TLHeartCell; });

    postButton = new kit::Button(view());
    postButton->setBackgroundColor(Palette::actionBlue());
    postButton->setTitle(QStringLiteral("我要留言"));
    postButton->setTitleColor(Qt::white);
    // The icon is drawn into a 36 by 36 bitmap (35.2 rounded up), then fitted into the button
    // keeping its aspect.
    postButton->setImage(TLScaleToSize(kit::Resources::image(QStringLiteral("postBtnIcon")), QSizeF(35.2, 35.2)));
    postButton->setImageContentMode(kit::ContentMode::AspectFit);
    postButton->setAdjustsImageWhenHighlighted(false);
    connect(postButton, &kit::Button::tapped, this, &TLSendHeartController::postMessage);

    bannerView = new kit::View(view());
    bannerView->setBackgroundColor(pageColor());
    // Icon at x 8, 28 wide, so the label starting at x 44 leaves an 8-point gap after it.
    bannerImage = new kit::ImageView(QRectF(8, 8, 28, 28), bannerView);
    bannerImage->setImage(kit::Resources::image(QStringLiteral("aa")));
    bannerLabel = new kit::Label(bannerView);
    bannerLabel->setTextColor(Palette::orange());
    bannerLabel->setText(QString::fromUtf8(settings::kBoardBanner));
    // The font is fitted to the screen width minus 52: the label's 44-point left inset plus 8 of
    // margin.
    bannerLabel->setFont(kit::Font::system(bannerFontSize(bannerLabel->text(), kit::Device::screenWidth() - 52)));
    // Places the new views at once, without waiting for the next layout pass.
    viewDidLayoutSubviews();

    // Callbacks can arrive after this controller is gone; the QPointer then reads null and they do
    // nothing.
    QPointer<TLSendHeartController> self(this);
    refreshHeader = kit::RefreshHeader::attach(collectionView, [self] {
        if (self)
            self->loadDataWithID(self->m_requestID, true);
    });
    // The first page comes from this refresh, through the callback above with reload true.
    refreshHeader->beginRefreshing();

    kit::BarButtonItem *mine = kit::BarButtonItem::withTitle(QStringLiteral("我的信息"), navigationItem());
    connect(mine, &kit::BarButtonItem::tapped, this, &TLSendHeartController::myInformationButtonClick);
    mine->setTitleColor(Qt::white);
    navigationItem()->setRightBarButtonItem(mine);

    // m_isPrompt mirrors whether the prompt is up; removePrompt later sets it from its showAgain
    // flag.
    m_isPrompt = TLBoardPrompt::shouldShow();
    if (m_isPrompt) {
        // Over the window once this screen has its place in it.
        kit::RunLoop::post([self] {
            if (self)
                self->showPrompt();
        }, this);
    }
}

void TLSendHeartController::viewDidLayoutSubviews()
{
    // Layout can be asked for before viewDidLoad has built the views.
    if (!collectionView)
        return;
    const QRectF b = view()->rect();
    bannerView->setFrame(QRectF(0, 0, b.width(), kBannerHeight));
    bannerLabel->setFrame(QRectF(44, 8, kit::Device::screenWidth() - 44, 28));
    // Banner on top, post button at the bottom, list between: a 600-point view gives the list y 36
    // and height 520, and the button y 556. On a view shorter than 80 the list height clamps to 0
    // and the button stays below the banner.
    collectionView->setFrame(QRectF(0, kBannerHeight, b.width(),
                                    qMax(0.0, b.height() - kBannerHeight - kPostButtonHeight)));
    postButton->setFrame(QRectF(0, qMax(kBannerHeight, b.height() - kPostButtonHeight), b.width(), kPostButtonHeight));
}

void TLSendHeartController::loadDataWithID(const QString &id, bool reload)
{
    // A negative generation means no load starts now.
    const int generation = m_paging.begin(reload);
    if (generation < 0)
        return;
    QPointer<TLSendHeartController> self(this);
    // One failure handler serves every request kind below; a stale generation is ignored, and a
    // current one marks the paging failed and stops the refresh spinner.
    auto failed = [self, generation](const TLNetError &) {
        if (!self || generation != self->m_paging.generation())
            return;
        self->m_paging.fail(generation);
        if (self->refreshHeader)
            self->refreshHeader->endRefreshing();
        self->showFailure();
    };
    TLNetworkTool &tool = TLNetworkTool::shareTool();
    const int page = m_paging.currentPage();
    // The default type, 3, falls outside this range, so the players list is asked unless a mode 0
    // to 2 was set.
    if (isArticleMode(m_pageRequestIDType)) {
        // Article records have no place in the board's cells: such a reply
        // moves the paging on and shows nothing.
        auto done = [self, generation, reload](const QList<TLKorvashItem> &, int next) {
            // accept rejects replies from an older generation; for a current one it records next
            // as the following page.
            if (!self || !self->m_paging.accept(generation, next))
                return;
            if (self->refreshHeader)
                self->refreshHeader->endRefreshing();
            // An empty page, with reload passed on unchanged.
            self->showPage({}, reload);
        };
        switch (m_pageRequestIDType) {
        case 0:
            tool.requestPageDataWithArcenumID(id, page, done, failed, this);
            break;
        case 1:
            tool.requestCircleScrollWithTypeID(id, page, done, failed, this);
            break;
        // Only mode 2 reaches here, since isArticleMode limits this branch to 0, 1 and 2.
        default:
            tool.requestSizePageDataWithTypeID(id, kPageSize, page, done, failed, this);
            break;
        }
        return;
    }
    // Every type outside 0 to 2 asks for the board's players, kPageSize per page.
    tool.getPlayersListWithDid(
        id, kPageSize, page,
        [self, generation, reload](const QList<TLPlayer> &players, int next) {
            if (!self || !self->m_paging.accept(generation, next))
                return;
            if (self->refreshHeader)
                self->refreshHeader->endRefreshing();
            self->showPage(players, reload);
        },
        failed, this);
}

kit::CollectionViewCell *TLSendHeartController::cellForItem(kit::CollectionView *view, const kit::IndexPath &indexPath)
{
    // Cells under kCellId come from the TLHeartCell factory given to loadList, which is what makes
    // this cast hold.
    auto *cell = static_cast<TLHeartCell *>(view->dequeueReusableCell(kCellId));
    cell->setBackgroundColor(Qt::white);
    // An index outside m_rows leaves the cell's contents as they were.
    if (indexPath.item() >= 0 && indexPath.item() < m_rows.size())
        cell->fill(m_rows.at(indexPath.item()));
    // Copy taps in the cell come back to duplicateBtnPressed.
    cell->setDelegate(this, this);
    return cell;
}

void TLSendHeartController::duplicateBtnPressed(TLHeartCell *cell)
{
    if (!cell)
        return;
    // Copies the number shown in the cell and reports it in a toast.
    const QString text = cell->qqNumber->text();
    kit::Pasteboard::setString(text);
    // The toast goes over the window when the view has one, otherwise over the view itself.
    QWidget *host = kit::Window::of(view());
    kit::Toast::showSuccess(host ? host : view(), QStringLiteral("%1 已拷贝到剪切板").arg(text));
}

void TLSendHeartController::postMessage()
{
    kit::NavigationController *nav = navigationController();
    if (!nav)
        return;
    // The tablet form is pushed as it is, while the phone form is given the title "留言板" first.
    if (kit::Device::isPad()) {
        nav->push(new TLPostPadMessage, true);
    } else {
        auto *form = new TLPostMessage;
        form->setTitle(QStringLiteral("留言板"));
        nav->push(form, true);
    }
}

void TLSendHeartController::openMyInform()
{
    kit::NavigationController *nav = navigationController();
    // Without a navigation stack or a signed-in user, nothing opens.
    if (!nav || TLCurrentUid.isEmpty())
        return;
    auto *mine = new TLMyInformViewController;
    mine->setRequestID(QStringLiteral("31323"));
    nav->push(mine, true);
}

void TLSendHeartController::myInformationButtonClick()
{
    // Signed in already: straight to the own-entries screen.
    if (!TLCurrentUid.isEmpty()) {
        openMyInform();
        return;
    }
    // A screen presented already, such as an open sign-in, blocks a second one.
    if (presentedViewController())
        return;
    auto *signIn = new TLSignInViewController;
    // The sign-in's answer arrives in getUserIconString, which then opens the own-entries screen.
    signIn->setDelegate(this, this);
    present(new kit::NavigationController(signIn), true);
}

void TLSendHeartController::getUserIconString(const QString &, const QString &, const QString &)
{
    // Several sign-in answers must not stack several own-entries screens.
    kit::NavigationController *nav = navigationController();
    if (nav && qobject_cast<TLMyInformViewController *>(nav->topViewController()))
        return;
    openMyInform();
}

void TLSendHeartController::showPrompt()
{
    // A prompt already on screen is not shown twice.
    if (promptBackdrop)
        return;
    promptBackdrop = TLBoardPrompt::show(view(), this);
    // Without a backdrop there are no buttons to connect.
    if (!promptBackdrop)
        return;
    if (kit::Button *close = TLBoardPrompt::closeButton(promptBackdrop))
        connect(close, &kit::Button::tapped, this, &TLSendHeartController::closeButtonClick);
    if (kit::Button *never = TLBoardPrompt::neverButton(promptBackdrop))
        connect(never, &kit::Button::tapped, this, &TLSendHeartController::neverPromptBtnClick);
}

void TLSendHeartController::removePrompt(bool showAgain)
{
    // Close passes true and "never" passes false; dismiss gets the same flag.
    m_isPrompt = showAgain;
    TLBoardPrompt::dismiss(promptBackdrop, showAgain);
}

void TLSendHeartController::closeButtonClick()
{
    removePrompt(true);
}

void TLSendHeartController::neverPromptBtnClick()
{
    removePrompt(false);
}
