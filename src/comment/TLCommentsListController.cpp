/*
 * Shows one topic's comments in a table fed by m_dataArr, asking CommentService for pages and
 * leaving paging decisions to TLCommentPaging. Each answer arrives in a callback guarded by a
 * QPointer and goes to an accept method, which drops answers that paging or the parsers reject. A
 * like is counted up at once and corrected when the answer arrives. The input bar is moved by
 * animating m_keyboardOffset and re-running layoutBars, which also runs on every view layout.
 */
#include "comment/TLCommentsListController.h"

#include "account/TLSignInViewController.h"
#include "comment/TLCommentReplies.h"
#include "comment/TLCommentSendCheck.h"
#include "comment/TLCommentsCell.h"
#include "common/ConsoleLog.h"
#include "common/Palette.h"
#include "common/TLCurrentUser.h"
#include "common/TLGlobal.h"
#include "core/Clock.h"
#include "core/Font.h"
#include "kit/Animation.h"
#include "kit/Button.h"
#include "kit/KeyboardManager.h"
#include "kit/Label.h"
#include "kit/NavigationController.h"
#include "kit/ProgressHud.h"
#include "kit/TableView.h"
#include "kit/TextField.h"
#include "kit/Toast.h"
#include "net/TLReplyValue.h"
#include "screen/CustomBarButtonItem.h"
#include "services/CommentService.h"
#include "services/WebImage.h"

#include <QLineEdit>
#include <QDateTime>
#include <QEvent>
#include <algorithm>

namespace {
const QString kCellIdentifier = QString::fromLatin1(TLCommentsCell::kReuseIdentifier);
constexpr double kTableMargin = 8;
constexpr double kTableBottom = 52;
constexpr double kBarInset = 8;
constexpr double kBarVertical = 6;
constexpr double kFieldGap = 16;
}  // namespace

TLCommentsListController::TLCommentsListController(QObject *parent) : TLBasicViewController(parent) {}

// Stops keyboard notifications from reaching a half-destroyed object and unhooks the table, which
// still holds this object as its data source and delegate.
TLCommentsListController::~TLCommentsListController()
{
    kit::NotificationCenter::defaultCenter().removeObserver(this);
    // The table outlives this part of the object while the view goes.
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
    // The measuring cells were created without a parent, so nothing else deletes them.
    qDeleteAll(m_offscreenCells);
}

void TLCommentsListController::viewDidLoad()
{
    TLBasicViewController::viewDidLoad();
    setTitle(QStringLiteral("评论"));
    CustomBarButtonItem::setRightItemWithEmpty(navigationItem());

    m_tableView = new kit::TableView(QRectF(), kit::TableView::Style::Plain, view());
    m_tableView->setBackgroundColor(Qt::white);
    m_tableView->setTableFooterView(new kit::View(QRectF(0, 0, 0, 0)));
    m_tableView->registerCell(kCellIdentifier, [] { return new TLCommentsCell; });
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->show();

    m_noCommentLabel = new kit::Label(QStringLiteral("还没有评论哦！"), QRectF(), view());
    m_noCommentLabel->setFont(kit::Font::system(20));
    m_noCommentLabel->setTextAlignment(kit::TextAlignment::Center);
    m_noCommentLabel->setHidden(true);

    buildPostBar();

    auto &center = kit::NotificationCenter::defaultCenter();
    for (const char *name : {kit::KeyboardManager::WillShow, kit::KeyboardManager::WillHide}) {
        center.addObserver(QString::fromLatin1(name), this,
                           [this](const kit::Notification &note) { onKeyboardNotification(note); });
    }

    layoutBars();
    // Page 1 is only requested when a topic is already set, so setTopicID has to come before the
    // view loads.
    if (!m_topicID.isEmpty())
        loadDataIfReload(true);
    if (m_shouldBecomeEditing) {
        // The view shows only later; the field takes the keyboard then.
        m_editingPending = true;
        becomeEditingIfAsked();
    }
}

void TLCommentsListController::buildPostBar()
{
    m_postBar = new kit::View(view());
    m_postBar->setBackgroundColor(Qt::white);

    m_postBarLine = new kit::View(m_postBar);
    m_postBarLine->setBackgroundColor(Palette::separator());

    m_sendButton = new kit::Button(m_postBar);
    m_sendButton->setTitle(QStringLiteral("发表"));
    m_sendButton->setTitleColor(Qt::white);
    m_sendButton->setFont(kit::Font::system(16));
    m_sendButton->setBackgroundColor(Palette::appBlue());
    m_sendButton->setCornerRadius(5);
    m_sendButton->setClipsToBounds(true);
    connect(m_sendButton, &kit::Button::tapped, this, [this] { sendButtonClick(); });

    m_textField = new kit::TextField(m_postBar);
    m_textField->setBorderStyle(kit::TextField::BorderStyle::RoundedRect);
    m_textField->setPlaceholder(QStringLiteral("说点什么..."));
    m_textField->lineEdit()->setMaxLength(CommentService::kMaxContentLength);
    m_textField->setFont(kit::Font::system(15));
    // Return posts as the send button does, and not while a post is on its way.
    connect(m_textField, &kit::TextField::returnPressed, this, [this] {
        if (m_sendButton->isEnabled())
            sendButtonClick();
    });

    m_postBarLine->show();
    m_sendButton->show();
    m_textField->show();
    m_postBar->show();
}

void TLCommentsListController::viewWillAppear(bool animated)
{
    // This screen moves its own input bar; the manager would lift the whole view.
    kit::KeyboardManager &keyboard = kit::KeyboardManager::instance();
    keyboard.setEnabled(false);
    keyboard.setToolbarEnabled(false);
    TLBasicViewController::viewWillAppear(animated);
}

void TLCommentsListController::viewDidAppear(bool animated)
{
    TLBasicViewController::viewDidAppear(animated);
    becomeEditingIfAsked();
}

void TLCommentsListController::viewWillDisappear(bool animated)
{
    kit::KeyboardManager &keyboard = kit::KeyboardManager::instance();
    keyboard.setEnabled(true);
    // Gives the keyboard manager back to other screens; its toolbar stays off either way.
    keyboard.setToolbarEnabled(false);
    TLBasicViewController::viewWillDisappear(animated);
}

void TLCommentsListController::viewDidLayoutSubviews()
{
    TLBasicViewController::viewDidLayoutSubviews();
    layoutBars();
}

void TLCommentsListController::becomeEditingIfAsked()
{
    // Becoming first responder can fail before the view is on screen. The request then stays
    // pending and viewDidAppear tries again.
    if (m_editingPending && m_textField && m_textField->becomeFirstResponder())
        m_editingPending = false;
}

void TLCommentsListController::layoutBars()
{
    if (!m_tableView)
        return;
    const QRectF b = view()->bounds();
    const double w = b.width();
    const double h = b.height();
    // The table keeps 8 points on the top and sides and 52 at the bottom. At 375×667 it gets
    // 359×607.
    m_tableView->setFrame(QRectF(kTableMargin, kTableMargin, std::max(0.0, w - 2 * kTableMargin),
                                 std::max(0.0, h - kTableMargin - kTableBottom)));
    const double labelHeight = 30;
    m_noCommentLabel->setFrame(QRectF(0, (h - labelHeight) / 2, w, labelHeight));

    // The bar sits at the bottom, lifted by the current keyboard offset; raise keeps it above the
    // table.
    m_postBar->setFrame(QRectF(0, h - kBarHeight - m_keyboardOffset, w, kBarHeight));
    m_postBar->raise();
    m_postBarLine->setFrame(QRectF(0, 0, w, 2));
    // With a 44-high bar the controls are 32 high and the send button is 64 wide. At width 375 it
    // starts at 303 and the field gets 303 - 16 - 8 = 279.
    const double controlHeight = kBarHeight - 2 * kBarVertical;
    const double sendWidth = 2 * controlHeight;
    const double sendLeft = w - kBarInset - sendWidth;
    m_sendButton->setFrame(QRectF(sendLeft, kBarVertical, sendWidth, controlHeight));
    m_textField->setFrame(
        QRectF(kBarInset, kBarVertical, std::max(0.0, sendLeft - kFieldGap - kBarInset), controlHeight));
}

void TLCommentsListController::onKeyboardNotification(const kit::Notification &note)
{
    const bool showing = note.name == QLatin1String(kit::KeyboardManager::WillShow);
    const QRectF end = note.userInfo.value(QString::fromLatin1(kit::KeyboardManager::FrameEndKey)).toRectF();
    const double target = showing ? end.height() : 0.0;
    // A new notification stops the running slide, and the new one starts from wherever the bar is
    // now, so the bar never jumps.
    if (m_barAnimation)
        m_barAnimation->stop();
    const double from = m_keyboardOffset;
    QPointer<TLCommentsListController> self(this);
    m_barAnimation = kit::Animation::run(
        kKeyboardSeconds,
        [self, from, target](double t) {
            if (!self)
                return;
            // Interpolates the offset linearly in the eased t. From 0 to 300, t = 0.5 gives 150.
            self->m_keyboardOffset = from + (target - from) * t;
            self->layoutBars();
        },
        {}, kit::Curve::EaseInOut, this);
}

bool TLCommentsListController::eventFilter(QObject *watched, QEvent *event)
{
    // A touch on the screen itself, outside the list and the controls.
    if (event->type() == QEvent::MouseButtonPress && isView(watched))
        endEditing();
    return TLBasicViewController::eventFilter(watched, event);
}

void TLCommentsListController::loadDataIfReload(bool reload)
{
    // While a page is out, a non-reload call gets no request and returns here.
    const auto request = m_paging.begin(reload);
    if (!request)
        return;
    if (reload) {
        // The list is emptied before the request goes, so a reload never shows old rows next to
        // the new page 1.
        m_dataArr.clear();
        if (m_tableView)
            m_tableView->reloadData();
    }
    QPointer<TLCommentsListController> self(this);
    const TLCommentPaging::Request sent = *request;
    CommentService::shared().commentsPage(m_topicID, TLCommentPaging::kPageSize, sent.page, this,
                                          [self, sent](int, const QString &json) {
                                              if (self)
                                                  self->acceptPage(sent, json);
                                          });
}

void TLCommentsListController::acceptPage(const TLCommentPaging::Request &request, const QString &json)
{
    const auto comments = TLCommentReplies::pageComments(json);
    // An unreadable answer is passed as count -1, which ends paging without changing the list.
    // Answers from an older generation or page return here untouched.
    if (!m_paging.accept(request, comments ? int(comments->size()) : -1))
        return;
    if (comments) {
        for (const TLCommentItem &c : *comments)
            m_dataArr.append(Item::create(c));
    }
    if (!m_tableView)
        return;
    // The empty label only shows after an accepted answer has left the list empty.
    m_noCommentLabel->setHidden(!m_dataArr.isEmpty());
    m_tableView->reloadData();
}

int TLCommentsListController::numberOfRows(kit::TableView *, int)
{
    return int(m_dataArr.size());
}

void TLCommentsListController::configure(TLCommentsCell *cell, const Item &item)
{
    cell->userNameLabel()->setText(item->userName());
    cell->postTimeLabel()->setText(timeFormatted(item->postSeconds()));
    cell->commentLabel()->setText(item->content());
    cell->zanCountLabel()->setText(item->zanCount());
    // The button's selected state follows the item, so a reused cell never keeps another comment's
    // like.
    cell->zanButton()->setSelected(item->isLiked());
    // Lays the cell out at once, so the label frames are current for measuring and display.
    cell->layoutSubviews();
}

kit::TableViewCell *TLCommentsListController::cellForRow(kit::TableView *table, const kit::IndexPath &indexPath)
{
    auto *cell = qobject_cast<TLCommentsCell *>(table->dequeueReusableCell(kCellIdentifier));
    if (!cell)
        cell = new TLCommentsCell;
    cell->setSelectionStyle(kit::TableViewCell::SelectionStyle::None);
    // Set on every use because cells are reused, and zanClicked only goes through while a delegate
    // is set.
    cell->setDelegate(this);
    if (indexPath.row >= 0 && indexPath.row < m_dataArr.size()) {
        const Item &item = m_dataArr.at(indexPath.row);
        configure(cell, item);
        setImageWithURL(cell->userHeadIcon(), item->iconImage());
    }
    return cell;
}

double TLCommentsListController::heightForRow(kit::TableView *table, const kit::IndexPath &indexPath)
{
    if (indexPath.row < 0 || indexPath.row >= m_dataArr.size())
        return 0;
    TLCommentsCell *measure = m_offscreenCells.value(kCellIdentifier);
    if (!measure) {
        measure = new TLCommentsCell;
        m_offscreenCells.insert(kCellIdentifier, measure);
    }
    // Keeps the measuring cell's height but gives it the table's width, so the comment wraps as it
    // will on screen.
    measure->setFrame(QRectF(0, 0, table->bounds().width(), measure->frame().height()));
    configure(measure, m_dataArr.at(indexPath.row));
    // Returns the fitting height plus one point.
    return measure->compressedFittingHeight() + 1;
}

void TLCommentsListController::willDisplayCell(kit::TableView *, kit::TableViewCell *, const kit::IndexPath &indexPath)
{
    // With ten rows, showing row 9 asks for page 2. A later page that comes back empty sets
    // hasNext to 0 and the requests stop.
    if (m_paging.shouldLoadMore(indexPath.row, int(m_dataArr.size())))
        loadDataIfReload(false);
}

void TLCommentsListController::didSelectRow(kit::TableView *, const kit::IndexPath &)
{
    endEditing();
}

void TLCommentsListController::refreshRowOf(const Item &item)
{
    if (!m_tableView)
        return;
    // indexOf compares the shared pointers, so it finds this exact item even if another has the
    // same text.
    const qsizetype row = m_dataArr.indexOf(item);
    if (row < 0)
        return;
    if (auto *cell = qobject_cast<TLCommentsCell *>(m_tableView->cellForRow(kit::IndexPath::forRow(int(row), 0))))
        configure(cell, item);
}

void TLCommentsListController::zanButtonClicked(kit::Button *, TLCommentsCell *cell)
{
    if (!m_tableView)
        return;
    const kit::IndexPath path = m_tableView->indexPathForCell(cell);
    if (!path.isValid() || path.row >= m_dataArr.size())
        return;
    const Item item = m_dataArr.at(path.row);
    // An item already liked in this visit gets no second request, even from a newly dequeued cell.
    if (item->isLiked())
        return;
    item->setLiked(true);
    const qint64 before = TLCommentItem::integerValue(item->zanCount());
    // Counts the like up before the answer. "7" becomes "8" here, and acceptLike either puts in
    // the service's count or takes it back to 7.
    item->setZanCount(QString::number(before + 1));
    refreshRowOf(item);

    QPointer<TLCommentsListController> self(this);
    CommentService::shared().likeComment(m_topicID, item->commentID(), this,
                                         [self, item](int, const QString &json) {
                                             if (self)
                                                 self->acceptLike(item, json);
                                         });
}

void TLCommentsListController::acceptLike(const Item &item, const QString &json)
{
    ConsoleLog::write(lcComment(), TLReplyValue::consoleHead(json));
    // A readable count replaces the local guess outright.
    if (const auto count = TLCommentReplies::likeCount(json)) {
        ConsoleLog::write(lcComment(), QStringLiteral("1111"));
        ConsoleLog::write(lcComment(), QString::number(*count));
        item->setZanCount(QString::number(*count));
    } else {
        // Take the early +1 back; the comment stays liked for this visit.
        item->setZanCount(QString::number(TLCommentItem::integerValue(item->zanCount()) - 1));
        kit::Toast::show(view(), QStringLiteral("点赞失败"));
    }
    refreshRowOf(item);
}

void TLCommentsListController::sendButtonClick()
{
    // Disabled first, so Return, which checks isEnabled, cannot send the same text twice while a
    // post is out. Each outcome below enables it again.
    m_sendButton->setEnabled(false);
    const QString text = m_textField->text();
    switch (TLCommentSendCheck::check(text, CommentService::shared().isSignedIn())) {
    case TLCommentSendCheck::Step::Empty:
        kit::Toast::show(view(), QStringLiteral("评论内容不能为空!"));
        m_sendButton->setEnabled(true);
        return;
    case TLCommentSendCheck::Step::SignIn:
        // The typed text stays; the reader sends again once signed in.
        presentSignIn();
        m_sendButton->setEnabled(true);
        return;
    case TLCommentSendCheck::Step::Submit:
        break;
    }
    QPointer<TLCommentsListController> self(this);
    CommentService::shared().submitComment(m_topicID, text, this, [self, text](int, const QString &json) {
        if (self)
            self->acceptSubmission(text, json);
    });
}

void TLCommentsListController::acceptSubmission(const QString &sentText, const QString &json)
{
    // The service's id is what proves success. Without it the reader gets an error, and the button
    // comes back on so they can retry.
    if (const auto id = TLCommentReplies::newCommentID(json)) {
        kit::ProgressHud::showSuccess(view(), QStringLiteral("发送成功！"));
        addRowsWithContent(sentText, *id);
        // Only what was sent leaves the field; anything typed meanwhile stays.
        const QString now = m_textField->text();
        // If "hi" was sent and the field now holds "hi there", " there" is left. Text that no
        // longer starts with "hi" stays as it is.
        m_textField->setText(now.startsWith(sentText) ? now.mid(sentText.size()) : now);
    } else {
        // The text stays in the field so the reader can send it again.
        kit::ProgressHud::showError(view(), QStringLiteral("出错了，请稍候再试..."));
        m_sendButton->setEnabled(true);
    }
    endEditing();
}

void TLCommentsListController::presentSignIn()
{
    auto *signIn = new TLSignInViewController;
    present(new kit::NavigationController(signIn), true);
}

void TLCommentsListController::addRowsWithContent(const QString &content, const QString &commentID)
{
    auto item = Item::create();
    item->setUserName(TLCurrentUserName);
    item->setIconImage(TLGlobal::GetUserPicPath(TLCurrentUid));
    // The post time is seconds as text with six decimals: 1500 ms gives "1.500000".
    item->setPostTime(QString::number(double(kit::Clock::nowMs()) / 1000.0, 'f', 6));
    item->setZanCount(QStringLiteral("0"));
    item->setContent(content);
    item->setCommentID(commentID);
    // The item is prepended and row 0 inserted so that the data and the table rows stay aligned.
    m_dataArr.prepend(item);
    if (m_tableView)
        m_tableView->insertRows({kit::IndexPath::forRow(0, 0)}, kit::TableView::RowAnimation::Right);
    if (m_noCommentLabel && !m_noCommentLabel->isHidden())
        m_noCommentLabel->setHidden(true);
    // Re-enables sending after a successful post.
    m_sendButton->setEnabled(true);
}

QString TLCommentsListController::timeFormatted(qint64 secondsSince1970, const QTimeZone &zone)
{
    // At second 0 in UTC this gives "01-01 00:00"; the year is left out.
    return QDateTime::fromSecsSinceEpoch(secondsSince1970, zone).toString(QStringLiteral("MM-dd HH:mm"));
}
