/*
 * Opens each grid screen controller on the phone and tablet profiles inside a GridStage and waits
 * until its paging is idle. It then flushes pending layout and compares frames, flow-layout item
 * sizes and cell styling with TLTitleGridMetrics or fixed insets. Each case ends with a
 * screenshot. CutAllowed objects, declared before the device loops, let the title cells show
 * shortened titles.
 */
#include "GridStage.h"
#include "article/TLChooseCollectionViewCell.h"
#include "article/TLChooseCollectionViewController.h"
#include "article/TLChooseViewController.h"
#include "article/TLMyCollectionViewCell.h"
#include "article/TLMyViewController.h"
#include "article/TLTitleGridMetrics.h"
#include "article/TLViewController.h"
#include "kit/Button.h"
#include "kit/CollectionView.h"
#include "kit/FlowLayout.h"
#include "kit/ImageView.h"
#include "kit/Label.h"
#include "kit/NavigationItem.h"

using kit::IndexPath;

namespace {

// Each test repeats its checks once for every profile returned here.
const std::vector<const char *> kDevices = kit::testing::screenProfiles({"iphone5", "ipad"});

template <typename Cell>
Cell *firstCell(kit::CollectionView *grid)
{
    // qobject_cast gives nullptr when the first cell is of another class, which the callers'
    // ASSERT_NE catches.
    return qobject_cast<Cell *>(grid->cellForItem(IndexPath::forItem(0, 0)));
}

// Each visible cell's right edge may exceed the grid width by at most 0.5 points, to allow for
// rounding.
bool itemsFitTheGrid(kit::CollectionView *grid)
{
    for (kit::CollectionViewCell *cell : grid->visibleCells()) {
        if (kit::frameOf(cell).right() > grid->frame().width() + 0.5)
            return false;
    }
    // An empty grid returns false, so a screen that loaded nothing cannot pass as fitting.
    return !grid->visibleCells().isEmpty();
}

}  // namespace

TEST(GridLayout, GeneralGridOnPhoneAndTablet)
{
    // A title button is one line in a fixed item and ends a long title with "…".
    kit::testing::CutAllowed titles(TLChooseCollectionViewCell::staticMetaObject);
    for (const char *device : kDevices) {
        SCOPED_TRACE(device);
        GridStage stage(QString::fromLatin1(device));
        auto *vc = new TLViewController;
        vc->setTitleName(QStringLiteral("攻略"));
        vc->setRequestID(QStringLiteral("31323"));
        vc->setPageRequestIDType(TLViewController::ByWeight);
        stage.show(vc);
        // Waits for at least 16 items and no page request in flight; the cell checks and the
        // screenshot need loaded data.
        ASSERT_TRUE(kit::testing::runUntil([&] { return vc->dataArray().size() >= 16 && !vc->paging().isLoading(); }));
        // Lets pending layout run so that the frames read below are final.
        kit::testing::flush();

        // The panel and the grid share the same 8-point inset on every side.
        const QRectF inner = vc->view()->bounds().adjusted(8, 8, -8, -8);
        EXPECT_EQ(vc->backgroundPanel()->frame(), inner);
        EXPECT_EQ(vc->collectionView()->frame(), inner);
        // The expected flow comes from the same metrics function with the current screen width, so
        // only its use is checked here, not its numbers.
        const TLGridFlow flow = TLTitleGridMetrics::titleGrid(0, kit::Device::screenWidth());
        auto *layout = static_cast<kit::FlowLayout *>(vc->collectionView()->collectionViewLayout());
        EXPECT_EQ(layout->itemSize(), flow.itemSize);
        EXPECT_EQ(layout->sectionInset(), flow.inset);
        EXPECT_TRUE(itemsFitTheGrid(vc->collectionView()));

        auto *cell = firstCell<TLChooseCollectionViewCell>(vc->collectionView());
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->titleLabel()->text(), vc->dataArray().first().shorttitle);
        EXPECT_EQ(cell->titleLabel()->textColor(), QColor(Qt::white));
        // The title font is 30 pixels on a tablet and 13 on a phone.
        EXPECT_EQ(cell->titleLabel()->font().pixelSize(), kit::Device::isPad() ? 30 : 13);
        // Highlighting turns the title from white to black; it is reset before the screenshot so
        // the shot shows the normal state.
        cell->setHighlighted(true);
        EXPECT_EQ(cell->titleLabel()->textColor(), QColor(Qt::black));
        cell->setHighlighted(false);
        stage.shot(QStringLiteral("GeneralGrid"), QStringLiteral("loaded"));
    }
}

TEST(GridLayout, FramedGridOnPhoneAndTablet)
{
    // A title button is one line in a fixed item and ends a long title with
    // "…"; on a tablet the item stays 30 points high under a 30-point title,
    // whose line is higher than that.
    kit::testing::CutAllowed titles(TLChooseCollectionViewCell::staticMetaObject,
                                    kit::testing::CutAllowed::ElidedOrClipped);
    for (const char *device : kDevices) {
        SCOPED_TRACE(device);
        GridStage stage(QString::fromLatin1(device));
        auto *vc = new TLChooseViewController;
        vc->setTitleName(QStringLiteral("阵容"));
        vc->setRequestID(QStringLiteral("35326"));
        stage.show(vc);
        ASSERT_TRUE(GridStage::idle(vc->paging()));
        kit::testing::flush();
        EXPECT_EQ(vc->navigationItem()->title(), QStringLiteral("阵容"));
        const QRectF b = vc->view()->bounds();
        // The panel is inset 8 points except at the bottom, where the inset is 4; the grid is
        // inset 30 on all sides.
        EXPECT_EQ(vc->backgroundPanel()->frame(), b.adjusted(8, 8, -8, -4));
        EXPECT_DOUBLE_EQ(vc->backgroundPanel()->alpha(), 0.9);
        EXPECT_EQ(vc->backgroundPanel()->borderWidth(), 2);
        EXPECT_EQ(vc->collectionView()->frame(), b.adjusted(30, 30, -30, -30));
        EXPECT_TRUE(itemsFitTheGrid(vc->collectionView()));
        stage.shot(QStringLiteral("FramedGrid"), QStringLiteral("loaded"));
    }
}

TEST(GridLayout, SwitchGridOnPhoneAndTabletInBothStyles)
{
    // A title button is one line in a fixed item and ends a long title with "…".
    kit::testing::CutAllowed titles(TLChooseCollectionViewCell::staticMetaObject);
    for (const char *device : kDevices) {
        // Each style is checked with its own item size from switchGrid.
        for (int style : {0, 1}) {
            SCOPED_TRACE(testing::Message() << device << " style " << style);
            GridStage stage(QString::fromLatin1(device));
            auto *vc = new TLChooseCollectionViewController;
            vc->setTitleName(QStringLiteral("闯关"));
            vc->setRequestIDArray({QStringLiteral("31323"), QStringLiteral("31331")});
            vc->setCollectionViewType(style);
            stage.show(vc);
            ASSERT_TRUE(GridStage::idle(vc->paging()));
            kit::testing::flush();

            const kit::DeviceProfile &d = kit::Device::current();
            const auto header = TLTitleGridMetrics::switchHeader(d);
            // The header spans the full screen width at the top.
            EXPECT_EQ(vc->headerView()->frame(), QRectF(0, 0, d.width, header.height));
            EXPECT_EQ(vc->leftButton()->frame(), header.leftButton);
            EXPECT_EQ(vc->rightButton()->frame(), header.rightButton);
            EXPECT_EQ(vc->lineImage()->frame(), TLTitleGridMetrics::switchLine(d));
            EXPECT_EQ(vc->collectionView()->frame(), TLTitleGridMetrics::switchGridFrame(d));
            EXPECT_EQ(vc->backgroundImage()->frame(), TLTitleGridMetrics::switchBackground(d));
            EXPECT_FALSE(vc->backgroundImage()->userInteractionEnabled());
            auto *layout = static_cast<kit::FlowLayout *>(vc->collectionView()->collectionViewLayout());
            EXPECT_EQ(layout->itemSize(), TLTitleGridMetrics::switchGrid(d, style).itemSize);
            EXPECT_TRUE(itemsFitTheGrid(vc->collectionView()));
            auto *cell = firstCell<TLChooseCollectionViewCell>(vc->collectionView());
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->titleLabel()->textColor(), QColor(0x94, 0x54, 0x3D));
            // Only style 0 taps the right button, waits for the new page and shoots again, so the
            // right side is captured once per device.
            if (style == 0) {
                stage.shot(QStringLiteral("SwitchGrid"), QStringLiteral("left"));
                kit::testing::tap(vc->rightButton());
                ASSERT_TRUE(GridStage::idle(vc->paging()));
                stage.shot(QStringLiteral("SwitchGrid"), QStringLiteral("right"));
            } else {
                stage.shot(QStringLiteral("SwitchGrid"), QStringLiteral("style1"));
            }
        }
    }
}

TEST(GridLayout, PlateGridOnPhoneAndTablet)
{
    for (const char *device : kDevices) {
        SCOPED_TRACE(device);
        GridStage stage(QString::fromLatin1(device));
        auto *vc = new TLMyViewController;
        vc->setTitleName(QStringLiteral("视频"));
        vc->setRequestID(QStringLiteral("31331"));
        stage.show(vc);
        ASSERT_TRUE(GridStage::idle(vc->paging()));
        kit::testing::flush();
        const kit::DeviceProfile &d = kit::Device::current();
        EXPECT_EQ(vc->collectionView()->frame(), TLTitleGridMetrics::myGridFrame(d));
        EXPECT_FALSE(vc->collectionView()->showsVerticalScrollIndicator());
        EXPECT_EQ(vc->flowLayout()->itemSize(), TLTitleGridMetrics::myGrid(d).itemSize);
        ASSERT_NE(vc->bgImage(), nullptr);
        EXPECT_TRUE(itemsFitTheGrid(vc->collectionView()));

        auto *cell = firstCell<TLMyCollectionViewCell>(vc->collectionView());
        ASSERT_NE(cell, nullptr);
        kit::Label *title = cell->titleLabel();
        EXPECT_EQ(title->text(), vc->dataArray().first().shorttitle);
        EXPECT_EQ(title->backgroundColor(), QColor(105, 57, 14));
        EXPECT_TRUE(title->clipsToBounds());
        // The corner radius is one sixth of the item height; for example, a 60-point-high item
        // gives 10.
        EXPECT_DOUBLE_EQ(title->cornerRadius(), TLTitleGridMetrics::myGrid(d).itemSize.height() / 6);
        EXPECT_TRUE(title->font().bold());
        // The expected size comes from the metrics for the current device profile, so phone and
        // tablet are each checked against their own value.
        EXPECT_EQ(title->font().pixelSize(), TLTitleGridMetrics::myCellFontSize(d));
        stage.shot(QStringLiteral("PlateGrid"), QStringLiteral("loaded"));
    }
}
