/*
 * Builds the article reader from separate parts (title block, web view, picture tap, ad band, and
 * a bottom bar with comment and vote buttons, navigation items and video rotation) and wires their
 * signals to the page. viewDidLoad runs buildViews first, because configParams,
 * setNavigationItems, originViewsConfig and the requests all use the parts it creates. Only after
 * that does it load the page address. When the web view finishes loading a page whose article id
 * differs from m_aid, followArticle clears the per-article state and asks for it again. Layout
 * stacks the title block, the web view and, while it shows, the ad band above the bottom bar.
 */
#include "article/TLContentViewController.h"

#include "article/TLArticleAdBand.h"
#include "article/TLArticleBottomBar.h"
#include "article/TLArticleCommentButton.h"
#include "article/TLArticleContentApi.h"
#include "article/TLArticleNavItems.h"
#include "article/TLArticlePictureTap.h"
#include "article/TLArticleTitleBlock.h"
#include "article/TLArticleVideoRotation.h"
#include "article/TLArticleVoteButton.h"
#include "comment/TLCommentsListController.h"
#include "common/ConsoleLog.h"
#include "common/Palette.h"
#include "common/TLGlobal.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/Toast.h"
#include "net/TLReplyValue.h"

namespace {
// Used both as the web view's failure text and as the toast shown when a load fails or there is no
// page address.
const char *const kLoadFailed = "网络不稳定，请重新加载";
}  // namespace

TLContentViewController::TLContentViewController(QObject *parent)
    : TLBasicViewController(parent), m_api(new TLArticleContentApi(this)),
      m_rotation(new TLArticleVideoRotation(this))
{
}

TLContentViewController::~TLContentViewController()
{
    // Before the views go: a web view leaving full screen says so as it goes.
    m_rotation->stop();
}

// The page is created without a parent, so the caller owns it; header fields are filled so that
// configParams can skip the view request when both title and date are present.
TLContentViewController *TLContentViewController::withItem(const TLKorvashItem &item)
{
    auto *page = new TLContentViewController;
    page->m_aid = item.aid;
    page->m_title = item.title;
    page->m_time = item.pubdate;
    page->m_litpic = item.litpic;
    return page;
}

bool TLContentViewController::needsTitleAndDate(const QString &title, const QString &time)
{
    // Both fields must be known to skip the request: a title with an empty date still fetches the
    // header.
    return title.isEmpty() || time.isEmpty();
}

void TLContentViewController::followArticle(const QString &aid)
{
    m_aid = aid;
    m_url = pageAddress(aid);
    // Clearing title and date makes needsTitleAndDate true, so configParams asks the view API for
    // the new article's header.
    m_title.clear();
    m_time.clear();
    m_litpic.clear();
    // The header empties at once instead of showing the previous article's title until the answer
    // arrives.
    m_titleBlock->show(QString(), QString());
    // Counts, votes and the topic belonged to the article left behind.
    m_comment->reset();
    m_zan->reset();
    m_cai->reset();
    // The favourite item is checked again against the new id.
    m_navItems->showFavourite(m_aid);
    configParams();
    getTopicID();
    getDingData();
}

void TLContentViewController::viewDidLoad()
{
    TLBasicViewController::viewDidLoad();
    buildViews();
    configParams();
    setNavigationItems();
    originViewsConfig();
    getTopicID();
    getDingData();

    if (m_url.isEmpty()) {
        // An id that is not a number has no page to show.
        kit::Toast::show(view(), QString::fromUtf8(kLoadFailed));
        return;
    }
    // The address comes from configParams above, which rebuilt it from m_aid.
    contentWebView->load(QUrl(m_url));
    ConsoleLog::write(lcArticle(), m_url);
}

void TLContentViewController::viewWillAppear(bool animated)
{
    TLBasicViewController::viewWillAppear(animated);
    // Rotation follows video windows only while the page is on screen; viewDidDisappear stops it
    // again.
    m_rotation->start();
}

void TLContentViewController::viewDidDisappear(bool animated)
{
    TLBasicViewController::viewDidDisappear(animated);
    m_rotation->stop();
}

void TLContentViewController::videoStarted(const kit::Notification &note)
{
    m_rotation->videoStarted(note);
}

void TLContentViewController::videoFinished(const kit::Notification &note)
{
    m_rotation->videoFinished(note);
}

void TLContentViewController::buildViews()
{
    kit::View *root = view();
    backgroundView = new kit::View(root);
    backgroundView->setBackgroundColor(Palette::white());

    m_titleBlock = new TLArticleTitleBlock(root);
    titleLabel = m_titleBlock->titleLabel();
    timeLabel = m_titleBlock->timeLabel();

    contentWebView = new kit::WebView(root);
    contentWebView->setFailureText(QString::fromUtf8(kLoadFailed));
    // The activity indicator is created further down, but these handlers only run once a load
    // starts, and viewDidLoad starts it after buildViews returns.
    connect(contentWebView, &kit::WebView::didStartLoad, this, [this] { activityIndicator->startAnimating(); });
    connect(contentWebView, &kit::WebView::didFinishLoad, this, [this] {
        activityIndicator->stopAnimating();
        // An address that is not an article page yields an empty id and is ignored; the same id
        // also changes nothing.
        const QString aid = articleIdOf(contentWebView->url());
        if (!aid.isEmpty() && aid != m_aid)
            followArticle(aid);
    });
    connect(contentWebView, &kit::WebView::didFailLoad, this, [this] {
        activityIndicator->stopAnimating();
        kit::Toast::show(view(), QString::fromUtf8(kLoadFailed));
    });
    m_pictureTap = new TLArticlePictureTap(contentWebView, this);
    // Keeps the imageViewer outlet pointing at the latest viewer the picture tap made.
    connect(m_pictureTap, &TLArticlePictureTap::viewerMade, this, [this](kit::ImageViewer *v) { imageViewer = v; });
    connect(contentWebView, &kit::WebView::tapped, this, &TLContentViewController::handleSingleTap);
    activityIndicator = new kit::ActivityIndicator(kit::ActivityIndicator::Style::Gray, root);

    m_adBand = new TLArticleAdBand(root, this);
    adBackView = m_adBand->adBackView();
    bannerImageView = m_adBand->bannerImageView();
    bannerTapRecognizer = m_adBand->bannerTapRecognizer();

    bottomBar = m_bar = new TLArticleBottomBar(root);
    postButton = m_bar->postButton();
    postButtonPlaceholderLabel = m_bar->postButtonPlaceholderLabel();
    connect(postButton, &kit::Button::tapped, this, [this] { goToCommentList(); });
    // Both vote buttons send through this closure, which reads m_aid at send time, so after
    // followArticle a vote goes to the article now shown.
    auto send = [this](const QString &type, TLArticleContentApi::Done done, TLArticleContentApi::Failed failed) {
        m_api->setDing(m_aid, type, std::move(done), std::move(failed));
    };
    m_comment = new TLArticleCommentButton(m_bar, this);
    // When the comment count answer arrives, all three badges are redrawn, not only the comment
    // badge.
    connect(m_comment, &TLArticleCommentButton::countAnswered, this, &TLContentViewController::updateDingVisiable);
    connect(m_comment->button(), &kit::Button::tapped, this, &TLContentViewController::commenClick);
    m_zan = new TLArticleVoteButton(TLArticleVoteButton::like(), m_bar, root, send, this);
    m_cai = new TLArticleVoteButton(TLArticleVoteButton::dislike(), m_bar, root, send, this);
    commenbutton = m_comment->button();
    zanButton = m_zan->button();
    caiButton = m_cai->button();
    m_bar->setTrailingButtons({caiButton, zanButton, commenbutton});

    // Every direct child is shown, then the indicator and the ad band are hidden again. The first
    // layout runs by hand because the views were only just made.
    for (QWidget *w : root->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        w->show();
    activityIndicator->setHidden(true);
    adBackView->setHidden(true);
    viewDidLayoutSubviews();
}

void TLContentViewController::viewDidLayoutSubviews()
{
    TLBasicViewController::viewDidLayoutSubviews();
    // Does nothing until buildViews has made the bar.
    if (!bottomBar)
        return;
    const QRectF b = view()->bounds();
    const double w = b.width();
    // Example: with bounds 375 by 667 and bar height h, the bar starts at 667 − h. The background
    // then runs from x 8 to 367 and from y 8 to 651 − h.
    const double barTop = b.height() - TLArticleBottomBar::kHeight;
    bottomBar->setFrame(QRectF(0, barTop, w, TLArticleBottomBar::kHeight));

    backgroundView->setFrame(QRectF(8, 8, w - 16, qMax(0.0, barTop - 16)));
    // The web view starts 6 below the value place returns for the title block at width w.
    const double webTop = m_titleBlock->place(w, 14) + 6;
    // topPaddingConstraint (8 until the ad band shows) leaves a gap above the bar. Heights are
    // clamped at 0 so a very short view gives no negative frames.
    const QRectF web(8, webTop, w - 16, qMax(0.0, barTop - topPaddingConstraint - webTop));
    contentWebView->setFrame(web);
    const double d = kit::ActivityIndicator::kDiameter;
    activityIndicator->setFrame(QRectF(web.center().x() - d / 2, web.center().y() - d / 2, d, d));
    m_adBand->place(w, barTop);
}

void TLContentViewController::configParams()
{
    m_url = pageAddress(m_aid);
    if (!needsTitleAndDate(m_title, m_time)) {
        m_titleBlock->showKnown(m_title, m_time);
        return;
    }
    // The answer replaces any partial title or date the opener gave.
    m_api->view(m_aid, [this](const QJsonObject &reply) {
        m_title = TLReplyValue::text(reply.value(QStringLiteral("title")));
        m_time = TLReplyValue::text(reply.value(QStringLiteral("pubdate")));
        m_titleBlock->show(m_title, m_time);
    });
}

void TLContentViewController::setNavigationItems()
{
    navigationItem()->setTitle(QStringLiteral("正文"));
    setTitle(QStringLiteral("正文"));
    // The favourite state is read from the local collection once, when the items are made; share
    // and collect are passed as callbacks.
    m_navItems = new TLArticleNavItems(
        navigationItem(), TLGlobal::isAidInLocalCollection(m_aid), [this] { shareThisPage(); }, [this] { collect(); },
        view(), this);
    collectButton = m_navItems->collectButton();
}

void TLContentViewController::originViewsConfig()
{
    m_comment->addBadge({15, 17});
    m_zan->addBadge({15, 15});
    m_cai->addBadge({15, 17});
    commentBadge = m_comment->badge();
    zanBadge = m_zan->badge();
    caiBadge = m_cai->badge();
}

// Redraws each badge from the count already stored. It is called after either the vote answer or
// the comment answer, so the order in which they arrive does not matter.
void TLContentViewController::updateDingVisiable()
{
    m_zan->showCount(m_zan->count());
    m_cai->showCount(m_cai->count());
    m_comment->showCount(m_comment->count());
}

void TLContentViewController::getTopicID()
{
    m_comment->getTopicID(m_aid);
}

void TLContentViewController::getCommenCount()
{
    m_comment->getCommenCount();
}

void TLContentViewController::getDingData()
{
    m_api->getDing(m_aid, [this](const QJsonObject &reply) {
        const QJsonObject data = reply.value(QStringLiteral("data")).toObject();
        // badpost goes to the dislike button and goodpost to the like button.
        m_cai->setCount(TLReplyValue::text(data.value(QStringLiteral("badpost"))));
        m_zan->setCount(TLReplyValue::text(data.value(QStringLiteral("goodpost"))));
        updateDingVisiable();
    });
}

void TLContentViewController::zan()
{
    m_zan->tap();
}

void TLContentViewController::cai()
{
    m_cai->tap();
}

void TLContentViewController::commenClick()
{
    goToCommentList();
}

void TLContentViewController::goToCommentList()
{
    kit::NavigationController *nav = navigationController();
    // With no topic id yet (its answer still pending or failed) or no navigation controller, the
    // tap does nothing.
    if (topicID().isEmpty() || !nav)
        return;
    auto *comments = new TLCommentsListController;
    comments->setTopicID(topicID());
    // The comment list opens ready for typing.
    comments->setShouldBecomeEditing(true);
    nav->push(comments, true);
}

void TLContentViewController::collect()
{
    // The saved record uses the current id, date, title and cover, which followArticle and
    // configParams keep up to date.
    m_navItems->collect(m_aid, TLArticleNavItems::favouriteRecord(m_aid, m_time, m_title, m_litpic));
}

void TLContentViewController::handleSingleTap(const QPointF &point)
{
    if (m_pictureTap)
        m_pictureTap->handleSingleTap(point);
}

void TLContentViewController::showBottomADWithPicUrl(const QString &picUrl, const QString &adUrl)
{
    view();  // the band is one of the page's views
    m_adBand->show(picUrl, adUrl);
    // The web view's gap above the bar grows by the band's height plus its gap, and layout runs at
    // once to apply it.
    topPaddingConstraint = adBackView->frame().height() + TLArticleAdBand::kGap;
    viewDidLayoutSubviews();
}

void TLContentViewController::jumpToAppstore()
{
    m_adBand->jumpToAppstore();
}
