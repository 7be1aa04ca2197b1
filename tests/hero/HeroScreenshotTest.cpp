// Screenshots of the hero list, every hero tab and the local search on a
// small phone, a large phone and a tablet.
#include "HeroTestSupport.h"
#include "hero/TLSearchViewController.h"
#include "kit/TableView.h"

#include <QJsonObject>

namespace {

// Parameterised on a device name from kShotDevices, and each test builds its stage for that
// device.
class HeroShots : public ::testing::TestWithParam<const char *> {
protected:
    QString device() const { return QString::fromLatin1(GetParam()); }
};

TEST_P(HeroShots, ListAndEveryTab)
{
    ScreenStage stage(device());
    // Three articles with typeid 31329 are added to the sample server, so the guides tab has rows
    // to shoot.
    for (int i = 1; i <= 3; ++i) {
        stage.server->store().articles.append(QJsonObject{
            {"aid", QString::number(8900 + i)},
            {"title", QStringLiteral("赵云连招与出装思路第%1期").arg(i)},
            {"description", QStringLiteral("攻略")},
            {"pubdate", QStringLiteral("2016-06-0%1 09:00:00").arg(i)},
            {"typeid", "31329"}});
    }
    stage.show(heroPage(QStringLiteral("1"), QStringLiteral("战士")));
    stage.shot(QStringLiteral("HeroList"), QStringLiteral("warriors"));

    // Opens hero 107's detail from the warriors page on top of the stage.
    auto *detail = TLHeroDetailViewController::openHeroDetail(stage.top(), heroById(107));
    ASSERT_NE(detail, nullptr);
    kit::testing::flush();
    const QStringList steps = {"tab0-introduce", "tab1-skills", "tab2-equipment", "tab3-tips", "tab4-guides"};
    // Selects each tab in turn, lets it settle, and names its shot from steps.
    for (int i = 0; i < steps.size(); ++i) {
        detail->setSelectedPageIndex(i, false);
        kit::testing::flush();
        stage.shot(QStringLiteral("HeroDetail"), steps[i]);
    }
    // The lower part of the tips tab: partners and counters.
    detail->setSelectedPageIndex(3, false);
    kit::testing::flush();
    auto *tips = qobject_cast<TLHeroIntroduceViewController *>(detail->pages()[3]);
    // Row 2 of section 2 is scrolled to the bottom, so the last shot shows the end of the tips
    // tab.
    tips->tableView()->scrollToRow(kit::IndexPath::forRow(2, 2), kit::TableView::ScrollPosition::Bottom, false);
    stage.shot(QStringLiteral("HeroDetail"), QStringLiteral("tab3-counters"));
}

TEST_P(HeroShots, SearchResultsAndNoResult)
{
    ScreenStage stage(device());
    stage.show(heroPage(QStringLiteral("1"), QStringLiteral("战士")));
    // Three searches are pushed in turn, each settled before its shot: heroes for 孙, equipment for
    // 刃, and heroes for 无此英雄, which is expected to find none.
    auto *heroes = new TLSearchViewController;
    heroes->setSearchStr(QStringLiteral("孙"));
    heroes->setSearchType(TLSearchViewController::Heroes);
    stage.nav->push(heroes, false);
    kit::testing::flush();
    stage.shot(QStringLiteral("Search"), QStringLiteral("heroes"));

    auto *items = new TLSearchViewController;
    items->setSearchStr(QStringLiteral("刃"));
    items->setSearchType(TLSearchViewController::Equipment);
    stage.nav->push(items, false);
    kit::testing::flush();
    stage.shot(QStringLiteral("Search"), QStringLiteral("equipment"));

    auto *none = new TLSearchViewController;
    none->setSearchStr(QStringLiteral("无此英雄"));
    none->setSearchType(TLSearchViewController::Heroes);
    stage.nav->push(none, false);
    kit::testing::flush();
    stage.shot(QStringLiteral("Search"), QStringLiteral("no-result"));
}

// Runs both tests once for each name in kShotDevices.
INSTANTIATE_TEST_SUITE_P(Devices, HeroShots, ::testing::ValuesIn(kShotDevices));

}  // namespace
