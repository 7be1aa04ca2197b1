/*
 * Runs the home screen. It has a carousel fed from TLCarouselData through the data source and
 * delegate methods, a paged grid of menu entries that opens TLHomeMenu screens, and page buttons
 * that both follow and drive the grid. A search bar jumps to a search list, and a banner ad and an
 * interstitial ad are shown. viewDidLoad must build the views first, because markPage, layout and
 * the data source setup all dereference them. Carousel data arrives in two nested requests,
 * articles first and then one ad, and the carousel reloads only after the ad reply, whether that
 * succeeds or fails.
 */
#include "home/TLHomeViewController.h"

#include "AppSettings.h"
#include "article/TLContentViewController.h"
#include "article/TLNormalTableViewViewController.h"
#include "common/ConsoleLog.h"
#include "common/TLColorFromHex.h"
#include "core/Device.h"
#include "core/Resources.h"
#include "core/UrlOpener.h"
#include "home/CollectionViewLineLayout.h"
#include "home/NXCycleScrollView.h"
#include "home/TLHomeMenu.h"
#include "home/TLHomeMetrics.h"
#include "kit/AfterLaunch.h"
#include "kit/Button.h"
#include "kit/CollectionView.h"
#include "kit/ImageView.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/ScrollView.h"
#include "kit/SearchBar.h"
#include "kit/SideMenuContainer.h"
#include "net/TLAdClick.h"
#include "net/TLNetworkTool.h"
#include "screen/CustomBarButtonItem.h"
#include "services/AdBanner.h"
#include "services/AdInterstitial.h"
#include "services/AdNetwork.h"
#include "services/AnalyticsClient.h"
#include "services/WebImage.h"

#include <QEvent>
#include <QJsonDocument>
#include <cmath>

namespace {
// The left bar item's picture, which picturesAtStart also lists.
const BarImage kMenuItem{QStringLiteral("caidan")};
// The grid's page buttons, on and off.
const QString kPageOn = QStringLiteral("huang");
const QString kPageOff = QStringLiteral("bai");
// The carousel's page before its pictures arrive.
const QString kPlaceholder = QStringLiteral("default");
}  // namespace

TLHomeViewController::TLHomeViewController(QObject *parent) : TLBasicViewController(parent) {}

// Lists the pictures the screen needs at start: each look of the menu item, the background, both
// page-button states, the carousel placeholder, and one menu icon for each item of the grid's
// first section, at item size.
QList<kit::Resources::Picture> TLHomeViewController::picturesAtStart()
{
    QList<kit::Resources::Picture> pictures;
    for (const QString &look : CustomBarButtonItem::pictures(kMenuItem))
        pictures.append({look, {}});
    pictures << background() << kit::Resources::Picture{kPageOn, {}} << kit::Resources::Picture{kPageOff, {}}
             << kit::Resources::Picture{kPlaceholder, {}};
    // The grid's first page only: a tablet shows the rest on its second.
    const TLHomeMetrics::Grid grid = TLHomeMetrics::grid();
    // Phones have a single section of 9, so icon1 to icon9 are listed; tablets list icon1 to
    // icon6.
    for (int entry = 0; entry < grid.itemsPerSection.value(0); ++entry)
        pictures.append({TLHomeMenu::iconName(entry), grid.itemSize});
    return pictures;
}

void TLHomeViewController::viewDidLoad()
{
    TLBasicViewController::viewDidLoad();
    buildViews();
    // The middle button is always hidden, and phones also hide the other two because their grid
    // has a single section.
    m_midBtn->setHidden(true);
    if (!kit::Device::isPad()) {
        m_leftBtn->setHidden(true);
        m_rightBtn->setHidden(true);
    }
    m_carouselbg->setBackgroundColor(TLColorFromHex(QStringLiteral("#69B3DF")));

    m_webUrlArray = TLHomeMenu::liveUrls();
    m_nameArray = TLHomeMenu::liveNames();
    m_nextTitleArray = TLHomeMenu::titles();
    m_nextRequestIDArray = TLHomeMenu::requestIds();

    m_carouselData.clear();

    m_cycleScroll->setDataSource(this);
    m_cycleScroll->setDelegate(this);
    m_cycleScroll->setStyle(0);
    m_cycleScroll->setFrontBarColor(QColor(16, 14, 26, 128));
    m_cycleScroll->setIndicatorHighlightColor(QColor(255, 204, 112));
    m_cycleScroll->setIndicatorNormalDotColor(Qt::white);

    const TLHomeMetrics::Grid grid = TLHomeMetrics::grid();
    m_collectionLineLayout->itemSize = grid.itemSize;
    m_collectionLineLayout->minimumLineSpacing = grid.lineSpacing;
    m_collectionLineLayout->minimumInteritemSpacing = grid.itemSpacing;

    m_buttonsCollectionView->setDataSource(this);
    m_buttonsCollectionView->setDelegate(this);
    m_buttonsCollectionView->setBackgroundColor(Qt::transparent);
    m_buttonsCollectionView->setPagingEnabled(true);
    m_buttonsCollectionView->setBounces(false);
    m_buttonsCollectionView->registerCell(kCellIdentifier,
                                          [] { return new kit::CollectionViewCell(kCellIdentifier); });
    // Needs the buttons that buildViews made, and lights the left button for the first page.
    markPage(0);

    // The carousel's answer comes after a start's first frame in any case.
    kit::AfterLaunch::run(this, [this] { loadHomeDataIfReload(true); });
    addAD();
}

void TLHomeViewController::buildViews()
{
    kit::View *root = view();
    // A screen shorter than the content (320 x 480) shows it in a scroll
    // view, so the carousel keeps its proportions.
    const kit::DeviceProfile &screen = kit::Device::current();
    // This takes off the same 64 that TLHomeMetrics::bannerFrame subtracts from the screen height.
    const QSizeF viewSize(screen.width, screen.height - 64);
    if (TLHomeMetrics::contentHeightFor(viewSize) > viewSize.height()) {
        m_contentScroll = new kit::ScrollView(view());
        m_contentScroll->setBounces(false);
        m_contentScroll->setShowsHorizontalScrollIndicator(false);
        // The filter on the content view lets a press there end editing, as a press on the root
        // view does.
        m_contentScroll->contentView()->installEventFilter(this);
        root = m_contentScroll->contentView();
    }
    m_carouselbg = new kit::ImageView;
    root->addSubview(m_carouselbg);
    m_cycleScroll = new NXCycleScrollView;
    root->addSubview(m_cycleScroll);

    m_gridBackground = new kit::View;
    m_gridBackground->setBackgroundColor(QColor(255, 255, 255, 110));
    m_gridBackground->setCornerRadius(8);
    root->addSubview(m_gridBackground);
    m_collectionLineLayout = new CollectionViewLineLayout;
    m_buttonsCollectionView = new kit::CollectionView(QRectF(), m_collectionLineLayout);
    root->addSubview(m_buttonsCollectionView);

    // tags and buttons are parallel arrays, so tag i goes to the button stored in the i-th member.
    const int tags[] = {kLeftButtonTag, kRightButtonTag, kMidButtonTag};
    QPointer<kit::Button> *buttons[] = {&m_leftBtn, &m_rightBtn, &m_midBtn};
    for (int i = 0; i < 3; ++i) {
        auto *button = new kit::Button;
        button->setTag(tags[i]);
        const int tag = tags[i];
        // tag is copied into the lambda, so each button reports its own value.
        connect(button, &kit::Button::tapped, this, [this, tag] { buttonClick(tag); });
        root->addSubview(button);
        *buttons[i] = button;
    }
    // Lays the new views out at once instead of waiting for the next layout pass.
    viewDidLayoutSubviews();
}

void TLHomeViewController::viewDidLayoutSubviews()
{
    TLBasicViewController::viewDidLayoutSubviews();
    // Layout passes that come before buildViews has made the views stop here, after the base class
    // has run.
    if (!m_cycleScroll)
        return;
    QSizeF content = view()->bounds().size();
    if (m_contentScroll) {
        // Only the scrolling case stretches the height; otherwise the frames fill the view's
        // bounds.
        content.setHeight(TLHomeMetrics::contentHeightFor(content));
        m_contentScroll->setFrame(view()->bounds());
        m_contentScroll->setContentSize(content);
    }
    const TLHomeMetrics::Frames f = TLHomeMetrics::frames(content);
    m_carouselbg->setFrame(f.carouselFrame);
    m_cycleScroll->setFrame(f.carousel);
    m_gridBackground->setFrame(f.gridBackground);
    // The layout is invalidated only when the grid's frame changes, so repeated passes at the same
    // size leave its cells alone.
    if (m_buttonsCollectionView->frame() != f.grid) {
        m_buttonsCollectionView->setFrame(f.grid);
        m_buttonsCollectionView->invalidateLayout();
    }
    m_leftBtn->setFrame(f.leftButton);
    m_rightBtn->setFrame(f.rightButton);
    m_midBtn->setFrame(f.midButton);
    // Raised last, so the banner stays above the views added in buildViews.
    if (m_sharedAdView)
        m_sharedAdView->raise();
}

bool TLHomeViewController::eventFilter(QObject *watched, QEvent *event)
{
    // Type first: the view is still watched while it is being destroyed.
    if (event->type() == QEvent::MouseButtonPress
        && (isView(watched) || (m_contentScroll && watched == m_contentScroll->contentView())))
        touchesBegan();
    // The press is never consumed here, so the base class still sees it.
    return TLBasicViewController::eventFilter(watched, event);
}

void TLHomeViewController::touchesBegan()
{
    endEditing();
}

void TLHomeViewController::setBarItems()
{
    CustomBarButtonItem::setLeftItemWithTarget(navigationItem(), [this] { menuClick(); }, kMenuItem);
    CustomBarButtonItem::setRightItemWithTarget(navigationItem(), [this] { search(); },
                                                BarTitle{QStringLiteral("搜索")});
}

void TLHomeViewController::viewWillAppear(bool animated)
{
    TLBasicViewController::viewWillAppear(animated);
    setCanMoveLeft(true);
    // The carousel timer resumes 2 seconds after each appearance and is paused again in
    // viewWillDisappear.
    m_cycleScroll->resumeTimerAfterTimeInterval(2.0);
    // A new search bar is made and set as the title view on every appearance, replacing the
    // earlier one held in m_searchBar.
    auto *bar = new kit::SearchBar(QRectF(0, 0, kit::Device::screenWidth() - 80, 40));
    bar->setPlaceholder(QStringLiteral("请输入搜索内容"));
    connect(bar, &kit::SearchBar::textDidBeginEditing, this, &TLHomeViewController::searchBarTextDidBeginEditing);
    m_searchBar = bar;
    navigationItem()->setTitleView(bar);
}

void TLHomeViewController::viewWillDisappear(bool animated)
{
    TLBasicViewController::viewWillDisappear(animated);
    // m_searchBar is set only once viewWillAppear has run.
    if (m_searchBar)
        m_searchBar->resignFirstResponder();
    m_cycleScroll->pauseTimer();
}

void TLHomeViewController::loadHomeDataIfReload(bool reload)
{
    // Without reload, new articles are appended after the ones already held.
    if (reload)
        m_carouselData.clear();
    // The replies capture a guarded pointer, so callbacks that arrive after the controller is
    // destroyed return without touching it.
    QPointer<TLHomeViewController> self(this);
    TLNetworkTool::shareTool().requestCircleScrollWithTypeID(
        QStringLiteral("31323"), 1,
        [self](const QList<TLKorvashItem> &items, int) {
            if (!self)
                return;
            self->m_carouselData.appendArticles(items);
            // The ad is requested only after the articles are in, so insertAd places it second,
            // behind the first article.
            TLNetworkTool::shareTool().requestADDataWithID(
                QString::fromUtf8(settings::kCarouselAdId),
                [self](const TLADResponse &ad) {
                    if (!self)
                        return;
                    self->m_carouselData.insertAd(ad);
                    // The carousel reloads in both ad outcomes, and an ad that insertAd rejects
                    // still reloads the articles.
                    self->m_cycleScroll->reloadData();
                },
                [self](const TLNetError &error) {
                    if (!self)
                        return;
                    ConsoleLog::write(lcAds(), QStringLiteral("carousel ad: ") + error.displayText());
                    self->m_cycleScroll->reloadData();
                },
                self);
        },
        [](const TLNetError &error) {
            // The reply's error code is logged when the server sent a reply object; otherwise a
            // fixed network message is logged.
            const QJsonObject reply = error.replyDictionary();
            if (!reply.isEmpty())
                ConsoleLog::write(lcHome(), QStringLiteral("errorcode=") + reply.value(QStringLiteral("errcode")).toVariant().toString());
            else
                ConsoleLog::write(lcHome(), QStringLiteral("网络异常"));
        },
        this);
}

qint64 TLHomeViewController::numberOfPagesIncyCleScrollView()
{
    return m_carouselData.pageCount();
}

QWidget *TLHomeViewController::viewForPageAtIndex(NXCycleScrollView *, qint64 index)
{
    auto *image = new kit::ImageView;
    image->setContentMode(kit::ContentMode::ScaleToFill);
    const QString picture = m_carouselData.pictureAt(index);
    // An empty picture means the placeholder page or an entry without a picture, and the
    // placeholder image is shown then. The same image also stands in while a URL is loading.
    if (picture.isEmpty())
        image->setImage(kit::Resources::image(kPlaceholder));
    else
        setImageWithURL(image, picture, kPlaceholder);
    return image;
}

QString TLHomeViewController::titleForPageAtIndex(NXCycleScrollView *, qint64 index)
{
    return m_carouselData.titleAt(index);
}

void TLHomeViewController::didTapAtIndex(NXCycleScrollView *, qint64 index)
{
    const TLCarouselData::Entry *entry = m_carouselData.entryAt(index);
    // entryAt gives null for the placeholder page while no entries exist, so a tap there does
    // nothing.
    if (!entry)
        return;
    if (const auto *article = std::get_if<TLCarouselItem>(entry)) {
        auto *content = new TLContentViewController;
        content->m_title = article->item.title;
        content->m_aid = article->item.aid;
        content->m_time = article->item.pubdate;
        content->m_litpic = article->item.litpic;
        // The new screen is deleted when there is no navigation controller to push it onto.
        if (kit::NavigationController *nav = navigationController())
            nav->push(content, true);
        else
            delete content;
        return;
    }
    const TLADResponse &ad = std::get<TLADResponse>(*entry);
    // An ad without an item opens an empty address, tagged with the carousel ad id.
    TLAdClick::open(ad.adItem ? ad.adItem->url : QString(), QString::fromUtf8(settings::kCarouselAdId));
}

int TLHomeViewController::numberOfSections(kit::CollectionView *)
{
    return TLHomeMetrics::grid().sections;
}

int TLHomeViewController::numberOfItems(kit::CollectionView *, int section)
{
    return TLHomeMetrics::grid().itemsPerSection.value(section);
}

int TLHomeViewController::entryIndex(const kit::IndexPath &indexPath)
{
    // Tablets split the nine entries 6 + 3, so section 1, item 0 is entry 6. Phones have only
    // section 0 and map items 0 to 8 directly.
    return indexPath.section == 1 ? indexPath.item() + 6 : indexPath.item();
}

kit::CollectionViewCell *TLHomeViewController::cellForItem(kit::CollectionView *view,
                                                          const kit::IndexPath &indexPath)
{
    kit::CollectionViewCell *cell = view->dequeueReusableCell(kCellIdentifier);
    // The picture carries the entry's title; it is drawn at the cell's size.
    cell->setContentsImage(
        kit::Resources::image(TLHomeMenu::iconName(entryIndex(indexPath)), m_collectionLineLayout->itemSize));
    return cell;
}

void TLHomeViewController::didSelectItem(kit::CollectionView *, const kit::IndexPath &indexPath)
{
    kit::ViewController *screen = TLHomeMenu::screenForEntry(entryIndex(indexPath));
    kit::NavigationController *nav = navigationController();
    // Out-of-range entries give no screen, and a screen with no navigation controller to take it
    // is deleted.
    if (!screen)
        return;
    if (!nav) {
        delete screen;
        return;
    }
    nav->push(screen, true);
}

void TLHomeViewController::didScroll(kit::ScrollView *view)
{
    // The page buttons follow the page the grid shows.
    const double w = view->frame().width();
    if (w > 0)
        markPage(int(std::lround(view->contentOffset().x() / w)));
}

void TLHomeViewController::markPage(int page)
{
    const QPixmap on = kit::Resources::image(kPageOn);
    const QPixmap off = kit::Resources::image(kPageOff);
    // Only pages 0 and 1 light a button, and the middle button always shows the off picture.
    m_leftBtn->setBackgroundImage(page == 0 ? on : off);
    m_rightBtn->setBackgroundImage(page == 1 ? on : off);
    m_midBtn->setBackgroundImage(off);
}

void TLHomeViewController::buttonClick(int tag)
{
    const double w = m_buttonsCollectionView->frame().width();
    // Left scrolls to the first page, while right and middle both scroll one grid width, to the
    // second page.
    if (tag == kLeftButtonTag)
        m_buttonsCollectionView->setContentOffset(QPointF(0, 0), true);
    else if (tag == kRightButtonTag || tag == kMidButtonTag)
        m_buttonsCollectionView->setContentOffset(QPointF(w, 0), true);
}

void TLHomeViewController::menuClick()
{
    // Does nothing when there is no side menu.
    if (kit::SideMenuContainer *menu = sideMenu())
        menu->showLeftMenu(true);
}

void TLHomeViewController::search()
{
    kit::NavigationController *nav = navigationController();
    if (!nav)
        return;
    auto *screen = new TLNormalTableViewViewController;
    screen->setPageTitle(QStringLiteral("搜索"));
    screen->setRequestTypeID(QStringLiteral("31323"));
    // Pushed without animation, unlike the screens opened from the grid and the carousel.
    nav->push(screen, false);
}

void TLHomeViewController::searchBarTextDidBeginEditing()
{
    // Focus is dropped before the push, so the bar does not stay in editing.
    if (m_searchBar)
        m_searchBar->resignFirstResponder();
    search();
}

void TLHomeViewController::jumpToAppstore()
{
    // The event is recorded even when no address is set, but only a non-empty address is opened.
    AnalyticsClient::shared().event(QStringLiteral("CLICK_BOTTOM_AD"));
    if (!m_bottomAdUrl.isEmpty())
        kit::UrlOpener::open(QUrl(m_bottomAdUrl));
}

void TLHomeViewController::addAD()
{
    const QString publisher = QString::fromUtf8(settings::kAdPublisherId);
    // The banner is a child of the root view, placed by bannerFrame and raised on each layout
    // pass.
    m_sharedAdView = AdNetwork::shared().createBanner(
        AdPlacement{QString::fromUtf8(settings::kAdPlaceId), publisher, 0, false}, view());
    m_sharedAdView->setFrame(TLHomeMetrics::bannerFrame());
    // log builds a slot that writes a fixed line, so each signal below gets its own message.
    auto log = [](const char *line) { return [line] { ConsoleLog::write(lcAds(), QString::fromUtf8(line)); }; };
    connect(m_sharedAdView, &AdBanner::willShow, this, log("banner will show"));
    connect(m_sharedAdView, &AdBanner::failedToShow, this,
            [](int code) { ConsoleLog::write(lcAds(), QStringLiteral("banner failed to show: %1").arg(code)); });
    connect(m_sharedAdView, &AdBanner::shown, this, log("banner shown"));
    connect(m_sharedAdView, &AdBanner::clicked, this, log("banner clicked"));
    connect(m_sharedAdView, &AdBanner::landingPageClosed, this, log("banner landing page closed"));
    m_sharedAdView->show();
    m_sharedAdView->start();

    m_interstitialView = AdNetwork::shared().createInterstitial(AdPlacement{QString(), publisher, 5, false}, this);
    m_interstitialView->load(TLHomeMetrics::interstitialFrame());
    // An empty, tagged host view for the interstitial. removeInterstitialHost finds it by tag when
    // the ad fails to load, fails to present or is dismissed.
    auto *host = new kit::View(QRectF());
    host->setTag(kInterstitialHostTag);
    view()->addSubview(host);
    connect(m_interstitialView, &AdInterstitial::loadFailed, this, [this] {
        ConsoleLog::write(lcAds(), QStringLiteral("interstitial failed to load"));
        removeInterstitialHost();
    });
    connect(m_interstitialView, &AdInterstitial::presentFailed, this, [this](int code) {
        ConsoleLog::write(lcAds(), QStringLiteral("interstitial failed to present: %1").arg(code));
        removeInterstitialHost();
    });
    connect(m_interstitialView, &AdInterstitial::dismissed, this, [this] {
        ConsoleLog::write(lcAds(), QStringLiteral("interstitial dismissed"));
        removeInterstitialHost();
    });
    connect(m_interstitialView, &AdInterstitial::presented, this, log("interstitial presented"));
    m_interstitialView->presentFrom(host);
}

void TLHomeViewController::removeInterstitialHost()
{
    // Looks the host up by tag and does nothing when none is found; the deletion itself is
    // deferred to the event loop.
    if (QWidget *host = kit::viewWithTag(view(), kInterstitialHostTag))
        host->deleteLater();
}
