#include "article/TLContentViewController.h"

#include "article/TLArticleRowFill.h"
#include "comment/TLCommentsListController.h"
#include "common/ConsoleLog.h"
#include "common/Palette.h"
#include "common/ServerSettings.h"
#include "common/TLColorFromHex.h"
#include "common/TLGlobal.h"
#include "common/TLScreenSize.h"
#include "core/Device.h"
#include "core/Font.h"
#include "core/Resources.h"
#include "core/UrlOpener.h"
#include "kit/Animation.h"
#include "kit/BarButtonItem.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/Toast.h"
#include "kit/Window.h"
#include "net/TLHttpClient.h"
#include "net/TLReplyValue.h"
#include "screen/CustomBarButtonItem.h"
#include "screen/NavBarButtonItem.h"
#include "services/CommentService.h"
#include "services/ImageLoader.h"
#include "services/WebImage.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrlQuery>
#include <QtMath>
#include <typeinfo>

namespace {
constexpr double kBottomBarHeight = 49;
constexpr double kAdBandHeight = 60;
constexpr double kVoteSeconds = 0.3;
const char *kLoadFailed = "网络不稳定，请重新加载";

QColor hex(const char *text)
{
    return TLColorFromHex(QString::fromLatin1(text));
}

QPixmap named(const QString &name)
{
    return kit::Resources::image(name);
}

bool atLeastOne(const QString &count)
{
    bool ok = false;
    return count.toLongLong(&ok) >= 1 && ok;
}
}  // namespace

TLContentViewController::TLContentViewController(QObject *parent) : TLBasicViewController(parent) {}

TLContentViewController::~TLContentViewController()
{
    // Before the views go: a web view leaving full screen says so as it goes.
    kit::NotificationCenter::defaultCenter().removeObserver(this);
}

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
    return title.isEmpty() || time.isEmpty();
}

QString TLContentViewController::articleIdOf(const QUrl &address)
{
    const QUrlQuery query(address);
    const QUrl ours(pageAddress(QStringLiteral("1")));
    if (address.host() != ours.host() || address.port() != ours.port() || address.path() != ours.path()
        || query.queryItemValue(QStringLiteral("m")) != QStringLiteral("Article")
        || query.queryItemValue(QStringLiteral("a")) != QStringLiteral("show"))
        return {};
    const QString aid = query.queryItemValue(QStringLiteral("aid"));
    return pageAddress(aid).isEmpty() ? QString() : aid;
}

void TLContentViewController::followArticle(const QString &aid)
{
    m_aid = aid;
    m_url = pageAddress(aid);
    m_title.clear();
    m_time.clear();
    m_litpic.clear();
    titleLabel->setText(QString());
    timeLabel->setText(QString());
    // Counts, votes and the topic belonged to the article left behind.
    m_zan = TLArticleVote{10};
    m_cai = TLArticleVote{1};
    m_commenCount.clear();
    m_topicID.clear();
    commenbutton->setImage(named(QStringLiteral("pinglun")));
    zanButton->setImage(named(QStringLiteral("bar_zan")));
    caiButton->setImage(named(QStringLiteral("bar_cai")));
    for (kit::CountBadge *badge : {commentBadge.data(), zanBadge.data(), caiBadge.data()}) {
        badge->setBadgeColor(kit::CountBadge::defaultColor());
        badge->setText(QStringLiteral(""));
    }
    collectButton->setImage(named(TLGlobal::isAidInLocalCollection(m_aid) ? QStringLiteral("yishoucang")
                                                                          : QStringLiteral("shoucang")));
    configParams();
    getTopicID();
    getDingData();
}

QString TLContentViewController::pageAddress(const QString &aid)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    bool ok = false;
    const qint64 id = aid.toLongLong(&ok);
    if (!digits.match(aid).hasMatch() || !ok)
        return {};
    return TLGlobal::makeUrlWithEnumTypeOrAid(id, 2);
}

QString TLContentViewController::pictureScript(const QPointF &point)
{
    // QString::number always writes a '.' decimal point.
    return QStringLiteral("document.elementFromPoint(%1, %2).src")
        .arg(QString::number(point.x(), 'f', 6), QString::number(point.y(), 'f', 6));
}

QUrl TLContentViewController::pictureAddress(const QVariant &scriptResult)
{
    if (scriptResult.typeId() != QMetaType::QString)
        return {};
    const QString text = scriptResult.toString();
    if (text.isEmpty() || !text.contains(QLatin1String(".jpg")))
        return {};
    const QUrl address(text);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || address.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return address;
}

QJsonObject TLContentViewController::favouriteRecord(const QString &aid, const QString &time, const QString &title,
                                                     const QString &litpic)
{
    QJsonObject record;
    const std::pair<const char *, const QString &> values[] = {
        {"aid", aid}, {"time", time}, {"title", title}, {"litpic", litpic}};
    for (const auto &[key, value] : values)
        if (!value.isNull())
            record.insert(QString::fromLatin1(key), value);
    return record;
}

double TLContentViewController::titleFontSize()
{
    return TLScreenSize::pick(32, 25, 16, 18, 20, 16);
}

double TLContentViewController::dateFontSize()
{
    return TLScreenSize::pick(25, 20, 14, 15, 17, 14);
}

void TLContentViewController::viewDidLoad()
{
    TLBasicViewController::viewDidLoad();
    buildViews();
    titleLabel->setFont(kit::Font::system(titleFontSize()));
    timeLabel->setFont(kit::Font::system(dateFontSize()));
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
    contentWebView->load(QUrl(m_url));
    ConsoleLog::write(lcArticle(), m_url);
}

void TLContentViewController::viewWillAppear(bool animated)
{
    TLBasicViewController::viewWillAppear(animated);
    auto &center = kit::NotificationCenter::defaultCenter();
    center.removeObserver(this);
    center.addObserver(QString::fromLatin1(kit::Window::DidBecomeVisible), this,
                       [this](const kit::Notification &note) { videoStarted(note); });
    center.addObserver(QString::fromLatin1(kit::Window::DidBecomeHidden), this,
                       [this](const kit::Notification &note) { videoFinished(note); });
}

void TLContentViewController::viewDidDisappear(bool animated)
{
    TLBasicViewController::viewDidDisappear(animated);
    kit::NotificationCenter::defaultCenter().removeObserver(this);
}

void TLContentViewController::videoStarted(const kit::Notification &note)
{
    ConsoleLog::write(lcArticle(), QStringLiteral("1111"));
    // The video player shows in a plain window; the app's own kinds do not turn.
    if (note.object && typeid(*note.object) == typeid(kit::Window))
        kit::Device::setOrientation(kit::DeviceOrientation::LandscapeLeft);
}

void TLContentViewController::videoFinished(const kit::Notification &)
{
    kit::Device::setOrientation(kit::DeviceOrientation::Portrait);
}

void TLContentViewController::buildViews()
{
    kit::View *root = view();
    backgroundView = new kit::View(root);
    backgroundView->setBackgroundColor(Palette::white());

    titleLabel = new kit::Label(root);
    titleLabel->setNumberOfLines(2);
    titleLabel->setTextColor(hex("#222222"));
    timeLabel = new kit::Label(root);
    timeLabel->setTextColor(Palette::captionText());

    contentWebView = new kit::WebView(root);
    contentWebView->setFailureText(QString::fromUtf8(kLoadFailed));
    connect(contentWebView, &kit::WebView::didStartLoad, this, [this] { activityIndicator->startAnimating(); });
    connect(contentWebView, &kit::WebView::didFinishLoad, this, [this] {
        activityIndicator->stopAnimating();
        const QString aid = articleIdOf(contentWebView->url());
        if (!aid.isEmpty() && aid != m_aid)
            followArticle(aid);
    });
    connect(contentWebView, &kit::WebView::didFailLoad, this, [this] {
        activityIndicator->stopAnimating();
        kit::Toast::show(view(), QString::fromUtf8(kLoadFailed));
    });
    connect(contentWebView, &kit::WebView::tapped, this, &TLContentViewController::handleSingleTap);
    activityIndicator = new kit::ActivityIndicator(kit::ActivityIndicator::Style::Gray, root);

    adBackView = new kit::View(root);
    adBackView->setBackgroundColor(Palette::white());
    adBackView->setHidden(true);
    bannerImageView = new kit::ImageView(adBackView);
    // Banner pictures come in many shapes; the band is always filled.
    bannerImageView->setContentMode(kit::ContentMode::AspectFill);
    bannerImageView->setClipsToBounds(true);
    bannerImageView->show();
    bannerTapRecognizer = new kit::TapGestureRecognizer(this);
    bannerTapRecognizer->attach(adBackView);

    bottomBar = new kit::View(root);
    bottomBar->setBackgroundColor(Palette::appBlue());
    postButton = new kit::Button(bottomBar);
    postButton->setBackgroundColor(Palette::white());
    postButton->setCornerRadius(5);
    connect(postButton, &kit::Button::tapped, this, [this] { goToCommentList(); });
    postButtonPlaceholderLabel = new kit::Label(QStringLiteral("说点什么..."), QRectF(), postButton);
    postButtonPlaceholderLabel->setTextColor(Palette::placeholderText());
    postButtonPlaceholderLabel->setFont(kit::Font::system(15));
    postButtonPlaceholderLabel->setUserInteractionEnabled(false);

    auto button = [this](const QString &image, std::function<void()> action) {
        auto *b = new kit::Button(bottomBar);
        b->setImage(named(image));
        b->setImageContentMode(kit::ContentMode::AspectFit);
        b->setContentEdgeInsets({10, 8, 10, 8});
        connect(b, &kit::Button::tapped, this, std::move(action));
        return b;
    };
    commenbutton = button(QStringLiteral("pinglun"), [this] { commenClick(); });
    zanButton = button(QStringLiteral("bar_zan"), [this] { zan(); });
    caiButton = button(QStringLiteral("bar_cai"), [this] { cai(); });
    for (QWidget *w : root->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        w->show();
    activityIndicator->setHidden(true);
    adBackView->setHidden(true);
    viewDidLayoutSubviews();
}

void TLContentViewController::viewDidLayoutSubviews()
{
    TLBasicViewController::viewDidLayoutSubviews();
    if (!bottomBar)
        return;
    const QRectF b = view()->bounds();
    const double w = b.width();
    const double barTop = b.height() - kBottomBarHeight;
    bottomBar->setFrame(QRectF(0, barTop, w, kBottomBarHeight));
    const double side = 44;
    double x = w - 6 - side;
    for (kit::Button *button : {caiButton.data(), zanButton.data(), commenbutton.data()}) {
        button->setFrame(QRectF(x, (kBottomBarHeight - side) / 2, side, side));
        x -= side + 4;
    }
    postButton->setFrame(QRectF(10, 7, qMax(0.0, x + side - 10 - 6), kBottomBarHeight - 14));
    postButtonPlaceholderLabel->setFrame(postButton->bounds().adjusted(10, 0, -10, 0));

    backgroundView->setFrame(QRectF(8, 8, w - 16, qMax(0.0, barTop - 16)));
    const double inset = 16;
    const double titleHeight = qCeil(titleFontSize() * 1.35) * 2;
    titleLabel->setFrame(QRectF(inset, 14, w - 2 * inset, titleHeight));
    const double dateHeight = qCeil(dateFontSize() * 1.5);
    timeLabel->setFrame(QRectF(inset, 14 + titleHeight, w - 2 * inset, dateHeight));
    const double webTop = 14 + titleHeight + dateHeight + 6;
    const QRectF web(8, webTop, w - 16, qMax(0.0, barTop - topPaddingConstraint - webTop));
    contentWebView->setFrame(web);
    const double d = kit::ActivityIndicator::kDiameter;
    activityIndicator->setFrame(QRectF(web.center().x() - d / 2, web.center().y() - d / 2, d, d));
    adBackView->setFrame(QRectF(0, barTop - kAdBandHeight, w, kAdBandHeight));
    bannerImageView->setFrame(adBackView->bounds());
}

void TLContentViewController::configParams()
{
    m_url = pageAddress(m_aid);
    if (!needsTitleAndDate(m_title, m_time)) {
        timeLabel->setText(TLCutDate(m_time));
        titleLabel->setText(m_title);
        return;
    }
    requestContent({{QStringLiteral("m"), QStringLiteral("Article")},
                    {QStringLiteral("a"), QStringLiteral("view")},
                    {QStringLiteral("aid"), m_aid}},
                   [this](const QJsonObject &reply) {
                       m_title = TLReplyValue::text(reply.value(QStringLiteral("title")));
                       m_time = TLReplyValue::text(reply.value(QStringLiteral("pubdate")));
                       // Shown as it comes, not cut.
                       timeLabel->setText(m_time);
                       titleLabel->setText(m_title);
                   });
}

void TLContentViewController::requestContent(const QVariantMap &params, std::function<void(const QJsonObject &)> done,
                                             std::function<void()> failed)
{
    // An id that names no article is never sent; the request fails instead.
    const auto aid = params.constFind(QStringLiteral("aid"));
    if (aid != params.cend() && pageAddress(aid->toString()).isEmpty()) {
        if (failed)
            failed();
        return;
    }
    TLHttpClient::setBaseUri(ServerSettings::contentHost());
    // The client calls back only while this page lives.
    const bool sent = TLHttpClient::shareClient().requestWithPath(
        QStringLiteral("index.php"), params, TLHttpClient::Get,
        [done = std::move(done), failed](const QJsonValue &reply) {
            if (reply.isObject())
                done(reply.toObject());
            else if (failed)
                failed();
        },
        [failed](const TLNetError &) {
            if (failed)
                failed();
        },
        this);
    if (!sent && failed)
        failed();
}

void TLContentViewController::setNavigationItems()
{
    navigationItem()->setTitle(QStringLiteral("正文"));
    setTitle(QStringLiteral("正文"));

    std::unique_ptr<NavBarButtonItem> share(
        NavBarButtonItem::defaultItemWithTarget([this] { shareThisPage(); }, QStringLiteral("share"), QString()));
    share->button()->setContentEdgeInsets({0, 10, 0, -10});
    const bool kept = TLGlobal::isAidInLocalCollection(m_aid);
    std::unique_ptr<NavBarButtonItem> favourite(NavBarButtonItem::defaultItemWithTarget(
        [this] { collect(); }, kept ? QStringLiteral("yishoucang") : QStringLiteral("shoucang"), QString()));
    // The star is shifted 25 points right of the button's middle, over the
    // gap and the share item's edge. A widget draws only inside itself, so
    // the button gets that room on its right, which the bar does not count;
    // its content rect stays the one the shift gives a 44-point button.
    const kit::EdgeInsets shift{0, 25, 0, -25};
    const double room = shift.left;
    kit::Button *star = favourite->button();
    star->setFrame(QRectF(QPointF(0, 0), star->frame().size() + QSizeF(room, 0)));
    star->setContentEdgeInsets({shift.top, shift.left, shift.bottom, shift.right + room});
    collectButton = star;
    auto *favouriteItem = kit::BarButtonItem::withView(star);
    favouriteItem->setAlignmentRectInsets({0, 0, 0, room});
    navigationItem()->setRightBarButtonItems({kit::BarButtonItem::withView(share->button()), favouriteItem});
}

void TLContentViewController::originViewsConfig()
{
    struct Spec {
        QPointer<kit::CountBadge> *badge;
        kit::Button *button;
        QSizeF size;
    };
    const Spec specs[] = {{&commentBadge, commenbutton, {15, 17}},
                          {&zanBadge, zanButton, {15, 15}},
                          {&caiBadge, caiButton, {15, 17}}};
    for (const Spec &s : specs) {
        auto *badge = new kit::CountBadge(bottomBar);
        badge->setMinimumBadgeSize(s.size);
        badge->setFont(kit::Font::system(11));
        badge->setHidesWhenZero(true);
        // No count yet: an empty badge stays out of sight.
        badge->setText(QStringLiteral(""));
        badge->pinTo(s.button);
        *s.badge = badge;
    }
}

void TLContentViewController::updateDingVisiable()
{
    auto show = [](kit::CountBadge *badge, const QString &count) {
        if (badge)
            badge->setText(count.isNull() ? QStringLiteral("") : count);
    };
    show(zanBadge, m_zan.count());
    show(caiBadge, m_cai.count());
    show(commentBadge, m_commenCount);
}

void TLContentViewController::getTopicID()
{
    QPointer<TLContentViewController> self(this);
    CommentService::shared().loadTopic(QStringLiteral(""), QString(), m_aid, this, [self](int, const QString &json) {
        if (!self)
            return;
        const QJsonObject answer = QJsonDocument::fromJson(json.toUtf8()).object();
        const QJsonValue topic = answer.value(QStringLiteral("topic_id"));
        const QString id = TLReplyValue::text(topic);
        if (id.isNull())
            return;
        self->m_topicID = id;
        self->getCommenCount();
    });
}

void TLContentViewController::getCommenCount()
{
    QPointer<TLContentViewController> self(this);
    CommentService::shared().topicCommentCount(m_topicID, this, [self](int status, const QString &json) {
        if (!self || status != CommentService::kSuccess)
            return;
        QString count = QStringLiteral("0");
        const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8());
        const QJsonValue result = doc.object().value(QStringLiteral("result"));
        if (result.isObject() && !result.toObject().isEmpty()) {
            const QJsonValue entry = *result.toObject().begin();
            if (entry.isObject()) {
                const QJsonValue comments = entry.toObject().value(QStringLiteral("comments"));
                if (comments.isDouble())
                    count = QString::number(TLReplyValue::integral<qint64>(comments).value_or(0));
            }
        }
        self->m_commenCount = count;
        if (atLeastOne(count)) {
            self->commenbutton->setImage(named(QStringLiteral("22")));
            self->commentBadge->setBadgeColor(hex("#0096FF"));
        }
        self->updateDingVisiable();
    });
}

void TLContentViewController::getDingData()
{
    requestContent({{QStringLiteral("m"), QStringLiteral("Article")},
                    {QStringLiteral("a"), QStringLiteral("getDing")},
                    {QStringLiteral("aid"), m_aid}},
                   [this](const QJsonObject &reply) {
                       const QJsonObject data = reply.value(QStringLiteral("data")).toObject();
                       m_zan.setCount(TLReplyValue::text(data.value(QStringLiteral("goodpost"))));
                       m_cai.setCount(TLReplyValue::text(data.value(QStringLiteral("badpost"))));
                       if (atLeastOne(m_cai.count())) {
                           caiButton->setImage(named(QStringLiteral("62")));
                           caiBadge->setBadgeColor(hex("#0096FF"));
                       }
                       if (atLeastOne(m_zan.count()))
                           zanButton->setImage(named(QStringLiteral("42")));
                       updateDingVisiable();
                   });
}

void TLContentViewController::zan()
{
    vote(m_zan, zanButton, zanBadge, QStringLiteral("good"), QStringLiteral("42"),
         QStringLiteral("太热情啦！下次再来吧！"), QStringLiteral("点赞成功！"));
}

void TLContentViewController::cai()
{
    vote(m_cai, caiButton, caiBadge, QStringLiteral("bad"), QStringLiteral("62"),
         QStringLiteral("只能踩一次,手下留情哦！"), QStringLiteral("踩踏成功"));
}

void TLContentViewController::vote(TLArticleVote &vote, kit::Button *button, kit::CountBadge *badge,
                                   const QString &type, const QString &votedImage, const QString &limitText,
                                   const QString &doneLine)
{
    const int tap = vote.tap();
    if (tap == 0) {
        kit::Toast::show(view(), limitText);
        return;
    }
    TLArticleVote *counter = &vote;
    const QPixmap before = button->image();
    QPointer<kit::Button> guardButton(button);
    QPointer<kit::CountBadge> guardBadge(badge);

    // A copy of the button's picture grows and fades over it.
    auto *flash = new kit::ImageView(button->frame(), button->parentWidget());
    flash->setImage(button->currentImage());
    flash->setContentMode(kit::ContentMode::AspectFit);
    flash->setUserInteractionEnabled(false);
    flash->show();
    flash->raise();
    const QRectF from = button->frame();
    QPointer<kit::ImageView> guardFlash(flash);
    kit::Animation::run(
        kVoteSeconds,
        [guardFlash, from](double t) {
            if (!guardFlash)
                return;
            const double scale = 1 + 0.8 * t;
            QRectF r(0, 0, from.width() * scale, from.height() * scale);
            r.moveCenter(from.center());
            guardFlash->setFrame(r);
            guardFlash->setAlpha(1 - 0.8 * t);
        },
        [self = QPointer<TLContentViewController>(this), guardFlash, guardButton, guardBadge, counter, tap,
         votedImage](bool) {
            if (guardFlash)
                guardFlash->deleteLater();
            if (self && counter->animationEnded(tap)) {
                if (guardBadge)
                    guardBadge->setText(counter->count());
                if (guardButton)
                    guardButton->setImage(named(votedImage));
            }
        },
        kit::Curve::EaseOut, this);

    QPointer<TLContentViewController> self(this);
    auto failed = [self, counter, tap, guardButton, guardBadge, before, type] {
        if (!self)
            return;
        if (counter->replied(tap, false)) {
            if (guardBadge)
                guardBadge->setText(counter->count());
            if (guardButton && !atLeastOne(counter->count()))
                guardButton->setImage(before);
        }
        kit::Toast::show(self->view(), type == QLatin1String("good") ? QStringLiteral("点赞失败")
                                                                      : QStringLiteral("踩踏失败"));
    };
    requestContent({{QStringLiteral("m"), QStringLiteral("Article")},
                    {QStringLiteral("a"), QStringLiteral("setDing")},
                    {QStringLiteral("aid"), m_aid},
                    {QStringLiteral("type"), type}},
                   [counter, tap, doneLine, failed](const QJsonObject &reply) {
                       const QJsonValue data = reply.value(QStringLiteral("data"));
                       const bool ok = data.isBool() ? data.toBool() : TLReplyValue::integer(data) != 0;
                       if (!ok) {
                           failed();
                           return;
                       }
                       counter->replied(tap, true);
                       ConsoleLog::write(lcArticle(), doneLine);
                   },
                   failed);
}

void TLContentViewController::commenClick()
{
    goToCommentList();
}

void TLContentViewController::goToCommentList()
{
    kit::NavigationController *nav = navigationController();
    if (m_topicID.isEmpty() || !nav)
        return;
    auto *comments = new TLCommentsListController;
    comments->setTopicID(m_topicID);
    comments->setShouldBecomeEditing(true);
    nav->push(comments, true);
}

void TLContentViewController::collect()
{
    const QJsonObject record = favouriteRecord(m_aid, m_time, m_title, m_litpic);
    const bool wasFavourite = TLGlobal::isAidInLocalCollection(m_aid);
    // The star shows what is stored: a change that could not be saved is not shown as made.
    if (!TLGlobal::setLocalCollection(record, wasFavourite)) {
        kit::Toast::show(view(), QStringLiteral("保存失败，请重试"));
        return;
    }
    if (wasFavourite) {
        if (collectButton)
            collectButton->setImage(named(QStringLiteral("shoucang")));
        kit::Toast::showSuccess(view(), QStringLiteral("已取消"));
    } else {
        if (collectButton)
            collectButton->setImage(named(QStringLiteral("yishoucang")));
        kit::Toast::showSuccess(view(), QStringLiteral("已收藏"));
    }
}

void TLContentViewController::handleSingleTap(const QPointF &point)
{
    if (!contentWebView)
        return;
    QPointer<TLContentViewController> self(this);
    contentWebView->evaluateJavaScript(pictureScript(point), [self](const QVariant &result) {
        const QUrl address = pictureAddress(result);
        if (self && !address.isEmpty())
            self->showPicture(address);
    });
}

void TLContentViewController::showPicture(const QUrl &address)
{
    QWidget *host = view()->window();
    if (!imageViewer) {
        imageViewer = new kit::ImageViewer(host);
        QPointer<TLContentViewController> self(this);
        imageViewer->setDidDisappear([self] {
            if (self && self->contentWebView)
                self->contentWebView->setUserInteractionEnabled(true);
        });
    }
    contentWebView->setUserInteractionEnabled(false);
    const QRectF from(contentWebView->mapTo(host, QPoint(0, 0)), contentWebView->frame().size());
    imageViewer->present(QPixmap(), from);
    QPointer<kit::ImageViewer> viewer(imageViewer);
    ImageLoader::shared().load(address, imageViewer, [viewer](const QPixmap &picture) {
        if (viewer && !picture.isNull())
            viewer->setImage(picture);
    });
}

void TLContentViewController::showBottomADWithPicUrl(const QString &picUrl, const QString &adUrl)
{
    view();  // the band is one of the page's views
    adBackView->setHidden(false);
    adBackView->raise();
    topPaddingConstraint = adBackView->frame().height() + 7;
    m_bottomAdUrl = adUrl;
    setImageWithURL(bannerImageView, picUrl, QStringLiteral("default"));
    bannerTapRecognizer->addTarget(this, [this] { jumpToAppstore(); });
    viewDidLayoutSubviews();
}

void TLContentViewController::jumpToAppstore()
{
    kit::UrlOpener::open(QUrl(m_bottomAdUrl));
}
