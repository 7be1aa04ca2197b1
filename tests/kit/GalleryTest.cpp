// A tour of every kit component inside one app-like shell (side menu,
// navigation, pages), photographed on a phone and a tablet profile.
#include "core/Device.h"
#include "core/Font.h"
#include "core/Resources.h"
#include "kit/ActivityIndicator.h"
#include "kit/Alert.h"
#include "kit/BarButtonItem.h"
#include "kit/Button.h"
#include "kit/CollectionView.h"
#include "kit/CollectionViewCell.h"
#include "kit/CollectionViewDataSource.h"
#include "kit/CountBadge.h"
#include "kit/DropDownBanner.h"
#include "kit/FlowLayout.h"
#include "kit/ImageView.h"
#include "kit/ImageViewer.h"
#include "kit/Label.h"
#include "kit/NavigationBar.h"
#include "kit/NavigationBarAppearance.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/NotificationBar.h"
#include "kit/PageControl.h"
#include "kit/PageViewController.h"
#include "kit/ProgressHud.h"
#include "kit/RefreshHeader.h"
#include "kit/Screen.h"
#include "kit/SearchBar.h"
#include "kit/SegmentedTabStrip.h"
#include "kit/SideMenuContainer.h"
#include "kit/Switch.h"
#include "kit/TableView.h"
#include "kit/TableViewCell.h"
#include "kit/TableViewDataSource.h"
#include "kit/TextField.h"
#include "kit/TextView.h"
#include "kit/Toast.h"
#include "kit/WebView.h"
#include "kit/Window.h"
#include "kit/testing/Harness.h"
#include "support/BannerColors.h"

#include <gtest/gtest.h>
#include <memory>

using namespace kit;
using kit::testing::screenshot;

namespace {

// kNavy is used for the navigation bar background, the enabled buttons and the current page dot.
const QColor kNavy(0x16, 0x48, 0x79);
const QColor kPaper(0xE7, 0xEA, 0xDE);

// The label helper creates a label under parent with a system font of the given size (15 by
// default) and black text unless told otherwise. It returns the label so callers can keep setting
// it, as with the line count at 432 and the alignment at 680.
Label *label(View *parent, const QRectF &frame, const QString &text, double size = 15, QColor color = Qt::black)
{
    auto *l = new Label(frame, parent);
    l->setFont(Font::system(size));
    l->setTextColor(color);
    l->setText(text);
    return l;
}

// Labels, buttons, fields and the small controls.
class ControlsPage : public ViewController {
protected:
    // Rows are laid out top to bottom with a running y, and each row advances y by its height plus
    // a gap. After the 44-point strip y is 52, then 124, 172, 214 and 278. Every width comes from
    // the profile's screen width, so the page adapts to phone and tablet.
    void viewDidLoad() override
    {
        const double w = Device::screenWidth();
        View *v = view();
        v->setBackgroundColor(kPaper);
        auto *strip = new SegmentedTabStrip(QRectF(0, 0, w, 44), v);
        strip->setTitles({"战士", "法师", "坦克", "刺客", "射手", "辅助"});
        strip->setBackgroundColor(QColor("#35496D"));
        strip->setStripeColor(QColor("#2CFEFB"));
        double y = 52;
        auto *wrapped = label(v, QRectF(12, y, w - 24, 66),
                              "李白：一名擅长位移的刺客，技能可以在短时间内多次穿梭战场，适合喜欢操作的玩家。");
        wrapped->setNumberOfLines(0);
        y += 72;
        // Four buttons share the width left after two 12-point margins and three 8-point gaps. At
        // width 320 that gives (320 - 48) / 4 = 68, so the buttons start at x 12, 88, 164 and 240,
        // and the last one ends at 308.
        const double bw = (w - 24 - 24) / 4;
        const char *titles[] = {"登录", "已选中", "不可用", "分享"};
        for (int i = 0; i < 4; ++i) {
            auto *b = new Button(QRectF(12 + i * (bw + 8), y, bw, 36), v);
            b->setBackgroundColor(i == 2 ? QColor("#B0B6BC") : kNavy);
            b->setCornerRadius(5);
            b->setTitle(QString::fromUtf8(titles[i]));
            // Button 1 is shown selected, and button 2 is both greyed and disabled, so one shot
            // covers all three states.
            b->setSelected(i == 1);
            b->setEnabled(i != 2);
            if (i == 3) {
                auto *badge = new CountBadge(v);
                badge->setText(QStringLiteral("12"));
                // The badge is created on the page view, not inside the button, and pinned to the
                // last button.
                badge->pinTo(b);
            }
        }
        y += 48;
        auto *field = new TextField(QRectF(12, y, w - 24, 34), v);
        field->setBorderStyle(TextField::BorderStyle::RoundedRect);
        field->setPlaceholder(QStringLiteral("说点什么..."));
        y += 42;
        // The text view stops 64 points early, leaving room for the 56-point image and an 8-point
        // gap.
        auto *text = new TextView(QRectF(12, y, w - 24 - 64, 56), v);
        text->setText(QStringLiteral("多行文本：写下你的建议，\n我们会认真阅读。"));
        auto *image = new ImageView(QRectF(w - 12 - 56, y, 56, 56), v);
        image->setImage(Resources::image(QStringLiteral("logo")));
        image->setContentMode(ContentMode::AspectFit);
        y += 64;
        label(v, QRectF(12, y, 80, 31), QStringLiteral("自动登录"));
        auto *on = new Switch(QRectF(96, y, Switch::kWidth, Switch::kHeight), v);
        on->setOn(true, false);
        auto *spinner = new ActivityIndicator(ActivityIndicator::Style::Gray, v);
        spinner->setFrame(QRectF(170, y + 5, ActivityIndicator::kDiameter, ActivityIndicator::kDiameter));
        spinner->startAnimating();
        auto *dots = new PageControl(QRectF(w - 12 - 90, y, 90, 31), v);
        dots->setNumberOfPages(4);
        dots->setCurrentPage(1);
        dots->setCurrentPageIndicatorTintColor(kNavy);
        dots->setPageIndicatorTintColor(QColor("#B8BDB0"));
    }
};

// Section 0 has 3 rows and section 1 has 20, all 44 points high under 30-point headers.
struct Rows : TableViewDataSource, TableViewDelegate {
    int numberOfSections(TableView *) override { return 2; }
    int numberOfRows(TableView *, int section) override { return section == 0 ? 3 : 20; }
    TableViewCell *cellForRow(TableView *table, const IndexPath &ip) override
    {
        TableViewCell *cell = table->dequeueReusableCell(QStringLiteral("row"));
        // This relies on the "row" factory registered in ListsPage putting one Label in
        // contentView. Section 1, row 0 reads "最新 第1行".
        auto *l = cell->contentView()->findChild<Label *>();
        l->setText(QStringLiteral("%1 第%2行").arg(ip.section == 0 ? "热门" : "最新").arg(ip.row + 1));
        return cell;
    }
    double heightForRow(TableView *, const IndexPath &) override { return 44; }
    double heightForHeader(TableView *, int) override { return 30; }
    QWidget *viewForHeader(TableView *table, int section) override
    {
        // A new header view is built on each call, sized to the table's current width.
        auto *header = new View(QRectF(0, 0, table->width(), 30));
        header->setBackgroundColor(QColor("#F8F8F8"));
        label(header, QRectF(12, 0, 200, 30), section == 0 ? QStringLiteral("   热门文章") : QStringLiteral("   最新文章"));
        return header;
    }
};

struct Tiles : CollectionViewDataSource, CollectionViewDelegate {
    // Nine tiles for any section. Items 0 to 8 load the images icon1 to icon9.
    int numberOfItems(CollectionView *, int) override { return 9; }
    CollectionViewCell *cellForItem(CollectionView *view, const IndexPath &ip) override
    {
        CollectionViewCell *cell = view->dequeueReusableCell(QStringLiteral("tile"));
        cell->setContentsImage(Resources::image(QStringLiteral("icon%1").arg(ip.item() + 1)));
        return cell;
    }
};

// A grouped list with a pull-to-refresh header over a flow grid.
class ListsPage : public ViewController {
protected:
    void viewDidLoad() override
    {
        const double w = Device::screenWidth();
        // The page works with a height 64 points less than the screen. The table takes the top 45%
        // of that height and the grid the remaining 55% below it.
        const double h = Device::screenHeight() - 64;
        View *v = view();
        v->setBackgroundColor(Qt::white);
        auto *table = new TableView(QRectF(0, 0, w, h * 0.45), TableView::Style::Grouped, v);
        table->registerCell(QStringLiteral("row"), [] {
            auto *cell = new TableViewCell(QStringLiteral("row"));
            label(cell->contentView(), QRectF(16, 0, 240, 44), {});
            return cell;
        });
        // One member serves as both data source and delegate. It lives as long as the page does.
        table->setDataSource(&m_rows);
        table->setDelegate(&m_rows);
        // The refresh action does nothing. Refreshing is started at once so the shot shows the
        // header in its busy state.
        auto *refresh = RefreshHeader::attach(table, [] {});
        refresh->beginRefreshing();
        auto *layout = new FlowLayout;
        // Sizes scale with the width. On the 320-point phone, tiles are 83.2 points square with
        // 12.8-point spacing, and three tiles plus two gaps take 86% of the width.
        layout->setItemSize(QSizeF(w * 0.26, w * 0.26));
        layout->setMinimumLineSpacing(w * 0.04);
        layout->setMinimumInteritemSpacing(w * 0.04);
        layout->setSectionInset({w * 0.04, w * 0.06, w * 0.04, w * 0.06});
        auto *grid = new CollectionView(QRectF(0, h * 0.45, w, h * 0.55), layout, v);
        grid->registerCell(QStringLiteral("tile"), [] { return new CollectionViewCell(QStringLiteral("tile")); });
        grid->setDataSource(&m_tiles);
        grid->setDelegate(&m_tiles);
    }

private:
    Rows m_rows;
    Tiles m_tiles;
};

class WebPage : public ViewController {
protected:
    void viewDidLoad() override
    {
        auto *web = new WebView(QRectF(0, 0, Device::screenWidth(), Device::screenHeight() - 64), view());
        web->loadHtml(QStringLiteral("<html><body style='font-family:\"WenQuanYi Micro Hei\";padding:12px'>"
                                     "<h2>版本更新公告</h2><p>新英雄登场，峡谷地图全面调整。</p></body></html>"));
        // m_web is public so the test can wait on and photograph the loaded page.
        m_web = web;
    }

public:
    WebView *m_web = nullptr;
};

class Pages : public PageViewDataSource {
public:
    QList<ViewController *> pages;
    // Neighbours are found by position in pages. An unknown page has index -1, which yields no
    // neighbour in both directions, as do the first page going back and the last page going
    // forward.
    ViewController *pageBefore(PageViewController *, ViewController *page) override
    {
        const int i = int(pages.indexOf(page));
        return i > 0 ? pages[i - 1] : nullptr;
    }
    ViewController *pageAfter(PageViewController *, ViewController *page) override
    {
        const int i = int(pages.indexOf(page));
        return i >= 0 && i + 1 < pages.size() ? pages[i + 1] : nullptr;
    }
};

class Gallery : public ::testing::TestWithParam<const char *> {
protected:
    // The device scope comes first so that every screen-width read below, including the search
    // bar's width, uses the profile under test. The appearance is set before the navigation
    // controller is built.
    void SetUp() override
    {
        device = std::make_unique<kit::testing::DeviceScope>(QString::fromUtf8(GetParam()));
        NavigationBarAppearance &look = NavigationBarAppearance::shared();
        look.backgroundColor = kNavy;
        look.titleColor = Qt::white;
        look.titleFont = Font::system(18);
        look.tintColor = Qt::white;
        screen = std::make_unique<Screen>();
        window = new Window(screen.get());
        window->setBackgroundColor(Qt::white);

        pager = new PageViewController;
        pages.pages = {new ControlsPage, new ListsPage, new WebPage};
        // The pages are parented to the pager, so they go when it goes.
        for (ViewController *p : pages.pages)
            p->setParent(pager);
        pager->setDataSource(&pages);
        pager->setTitle(QStringLiteral("组件一览"));
        auto *search = new SearchBar(QRectF(0, 0, Device::screenWidth() - 160, 32));
        search->setPlaceholder(QStringLiteral("请输入搜索内容"));
        pager->navigationItem()->setTitleView(search);
        pager->navigationItem()->setRightBarButtonItem(BarButtonItem::withTitle(QStringLiteral("搜索")));
        nav = new NavigationController(pager);
        auto *menu = new ViewController;
        container = new SideMenuContainer(nav, menu);
        container->setBackgroundImage(Resources::image(QStringLiteral("mode-bg.jpg")));
        container->setContentShadow({true, Qt::black, QPointF(0, 0), 0.6, 12});
        window->setRootViewController(container);
        window->makeKeyAndVisible();
        screen->show();
        // The first page is shown without animation, and the flush settles layout before the first
        // shot.
        pager->setViewControllers({pages.pages[0]}, PageViewController::Direction::Forward, false);
        kit::testing::flush();
    }
    // The screen is dropped before the shared appearance is reset, so the next profile starts from
    // the defaults. The device scope ends afterwards, when the fixture's members are destroyed.
    void TearDown() override
    {
        screen.reset();
        NavigationBarAppearance::resetShared();
    }
    void show(int page)
    {
        pager->setViewControllers({pages.pages[page]}, PageViewController::Direction::Forward, false);
        kit::testing::flush();
    }
    // Returns the path of the saved picture, which the final loop reloads.
    QString shot(const QString &step) { return screenshot(screen.get(), QStringLiteral("Gallery"), step); }

    std::unique_ptr<kit::testing::DeviceScope> device;
    std::unique_ptr<Screen> screen;
    Window *window = nullptr;
    PageViewController *pager = nullptr;
    NavigationController *nav = nullptr;
    SideMenuContainer *container = nullptr;
    Pages pages;
};

TEST_P(Gallery, EveryComponentOnScreen)
{
    QStringList shots;
    shots << shot(QStringLiteral("1-controls"));

    View *host = pages.pages[0]->view();
    Toast::show(host, QStringLiteral("网络不稳定，请重新加载"));
    NotificationBar::show(window, QStringLiteral("注册成功，请点击返回登陆"), NotificationBar::Style(0));
    shots << shot(QStringLiteral("2-toast-and-bar"));
    // Advancing the harness clock between steps lets the timed overlays of one step leave before
    // the next shot.
    kit::testing::advance(3);

    Toast::showSuccess(host, QStringLiteral("已收藏"));
    NotificationBar::show(window, QStringLiteral("邮箱格式不正确"), NotificationBar::Style(1));
    ProgressHud::show(host, QStringLiteral("加载中..."));
    shots << shot(QStringLiteral("3-success-warning-hud"));
    kit::testing::advance(3);
    // Every hud on the host is dismissed so none carries into the later shots.
    for (ProgressHud *hud : host->findChildren<ProgressHud *>())
        hud->dismiss();

    NotificationBar::show(window, QStringLiteral("网络出错了!"), NotificationBar::Style(2));
    auto *banner = new DropDownBanner(window, QStringLiteral("通知"), QStringLiteral("新版本攻略已更新，快来看看吧"),
                                      Resources::image(QStringLiteral("notifIcon.png")), QStringLiteral("去看看"),
                                      QStringLiteral("取消"), appLikeColors());
    banner->present(false, DropDownBanner::kPushSeconds);
    shots << shot(QStringLiteral("4-error-and-banner"));
    kit::testing::advance(6);

    bool answered = false;
    Alert::show(host, QStringLiteral("登出"), QStringLiteral("注销成功"), {QStringLiteral("确定")},
                [&](int) { answered = true; });
    shots << shot(QStringLiteral("5-alert"));
    // The button is found by its text anywhere on the screen. Tapping it must run the alert's
    // callback.
    kit::testing::tap(kit::testing::findByText(screen.get(), QStringLiteral("确定")));
    EXPECT_TRUE(answered);

    auto *viewer = new ImageViewer(host);
    viewer->present(Resources::image(QStringLiteral("icon8")), QRectF(20, 20, 60, 60));
    kit::testing::flush();
    shots << shot(QStringLiteral("6-image-viewer"));
    viewer->dismiss();
    kit::testing::flush();

    show(1);
    shots << shot(QStringLiteral("7-lists"));

    show(2);
    // The cast holds because the third page is constructed as a WebPage in SetUp.
    auto *web = static_cast<WebPage *>(pages.pages[2]);
    EXPECT_TRUE(kit::testing::waitForPage(web->m_web, {{QStringLiteral("版本更新公告")}, {QStringLiteral("h2")}}, 20000));
    // The web step is captured with webScreenshot rather than shot, and its path joins the others.
    shots << kit::testing::webScreenshot(screen.get(), web->m_web, QStringLiteral("Gallery"), QStringLiteral("8-web"));

    auto *modal = new ViewController;
    modal->setTitle(QStringLiteral("关于我们"));
    auto *modalNav = new NavigationController(modal);
    // The modal is presented before its view is coloured and labelled. The flush at 681 runs
    // before the shot.
    pager->present(modalNav, false);
    modal->view()->setBackgroundColor(QColor("#F0F0F0"));
    label(modal->view(), QRectF(0, 40, Device::screenWidth(), 30), QStringLiteral("峡谷指南 V1.0.0"), 18)
        ->setTextAlignment(TextAlignment::Center);
    kit::testing::flush();
    shots << shot(QStringLiteral("9-modal"));
    modalNav->dismiss(false);
    kit::testing::flush();

    container->showLeftMenu(false);
    kit::testing::flush();
    shots << shot(QStringLiteral("10-side-menu"));
    container->hideMenu(false);

    // A second window at alert level is made key over everything for the last shot.
    auto *cover = new Window(screen.get());
    cover->setWindowLevel(WindowLevel::Alert);
    cover->setContentsImage(Resources::image(QStringLiteral("default")));
    cover->makeKeyAndVisible();
    kit::testing::flush();
    shots << shot(QStringLiteral("11-alert-level-window"));

    // Every saved picture must load and match the screen size in whole points, for example 320x568
    // on the phone profile.
    for (const QString &path : shots) {
        QImage image(path);
        ASSERT_FALSE(image.isNull()) << qPrintable(path);
        EXPECT_EQ(image.size(), QSize(int(Device::screenWidth()), int(Device::screenHeight())));
    }
}

// The suite runs once per listed profile, each with its own fixture.
INSTANTIATE_TEST_SUITE_P(Profiles, Gallery, ::testing::ValuesIn(kit::testing::screenProfiles({"iphone5", "ipad"})));

}  // namespace
