// The five tabs of the hero detail: their sections and rows, and where
// their taps lead.
#include "HeroTestSupport.h"
#include "article/TLContentViewController.h"
#include "common/TLScreenSize.h"
#include "equipment/TLEquipDetailViewController.h"
#include "equipment/TLHeroStoryCell.h"
#include "hero/TLBasicAttrCell.h"
#include "hero/TLHeaderView.h"
#include "hero/TLHeroConfrontCell.h"
#include "article/TLNormalTableViewCell.h"
#include "hero/TLHeroVideoCell.h"
#include "hero/TLSkillDescCell.h"
#include "hero/TLTJEquipmentCell.h"
#include "kit/Button.h"
#include "kit/Label.h"
#include "kit/TableView.h"
#include "kit/WebView.h"

#include <QJsonObject>
#include <QSet>

using kit::IndexPath;
using kit::testing::tap;

namespace {

// Scrolling the row to the top first makes the table build its cell. The result is nullptr if the
// cell is missing or of another type.
template <typename Cell>
Cell *cellAt(TLHeroIntroduceViewController *tab, int row, int section)
{
    tab->tableView()->scrollToRow(IndexPath::forRow(row, section), kit::TableView::ScrollPosition::Top, false);
    kit::testing::flush();
    return qobject_cast<Cell *>(tab->tableView()->cellForRow(IndexPath::forRow(row, section)));
}

// Scrolls the header into view and returns its text. When the section has no header view it
// returns a marker, so the failure reads as a mismatch instead of a crash.
QString header(TLHeroIntroduceViewController *tab, int section)
{
    tab->tableView()->scrollRectToVisible(tab->tableView()->rectForHeader(section), false);
    kit::testing::flush();
    QWidget *view = tab->tableView()->headerView(section);
    return view ? kit::testing::textOf(view) : QStringLiteral("<no header>");
}

// The guide requests the server received, in order.
QList<SampleRequest> guideRequests(const ScreenStage &stage)
{
    QList<SampleRequest> out;
    // Only requests with typeid 31329 are kept, so other traffic leaves the counts unchanged.
    for (const SampleRequest &r : stage.server->requests()) {
        if (r.value(QStringLiteral("typeid")) == QLatin1String("31329"))
            out.append(r);
    }
    return out;
}

TEST(HeroTabs, IntroduceShowsBarsVideoAndStory)
{
    ScreenStage stage;
    TLHero hero = heroById(107);
    hero.life = QStringLiteral("6.5");  // a rating between whole marks
    hero.attack = QStringLiteral("0");
    TLHeroIntroduceViewController *tab = openTab(stage, hero, 0);
    ASSERT_NE(tab, nullptr);
    kit::TableView *table = tab->tableView();
    // The introduce tab has three sections, and the first holds four rating rows.
    ASSERT_EQ(table->numberOfSections(), 3);
    EXPECT_EQ(header(tab, 0), QStringLiteral("    基本属性"));
    EXPECT_EQ(header(tab, 1), QStringLiteral("    英雄视频"));
    EXPECT_EQ(header(tab, 2), QStringLiteral("    英雄故事"));
    EXPECT_EQ(table->numberOfRows(0), 4);

    auto *life = cellAt<TLBasicAttrCell>(tab, 0, 0);
    ASSERT_NE(life, nullptr);
    EXPECT_EQ(life->headLabel->text(), QStringLiteral("   基本能力"));
    life->layoutIfNeeded();
    // The bar covers value / 10 of its track: life 6.5 gives 0.65 of bgView's width.
    EXPECT_NEAR(life->subLabel->frame().width(), 0.65 * life->bgView->frame().width(), 1e-9) << "life 6.5";
    EXPECT_EQ(life->subLabel->backgroundColor(), QColor(0x63, 0xC8, 0x4B));
    auto *attack = cellAt<TLBasicAttrCell>(tab, 1, 0);
    ASSERT_NE(attack, nullptr);
    attack->layoutIfNeeded();
    // Attack "0" gives a bar of width 0.
    EXPECT_EQ(attack->subLabel->frame().width(), 0) << "a value of 0 shows no bar";
    EXPECT_TRUE(attack->bgView->isVisibleTo(attack)) << "but its track";
    EXPECT_EQ(cellAt<TLBasicAttrCell>(tab, 3, 0)->headLabel->text(), QStringLiteral("   上手难度"));

    auto *video = cellAt<TLHeroVideoCell>(tab, 0, 1);
    ASSERT_NE(video, nullptr);
    // The stage points every role at the sample server, so the video's address goes there too, same path.
    EXPECT_EQ(video->webView->url(), QUrl(QStringLiteral("http://%1%2")
                                              .arg(stage.server->hostAndPort(), QUrl(hero.video_ossdata).path())));
    EXPECT_FALSE(video->webView->scrollEnabled());
    // The video row keeps a 9:16 picture plus 16: for a width of 375, (375 - 16) * 0.5625 + 16 =
    // 217.9375.
    EXPECT_DOUBLE_EQ(table->rectForRow(IndexPath::forRow(0, 1)).height(), (375 - 16) * 0.5625 + 16);

    auto *story = cellAt<TLHeroStoryCell>(tab, 0, 2);
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->textlabel->text(), hero.describes);
    // The story row is exactly as tall as plotCellHeightWithText reports for its text.
    EXPECT_EQ(table->rectForRow(IndexPath::forRow(0, 2)).height(), tab->plotCellHeightWithText(hero.describes));
}

TEST(HeroTabs, ARatingTheDataLeavesOutShowsNoTrack)
{
    ScreenStage stage;
    TLHero hero = heroById(107);
    hero.skill_effect.clear();
    TLHeroIntroduceViewController *tab = openTab(stage, hero, 0);
    ASSERT_NE(tab, nullptr);
    auto *effect = cellAt<TLBasicAttrCell>(tab, 2, 0);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->headLabel->text(), QStringLiteral("   技能效果"));
    // Clearing skill_effect hides the whole track of row 2.
    EXPECT_FALSE(effect->bgView->isVisibleTo(effect));
    // The life row is fetched after the effect row, so a cell reused from the effect row must show
    // its track again.
    auto *life = cellAt<TLBasicAttrCell>(tab, 0, 0);
    ASSERT_NE(life, nullptr);
    EXPECT_TRUE(life->bgView->isVisibleTo(life)) << "a reused cell shows the track again";
}

TEST(HeroTabs, SkillButtonsSwitchTheDescriptionWithoutResizingTheRow)
{
    ScreenStage stage;
    TLHeroIntroduceViewController *tab = openTab(stage, heroById(107), 1);
    ASSERT_NE(tab, nullptr);
    const QList<TLHeroType> skills = TLHeroOperation::selectWZRYTableViewWithHero_ID(QStringLiteral("107"));
    // The skill rows come from the database for hero 107, and the test expects four.
    ASSERT_EQ(skills.size(), 4);
    EXPECT_EQ(header(tab, 0), QStringLiteral("    技能描述"));
    auto *cell = cellAt<TLSkillDescCell>(tab, 0, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->skillNameLabel->text(), QStringLiteral("▎") + skills[0].name);
    EXPECT_EQ(cell->skillDescLabel->text(), skills[0].skill_desc);
    const double height = tab->tableView()->rectForRow(IndexPath::forRow(0, 0)).height();

    // The third button selects skills[2]. The row keeps the height it had for skill 1.
    tap(cell->skill3Btn);
    EXPECT_EQ(cell->skillNameLabel->text(), QStringLiteral("▎") + skills[2].name);
    EXPECT_EQ(cell->skillDescLabel->text(), skills[2].skill_desc);
    EXPECT_EQ(tab->tableView()->rectForRow(IndexPath::forRow(0, 0)).height(), height);
    // The fourth button's picture loads after the cell shows, so the test waits for it.
    EXPECT_TRUE(waitForPicture([cell] { return !cell->skill4Btn->currentBackgroundImage().isNull(); }));
}

TEST(HeroTabs, EquipmentRowsFillTheirButtonsAndOpenTheItem)
{
    ScreenStage stage;
    TLHero hero = heroById(107);
    hero.base_equip_list = QStringLiteral("1111,1115,1411");
    hero.middle_equip_list = QStringLiteral("1116,99999,1421,1131");  // an unknown id is left out
    TLHeroIntroduceViewController *tab = openTab(stage, hero, 2);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(header(tab, 0), QStringLiteral("    推荐装备"));
    EXPECT_EQ(header(tab, 1), QStringLiteral("    推荐理由"));
    // There are three rows: initial, middle and late equipment.
    EXPECT_EQ(tab->tableView()->numberOfRows(0), 3);

    auto *initial = cellAt<TLTJEquipmentCell>(tab, 0, 0);
    ASSERT_NE(initial, nullptr);
    EXPECT_EQ(initial->tag(), 40000);
    EXPECT_EQ(initial->headLabel->text(), QStringLiteral("   初始装备"));
    ASSERT_TRUE(waitForPicture([initial] { return !initial->zbBtn3->currentBackgroundImage().isNull(); }));
    // Three ids fill buttons 1 to 3, leaving button 4 blank.
    EXPECT_TRUE(initial->zbBtn4->currentBackgroundImage().isNull()) << "three ids fill three buttons";
    tap(initial->zbBtn4);
    // Tapping the blank button leaves the tab's parent on top of the stage.
    EXPECT_EQ(stage.top(), tab->parent()) << "a button without an item does nothing";

    auto *middle = cellAt<TLTJEquipmentCell>(tab, 1, 0);
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(middle->headLabel->text(), QStringLiteral("   中期装备"));
    // With 99999 dropped, the middle list is 1116, 1421, 1131, so the second button opens 1421.
    tap(middle->zbBtn2);
    auto *detail = stage.topAs<TLEquipDetailViewController>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->equipment().Id, 1421);

    // Goes back to the tab before reading the reason section.
    stage.nav->pop(false);
    kit::testing::flush();
    auto *reason = cellAt<TLHeroStoryCell>(tab, 0, 1);
    ASSERT_NE(reason, nullptr);
    EXPECT_EQ(reason->textlabel->text(), hero.suggest_reason);
    // The reason row is 10 taller than its text height.
    EXPECT_EQ(tab->tableView()->rectForRow(IndexPath::forRow(0, 1)).height(),
              tab->plotCellHeightWithText(hero.suggest_reason) + 10);
}

TEST(HeroTabs, RoamingItemOfASupportBuildOpensItsDetail)
{
    // Roaming items have no tab of their own; a support's build is where they show.
    ScreenStage stage;
    const TLHero hero = heroById(113);  // 庄周, a support
    TLHeroIntroduceViewController *tab = openTab(stage, hero, 2);
    ASSERT_NE(tab, nullptr);
    auto *late = cellAt<TLTJEquipmentCell>(tab, 2, 0);
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->headLabel->text(), QStringLiteral("   后期装备"));
    tap(late->zbBtn1);
    auto *detail = stage.topAs<TLEquipDetailViewController>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->equipment().equip_type, QStringLiteral("7"));
    // section(',', 0, 0) takes the text before the first comma, so the first late item is the one
    // opened.
    EXPECT_EQ(QString::number(detail->equipment().Id), hero.later_euip_list.section(QLatin1Char(','), 0, 0));
}

TEST(HeroTabs, TipsAndHeroRowsOpenPartnersAndCounters)
{
    ScreenStage stage;
    TLHero hero = heroById(107);
    hero.conterhero = QString();
    hero.beconteredhero = QStringLiteral("120,117,135");
    TLHeroIntroduceViewController *tab = openTab(stage, hero, 3);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(header(tab, 0), QStringLiteral("    使用技巧"));
    EXPECT_EQ(header(tab, 1), QStringLiteral("    对抗技巧"));
    EXPECT_EQ(header(tab, 2), QStringLiteral("    英雄对抗"));
    EXPECT_EQ(cellAt<TLHeroStoryCell>(tab, 0, 0)->textlabel->text(), hero.use_tips);
    EXPECT_EQ(cellAt<TLHeroStoryCell>(tab, 0, 1)->textlabel->text(), hero.against_tips);

    // Row 1 of section 2 draws on the empty conterhero. It has tag 101 and its head image, but no
    // hero buttons, and a tap opens nothing.
    auto *countered = cellAt<TLHeroConfrontCell>(tab, 1, 2);
    ASSERT_NE(countered, nullptr);
    EXPECT_EQ(countered->tag(), 101);
    EXPECT_FALSE(countered->headImage->image().isNull());
    // Waits until nothing is pending, so the empty buttons are not just pictures still loading.
    ASSERT_TRUE(kit::testing::waitIdle());
    for (kit::Button *button : countered->buttons())
        EXPECT_TRUE(button->currentBackgroundImage().isNull()) << "an empty list shows no heroes";
    tap(countered->heroBtn1);
    EXPECT_EQ(stage.top(), tab->parent());

    auto *counters = cellAt<TLHeroConfrontCell>(tab, 2, 2);
    ASSERT_NE(counters, nullptr);
    tap(counters->heroBtn3);  // beconteredhero 120,117,135
    auto *other = stage.topAs<TLHeroDetailViewController>();
    ASSERT_NE(other, nullptr);
    // The third id, 135, opens that hero's own detail with all five tabs.
    EXPECT_EQ(other->hero().Id, 135);
    EXPECT_EQ(other->pages().size(), 5);
}

TEST(HeroTabs, GuidesPageThroughTheContentApi)
{
    ScreenStage stage;
    // Twelve guides. Only the first has a time after its date, which the date and article checks
    // rely on.
    for (int i = 1; i <= 12; ++i) {
        stage.server->store().articles.append(QJsonObject{
            {"aid", QString::number(8800 + i)},
            {"title", QStringLiteral("试炼者攻略第%1篇").arg(i)},
            {"description", QStringLiteral("攻略")},
            {"pubdate", i == 1 ? QStringLiteral("2016-05-01 10:20:30") : QStringLiteral("2016-05-%1").arg(i, 2, 10, QLatin1Char('0'))},
            {"typeid", "31329"}});
    }
    // Requests made before the tab opens are cleared, so counts below start at the tab's first
    // request.
    stage.server->clearRequests();
    TLHero hero = heroById(107);
    hero.name = QStringLiteral("试炼者");
    TLHeroIntroduceViewController *tab = openTab(stage, hero, 4);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(kit::testing::runUntil([tab] { return tab->raidersArray().size() == 10; }));
    ASSERT_EQ(guideRequests(stage).size(), 1);
    const SampleRequest first = guideRequests(stage).first();
    EXPECT_EQ(first.value("typeid"), QStringLiteral("31329"));
    EXPECT_EQ(first.value("keyword"), QStringLiteral("试炼者"));
    // The first request carries the guide typeid, the hero's name as keyword, a page size of 10
    // and page 1.
    EXPECT_EQ(first.value("pageSize"), QStringLiteral("10"));
    EXPECT_EQ(first.value("page"), QStringLiteral("1"));
    EXPECT_EQ(tab->tableView()->numberOfSections(), 1);
    // The guides section has a header only 1 high and no header view.
    EXPECT_EQ(tab->tableView()->rectForHeader(0).height(), 1);
    EXPECT_EQ(tab->tableView()->headerView(0), nullptr);

    auto *row = cellAt<TLNormalTableViewCell>(tab, 0, 0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->longTitle->text(), QStringLiteral("试炼者攻略第1篇"));
    // The row shows only the part of pubdate before the space.
    EXPECT_EQ(row->updateTime->text(), QStringLiteral("2016-05-01"));

    // The tenth row asks for page 2, whose reply says there is no more.
    cellAt<TLNormalTableViewCell>(tab, 9, 0);
    // Showing row 9 triggered page 2, whose reply brought the last two guides.
    ASSERT_TRUE(kit::testing::runUntil([tab] { return tab->raidersArray().size() == 12; }));
    ASSERT_EQ(guideRequests(stage).size(), 2);
    EXPECT_EQ(guideRequests(stage).last().value("page"), QStringLiteral("2"));
    // Showing the last row, 11, after a reply with next 0 must ask for nothing.
    cellAt<TLNormalTableViewCell>(tab, 11, 0);
    ASSERT_TRUE(kit::testing::waitIdle());
    EXPECT_EQ(guideRequests(stage).size(), 2) << "next 0 stops the paging";

    // A row opens its article with the whole date.
    cellAt<TLNormalTableViewCell>(tab, 0, 0);
    // The article gets the whole pubdate, with its time, while the row showed only the date.
    tap(tab->tableView()->cellForRow(IndexPath::forRow(0, 0)));
    auto *article = stage.topAs<TLContentViewController>();
    ASSERT_NE(article, nullptr);
    EXPECT_EQ(article->m_aid, QStringLiteral("8801"));
    EXPECT_EQ(article->m_time, QStringLiteral("2016-05-01 10:20:30"));
    EXPECT_EQ(article->m_title, QStringLiteral("试炼者攻略第1篇"));
    EXPECT_TRUE(article->m_litpic.endsWith(QStringLiteral("/pic/article/8801.jpg")));
}

TEST(HeroTabs, ASlowSecondGuidePageIsAskedOnceAndPagingGoesOn)
{
    ScreenStage stage;
    // 25 guides make pages of 10, 10 and 5.
    for (int i = 1; i <= 25; ++i) {
        stage.server->store().articles.append(QJsonObject{{"aid", QString::number(8900 + i)},
                                                          {"title", QStringLiteral("试炼者心得%1").arg(i)},
                                                          {"pubdate", QStringLiteral("2016-06-01")},
                                                          {"typeid", "31329"}});
    }
    stage.server->clearRequests();
    TLHero hero = heroById(107);
    hero.name = QStringLiteral("试炼者");
    TLHeroIntroduceViewController *tab = openTab(stage, hero, 4);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(kit::testing::runUntil([tab] { return tab->raidersArray().size() == 10; }));

    // Page 2 is slow; the reader reaches the tenth row, scrolls up and back.
    stage.server->setFault(QStringLiteral("/index.php"), SampleFault::delay(300), QStringLiteral("page=2"));
    // Row 9 starts page 2. Going to row 0 and back to 9 while it is still out must not ask again.
    cellAt<TLNormalTableViewCell>(tab, 9, 0);
    cellAt<TLNormalTableViewCell>(tab, 0, 0);
    cellAt<TLNormalTableViewCell>(tab, 9, 0);
    ASSERT_TRUE(kit::testing::runUntil([tab] { return tab->raidersArray().size() >= 20 && !tab->isLoadingGuides(); }));
    ASSERT_TRUE(kit::testing::waitIdle());
    int page2 = 0;
    for (const SampleRequest &r : guideRequests(stage))
        page2 += r.value("page") == QLatin1String("2");
    // A single page-2 request and 20 distinct aids show that page 2 was asked once and appended
    // once.
    EXPECT_EQ(page2, 1);
    ASSERT_EQ(tab->raidersArray().size(), 20);
    QSet<QString> aids;
    for (const TLKorvashItem &item : tab->raidersArray())
        aids.insert(item.aid);
    EXPECT_EQ(aids.size(), 20);
    // After pages 1 and 2 are taken the counter reads 3, the next page to ask for.
    EXPECT_EQ(tab->guidePage(), 3);

    // The next page is page 3, with the last five guides.
    cellAt<TLNormalTableViewCell>(tab, 19, 0);
    // Page 3 brings the last five guides, ending at aid 8925, as the third and final request.
    ASSERT_TRUE(kit::testing::runUntil([tab] { return tab->raidersArray().size() == 25; }));
    EXPECT_EQ(guideRequests(stage).last().value("page"), QStringLiteral("3"));
    EXPECT_EQ(tab->raidersArray().last().aid, QStringLiteral("8925"));
    EXPECT_EQ(guideRequests(stage).size(), 3);
}

TEST(HeroTabs, DateOfKeepsTextBeforeTheFirstSpace)
{
    // dateOf keeps the text before the first space, the whole text when there is none, and empty
    // for empty.
    EXPECT_EQ(TLHeroIntroduceViewController::dateOf("2016-05-01 10:20"), QStringLiteral("2016-05-01"));
    EXPECT_EQ(TLHeroIntroduceViewController::dateOf("2016-05-01"), QStringLiteral("2016-05-01"));
    EXPECT_EQ(TLHeroIntroduceViewController::dateOf(""), QString());
}

}  // namespace

namespace {

// Every hero's story, use and counter tips show to their last line, and the
// header's name and price show whole, on the small, middle and large profiles.
TEST(HeroTabs, StoriesAndHeadersShowWholeOnEveryProfile)
{
    // Four devices. W is each device's screen width, which sizes the headers and cells below.
    for (const char *device : {"iphone4", "iphone5", "iphone6", "ipadpro"}) {
        SCOPED_TRACE(device);
        ScreenStage stage(QString::fromLatin1(device));
        const double W = TLScreenSize::width();
        auto *page = openTab(stage, heroById(166), 0);  // 亚瑟: a price in words
        ASSERT_NE(page, nullptr);
        auto *detail = stage.topAs<TLHeroDetailViewController>();
        ASSERT_NE(detail, nullptr);
        // cutText returns an empty list when no text in the view is cut off.
        EXPECT_EQ(kit::testing::cutText(detail->view()), QStringList());
        auto *story = cellAt<TLHeroStoryCell>(page, 0, 2);
        ASSERT_NE(story, nullptr);
        EXPECT_EQ(kit::testing::cutText(story), QStringList());

        // Every hero of every type page is checked, so a hero of two types is checked twice.
        for (const char *type : {"1", "2", "3", "4", "5", "7"}) {
            for (const TLHero &hero : TLHeroOperation::SelectWZRYTableViewWithHerotype(QString::fromLatin1(type))) {
                SCOPED_TRACE(hero.name.toStdString());
                kit::View host(QRectF(0, 0, W, W * 0.4));
                // The header gets the height and offset used on screen. Its width is one of two
                // fractions of W, chosen by idiom.
                new TLHeaderView(QRectF(0, W * 0.09, W * TLScreenSize::byIdiom(0.28, 0.4), W * 0.25), hero, &host);
                EXPECT_EQ(kit::testing::cutText(&host), QStringList());
                // The story row is as high as its text; the tips rows 10 more.
                const std::pair<QString, double> rows[] = {
                    {hero.describes, 0}, {hero.use_tips, 10}, {hero.against_tips, 10}};
                for (const auto &[text, extra] : rows) {
                    TLHeroStoryCell cell;
                    // The cell is given the height the tab would give that row, and no line of its
                    // text may be cut off.
                    cell.setFrame(QRectF(0, 0, W, page->plotCellHeightWithText(text) + extra));
                    cell.textlabel->setText(text);
                    cell.layoutSubviews();
                    EXPECT_EQ(kit::testing::cutText(&cell), QStringList());
                }
            }
        }
    }
}

}  // namespace
