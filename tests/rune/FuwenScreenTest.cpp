// The rune simulator on screen: colour tabs, the level accordion, plus and
// minus with the ten-copies-per-colour limit, clear all and the live totals.
#include "common/TLScreenSize.h"
#include "core/Font.h"
#include "core/Resources.h"
#include "kit/Button.h"
#include "kit/ImageView.h"
#include "kit/Label.h"
#include "kit/TableView.h"
#include "rune/TLFuwenCell.h"
#include "rune/TLFuwenTotals.h"
#include "rune/TLFuwenViewController.h"
#include "rune/TLHejiCell.h"
#include "support/ScreenStage.h"

#include <QPointer>
#include <QUrl>

using kit::IndexPath;
using kit::testing::tap;

namespace {

// Each test starts from a new stage on the default device and a newly shown rune screen. The
// screen is held in a QPointer, which goes null if the screen is deleted.
class FuwenScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        stage = std::make_unique<ScreenStage>();
        screen = new TLFuwenViewController;
        stage->show(screen);
    }

    // Returns null when the table has no cell for row r, so callers check before use.
    TLFuwenCell *row(int r) const
    {
        return qobject_cast<TLFuwenCell *>(screen->fuwenTableView()->cellForRow(IndexPath::forRow(r, 0)));
    }
    // Taps the plus button of row r the given number of times and fetches the row again before
    // every tap. An ASSERT failure here returns only from this helper; the test continues.
    void plus(int r, int times = 1)
    {
        // A long level list scrolls; the row is brought into view first.
        screen->fuwenTableView()->scrollToRow(IndexPath::forRow(r, 0), kit::TableView::ScrollPosition::Bottom, false);
        for (int i = 0; i < times; ++i) {
            ASSERT_NE(row(r), nullptr) << "row " << r;
            tap(row(r)->addBtn);
        }
    }
    // A missing totals row yields a marker string, so comparisons fail with a readable value
    // instead of dereferencing null.
    QString hejiValue(int r) const
    {
        auto *cell = qobject_cast<TLHejiCell *>(screen->hejiTableView()->cellForRow(IndexPath::forRow(r, 0)));
        return cell ? cell->contentLabel->text() : QStringLiteral("<no row>");
    }
    // Sections run from 0 = level 5 to 4 = level 1. Colours are 0 blue, 1 green, 2 red, in the
    // same order as the three lines of the first totals row.
    void openLevel(int section) { tap(screen->headView(section)->headBtn); }
    void selectColour(int colour) { tap(screen->tabButton(colour)); }

    std::unique_ptr<ScreenStage> stage;
    QPointer<TLFuwenViewController> screen;
};

// Blue tab, level-5 section, table rows equal to levelList(0, 0). With no copies placed, only the
// plus button shows, every colour totals 0/50 and the attribute row is empty.
TEST_F(FuwenScreen, OpensOnBlueLevelFiveWithNothingPlaced)
{
    EXPECT_EQ(screen->title(), QStringLiteral("符文模拟"));
    EXPECT_EQ(screen->selectedBtnTag(), 0);
    EXPECT_EQ(screen->selectSection(), 0);
    EXPECT_TRUE(screen->tabButton(0)->isSelected());
    EXPECT_FALSE(screen->tabButton(1)->isSelected());
    EXPECT_EQ(screen->fuwenTableView()->numberOfRows(0), screen->placements().levelList(0, 0).size());
    EXPECT_EQ(screen->placements().levelList(0, 0).first().level, QStringLiteral("5"));
    EXPECT_EQ(screen->placements().levelList(0, 0).first().type, QStringLiteral("2"));
    EXPECT_FALSE(row(0)->subBtn->isVisible());
    EXPECT_FALSE(row(0)->countLable->isVisible());
    EXPECT_TRUE(row(0)->addBtn->isVisible());
    EXPECT_EQ(hejiValue(0), QStringLiteral("蓝色等级：0/50\n绿色等级：0/50\n红色等级：0/50"));
    EXPECT_EQ(hejiValue(1), QString());
    EXPECT_EQ(screen->cleanBtn()->currentTitle(), QStringLiteral("一件卸载"));
}

TEST_F(FuwenScreen, RowIconsComeFromTheImageHostById)
{
    const TLFuwen &rune = screen->placements().levelList(0, 0).first();
    // The icon's URL path is built from the rune's Id. The test then waits up to 3000 for the
    // picture and checks that the stage's server saw at least one request for exactly that path.
    const QString expected = QStringLiteral("/uploads/wzry/fw/%1.png").arg(rune.Id);
    EXPECT_EQ(QUrl(TLFuwenViewController::iconAddress(rune)).path(), expected);
    ASSERT_NE(row(0), nullptr);
    // Real time for the picture to come from the server.
    EXPECT_TRUE(kit::testing::runUntil([this] { return row(0) && !row(0)->iconImage->image().isNull(); }, 3000));
    EXPECT_GE(stage->server->countRequests(expected), 1);
}

TEST_F(FuwenScreen, RowTextListsNameThenEachAttributeOnItsOwnLine)
{
    TLFuwen rune;
    rune.name = QStringLiteral("鹰眼");
    rune.common_attr = QStringLiteral("物理攻击+0.9/物理护甲穿透+6.4");
    // The name is followed by a colon, and each '/'-separated part of common_attr goes on its own
    // line.
    EXPECT_EQ(TLFuwenViewController::rowText(rune), QStringLiteral("鹰眼:\n物理攻击+0.9\n物理护甲穿透+6.4"));
}

TEST_F(FuwenScreen, TenCopiesPerColourWhateverTheLevels)
{
    // Blue receives 6 copies at level 5 row 0 and 4 at level 1 row 1, so 6 + 4 = 10 and blue is
    // full. Two more level-5 copies and one at level 3 (section 2) change nothing, so row 0 of
    // level 3 still shows no count.
    plus(0, 6);
    openLevel(4);  // level 1
    plus(1, 4);
    EXPECT_EQ(screen->placements().colourSum(0), 10);
    plus(0, 2);
    openLevel(2);
    plus(0);
    EXPECT_EQ(screen->placements().colourSum(0), 10) << "a full colour takes no more";
    EXPECT_FALSE(row(0)->countLable->isVisible());

    selectColour(1);
    // Eleven taps each on green and red stop at 10 per colour, without touching blue's 10.
    plus(0, 11);
    selectColour(2);
    plus(2, 11);
    EXPECT_EQ(screen->placements().colourSum(1), 10);
    EXPECT_EQ(screen->placements().colourSum(2), 10);
    EXPECT_EQ(row(2)->countLable->text(), QStringLiteral("10"));
    EXPECT_EQ(screen->placements().colourSum(0), 10) << "the other colours keep theirs";
}

TEST_F(FuwenScreen, MinusAtOneHidesMinusAndCount)
{
    plus(3);
    ASSERT_TRUE(row(3)->subBtn->isVisible());
    EXPECT_EQ(row(3)->countLable->text(), QStringLiteral("1"));
    tap(row(3)->subBtn);
    // The count is stored as a string. Dropping from 1 to 0 hides the minus button and the count
    // and leaves only plus.
    EXPECT_EQ(screen->placements().levelList(0, 0)[3].count, QStringLiteral("0"));
    EXPECT_FALSE(row(3)->subBtn->isVisible());
    EXPECT_FALSE(row(3)->countLable->isVisible());
    EXPECT_TRUE(row(3)->addBtn->isVisible());
}

TEST_F(FuwenScreen, TotalsFollowEveryChangeAndSwitchingColourKeepsThem)
{
    plus(0, 2);
    // The screen must show exactly what TLFuwenTotals computes from the same data; totals row 0
    // matches entry [1][0]. Two level-5 copies give blue 2 × 5 = 10 levels, hence "10/50".
    const QList<QStringList> expected = TLFuwenTotals::hejiCellValues(screen->placements().data());
    EXPECT_EQ(hejiValue(0), expected[1][0]);
    EXPECT_TRUE(hejiValue(0).startsWith(QStringLiteral("蓝色等级：10/50"))) << hejiValue(0).toStdString();
    EXPECT_FALSE(hejiValue(1).isEmpty());

    openLevel(3);
    // Level 4 (section 3) was open, but a colour change reopens section 0. The totals stay as they
    // were, and returning to blue shows the 2 copies still placed.
    selectColour(2);
    EXPECT_EQ(screen->selectSection(), 0) << "a new colour opens its level-5 list";
    EXPECT_EQ(screen->fuwenTableView()->numberOfRows(0), screen->placements().levelList(2, 0).size());
    EXPECT_TRUE(hejiValue(0).startsWith(QStringLiteral("蓝色等级：10/50")));
    selectColour(0);
    EXPECT_EQ(row(0)->countLable->text(), QStringLiteral("2"));
}

// The page most attack heroes carry: ten 异变 (red), ten 隐匿 (blue) and ten
// 鹰眼 (green), all of level 5.
TEST_F(FuwenScreen, TheCommonAttackPageTotalsRight)
{
    // For each colour, the named rune's index in that colour's level-5 list. Ten copies each give
    // 10 × 5 = 50 levels per colour and 3 × 50 = 150 in the title.
    const struct {
        int colour;
        const char *name;
    } page[] = {{2, "异变"}, {0, "隐匿"}, {1, "鹰眼"}};
    for (const auto &p : page) {
        selectColour(p.colour);
        const QList<TLFuwen> &level5 = screen->placements().levelList(p.colour, 0);
        int at = -1;
        for (int i = 0; i < level5.size(); ++i)
            at = level5[i].name == QString::fromUtf8(p.name) ? i : at;
        ASSERT_GE(at, 0) << p.name;
        plus(at, 10);
        EXPECT_EQ(row(at)->countLable->text(), QStringLiteral("10")) << p.name;
    }
    auto *title = qobject_cast<TLHejiCell *>(screen->hejiTableView()->cellForRow(IndexPath::forRow(0, 0)));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->typeLabel->text(), QStringLiteral("符文等级：150"));
    EXPECT_EQ(hejiValue(0), QStringLiteral("蓝色等级：50/50\n绿色等级：50/50\n红色等级：50/50"));
    EXPECT_EQ(hejiValue(1), QStringLiteral("物理攻击：+45.0\n物理护甲穿透：+100.0\n移速：+10.0%"));
    EXPECT_EQ(hejiValue(2), QStringLiteral("最大生命值：0\n物理攻击：0\n法术攻击：0"));
    stage->shot(QStringLiteral("Runes"), QStringLiteral("attack-page"));
}

TEST_F(FuwenScreen, ClearAllKeepsTabAndLevelAndZeroesEverything)
{
    // Green tab, level 1 open and 3 copies placed. Clearing keeps both the tab and the section but
    // zeroes green and resets all three totals rows.
    selectColour(1);
    openLevel(4);
    plus(0, 3);
    tap(screen->cleanBtn());
    EXPECT_EQ(screen->selectedBtnTag(), 1);
    EXPECT_EQ(screen->selectSection(), 4);
    EXPECT_EQ(screen->placements().colourSum(1), 0);
    EXPECT_FALSE(row(0)->countLable->isVisible());
    EXPECT_FALSE(row(0)->subBtn->isVisible());
    EXPECT_TRUE(hejiValue(0).startsWith(QStringLiteral("蓝色等级：0/50\n绿色等级：0/50")));
    EXPECT_EQ(hejiValue(1), QString());
    EXPECT_EQ(hejiValue(2), QStringLiteral("最大生命值：0\n物理攻击：0\n法术攻击：0"));
}

TEST_F(FuwenScreen, AccordionCapsALongListAndPinsTheLowerHeadersUnderIt)
{
    // kW is the tab bar height and hh the height of one level header. The table starts one pixel
    // below the tab bar at y0. room is what is left for the table once the tab bar, five headers
    // and 65 at the bottom are taken. On a 375 × 667 screen: kW = 42.75, hh = 30.75, y0 = 43.75,
    // room = 667 − 42.75 − 65 − 153.75 = 405.5.
    const double W = TLScreenSize::width();
    const double H = TLScreenSize::height();
    const double kW = 0.114 * W;
    const double hh = 0.082 * W;
    const double y0 = kW + 1;
    const double room = H - kW - 65 - 5 * hh;

    // Level 5 of blue holds more runes than the pane has room for.
    QRectF table = screen->fuwenTableView()->frame();
    EXPECT_DOUBLE_EQ(table.y(), y0 + hh);
    EXPECT_DOUBLE_EQ(table.height(), room);
    // Continuing that example, the last header starts at 43.75 + 123 + 405.5 = 572.25 and ends
    // 30.75 lower, at 603 = 667 − 65 + 1. That holds for any screen, since y0 + 5hh + room = H −
    // 64.
    EXPECT_DOUBLE_EQ(screen->headView(4)->frame().y(), y0 + 4 * hh + room);
    EXPECT_DOUBLE_EQ(screen->headView(4)->frame().bottom(), H - 65 + 1);

    // Level 1 is short: the table is just as high as its rows.
    openLevel(4);
    table = screen->fuwenTableView()->frame();
    double rows = 0;
    for (int r = 0; r < screen->fuwenTableView()->numberOfRows(0); ++r)
        rows += screen->fuwenTableView()->rectForRow(IndexPath::forRow(r, 0)).height();
    EXPECT_LT(rows, room);
    EXPECT_DOUBLE_EQ(table.height(), rows);
    // With level 1 open, all five headers stack above the table, so it starts at y0 + 5hh. Headers
    // above the open one keep their positions.
    EXPECT_DOUBLE_EQ(table.y(), y0 + 5 * hh);
    EXPECT_DOUBLE_EQ(screen->headView(3)->frame().y(), y0 + 3 * hh);

    // The open header opened again changes nothing.
    openLevel(4);
    EXPECT_EQ(screen->fuwenTableView()->frame(), table);
    EXPECT_EQ(screen->selectSection(), 4);
}

TEST_F(FuwenScreen, OnlyTheOpenLevelPointsItsArrowDown)
{
    const QImage down = kit::Resources::image(QStringLiteral("headOpenImage")).toImage();
    const QImage side = kit::Resources::image(QStringLiteral("headCloseImage")).toImage();
    // The down arrow is drawn lower in its square than the side arrow.
    ASSERT_NE(down, side);
    // 4 appears twice so that reopening an open level is checked too. After each tap exactly one
    // header is open and shows the down arrow.
    for (int open : {0, 3, 4, 4}) {
        SCOPED_TRACE(open);
        openLevel(open);
        for (int j = 0; j < 5; ++j) {
            SCOPED_TRACE(j);
            EXPECT_EQ(screen->headView(j)->isOpen(), j == open);
            EXPECT_EQ(screen->headView(j)->imageView->image().toImage(), j == open ? down : side);
        }
    }
    selectColour(1);
    // A colour change opens section 0 again, whatever was open before.
    EXPECT_TRUE(screen->headView(0)->isOpen());
    EXPECT_FALSE(screen->headView(4)->isOpen());
}

TEST(FuwenRowText, TooWideLinesBreakBetweenWords)
{
    const QFont font = kit::Font::system(14);
    const QFontMetricsF fm(font);
    // w is the width of one four-character word. A line wider than w breaks at word edges: after
    // the "·", before a "+" or "-" value, or after the colon. A single word wider than w, such as
    // the six-character one in the last case, stays whole on its own line. Widths of 400 and 1000
    // leave the text as it is.
    const double w = fm.horizontalAdvance(QStringLiteral("物理攻击"));
    struct Case {
        const char *text;
        double width;
        const char *shown;
    } const cases[] = {
        {"锋芒·一级:\n物理攻击+0.6", w, "锋芒·\n一级:\n物理攻击\n+0.6"},
        {"长生:\n最大生命+75", w, "长生:\n最大生命\n+75"},
        {"锋芒·一级:\n物理攻击+0.6", 400, "锋芒·一级:\n物理攻击+0.6"},
        {"冷却缩减-0.6", 1000, "冷却缩减-0.6"},
        {"冷却缩减-0.6", w, "冷却缩减\n-0.6"},
        {"物理护甲穿透+6.4", w, "物理护甲穿透\n+6.4"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TLFuwenCell::breakBetweenWords(QString::fromUtf8(c.text), font, c.width), QString::fromUtf8(c.shown));
    }
}

// Every rune name of every colour and level fits its row on a narrow phone
// once broken at the "·"; the row is as high as the text it shows.
TEST(FuwenRowText, RuneNamesFitTheirRowsOnEveryProfile)
{
    // Checks every rune of every colour and level on each profile. The name part is taken before
    // the first ':' and its lines are joined, so breaks may only add newlines. Each name line,
    // colon included, must fit the table width less the cell's text margin, measured in
    // measureFont.
    for (const char *device : {"iphone4", "iphone5", "iphone6", "ipadpro"}) {
        SCOPED_TRACE(device);
        ScreenStage stage(QString::fromLatin1(device));
        auto *screen = new TLFuwenViewController;
        stage.show(screen);
        const QFontMetricsF fm(TLFuwenViewController::measureFont());
        for (int colour = 0; colour < 3; ++colour) {
            for (int level = 0; level < 5; ++level) {
                for (const TLFuwen &rune : screen->placements().levelList(colour, level)) {
                    const QString shown = screen->shownRowText(rune);
                    SCOPED_TRACE(shown.toStdString());
                    const QStringList nameLines = shown.section(QLatin1Char(':'), 0, 0).split(QLatin1Char('\n'));
                    QString name = nameLines.join(QString());
                    EXPECT_EQ(name, rune.name);
                    for (const QString &line : nameLines)
                        EXPECT_LE(fm.horizontalAdvance(line + QLatin1Char(':')),
                                  screen->fuwenTableView()->width() - TLFuwenCell::textMargin());
                }
            }
        }
        tap(screen->tabButton(2));
        tap(screen->headView(4)->headBtn);
        auto *cell = qobject_cast<TLFuwenCell *>(screen->fuwenTableView()->cellForRow(IndexPath::forRow(0, 0)));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->detailLabel->text(), screen->shownRowText(screen->placements().levelList(2, 4).first()));
        // The first red level-1 row's label must be at least as high as its wrapped text. The 0.5
        // allows for rounding.
        const double needed = kit::Font::textHeight(cell->detailLabel->text(), cell->detailLabel->font(),
                                                    cell->detailLabel->width());
        EXPECT_LE(needed, cell->detailLabel->height() + 0.5);
    }
}

class FuwenScreenShots : public ::testing::TestWithParam<const char *> {};

// Runs once per screenshot device. It places two copies of blue row 0 and one of row 1, then one
// copy of red level 1 row 0, taking a picture after each step.
TEST_P(FuwenScreenShots, PlacedRunesAndTotals)
{
    ScreenStage stage(QString::fromLatin1(GetParam()));
    auto *screen = new TLFuwenViewController;
    stage.show(screen);
    auto cell = [screen](int r) {
        return qobject_cast<TLFuwenCell *>(screen->fuwenTableView()->cellForRow(IndexPath::forRow(r, 0)));
    };
    tap(cell(0)->addBtn);
    tap(cell(0)->addBtn);
    tap(cell(1)->addBtn);
    stage.shot(QStringLiteral("FuwenScreen"), QStringLiteral("blue"));
    tap(screen->tabButton(2));
    tap(screen->headView(4)->headBtn);
    tap(cell(0)->addBtn);
    stage.shot(QStringLiteral("FuwenScreen"), QStringLiteral("red-level1"));
}

INSTANTIATE_TEST_SUITE_P(Devices, FuwenScreenShots, ::testing::ValuesIn(kShotDevices));

}  // namespace
