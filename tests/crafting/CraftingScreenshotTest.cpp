// Every crafting screen on a small phone and a tablet.
#include "CraftingStage.h"
#include "article/NXVerticalSelectionList.h"
#include "article/SynthesisContentController.h"
#include "article/SynthesisListViewController.h"
#include "article/SynthesisTableController.h"
#include "article/TLCollectionViewCell.h"
#include "article/TLCollectionViewController.h"
#include "kit/Button.h"
#include "kit/CollectionView.h"
#include "kit/Label.h"
#include "kit/TableView.h"

namespace {

// The shots cover the profiles that screenProfiles returns for the iphone5 and ipad names.
const std::vector<const char *> kDevices = kit::testing::screenProfiles({"iphone5", "ipad"});

TEST(CraftingScreens, MenuAndPictureGrid)
{
    // A picture cell's title is one line in the band under its cover and
    // ends a long title with "…".
    kit::testing::CutAllowed pictureTitles(TLCollectionViewCell::staticMetaObject);
    // Each device gets its own stage, so every shot starts from a fresh screen and server.
    for (const char *device : kDevices) {
        SCOPED_TRACE(device);
        CraftingStage stage(device);
        auto *menu = new SynthesisListViewController;
        stage.show(menu);
        stage.shot("crafting-menu", "menu");
        // Tapping hongshiButton must push an article grid, which is shot once at least ten cells
        // have arrived.
        kit::testing::tap(menu->hongshiButton);
        auto *grid = stage.topAs<TLCollectionViewController>();
        ASSERT_NE(grid, nullptr);
        ASSERT_TRUE(stage.waitFor([grid] { return grid->collectionView()->numberOfItems(0) >= 10; }));
        stage.shot("crafting-menu", "grid");
    }
}

TEST(CraftingScreens, TitleAndVideoGrids)
{
    // A picture cell's title is one line in the band under its cover and
    // ends a long title with "…".
    kit::testing::CutAllowed pictureTitles(TLCollectionViewCell::staticMetaObject);
    for (const char *device : kDevices) {
        SCOPED_TRACE(device);
        // A new stage for each cell type keeps the two grids from sharing requests or screen
        // state.
        for (int type : {TLCollectionViewController::TitleCell, TLCollectionViewController::VideoPictureCell}) {
            CraftingStage stage(device);
            auto *grid = new TLCollectionViewController;
            grid->setTitleName("炼金合成");
            grid->setRequestID("5926");
            grid->setPageRequestIDType(TLCollectionViewController::PagedByTypeId);
            grid->setCollectionViewCellType(type);
            stage.show(grid);
            ASSERT_TRUE(stage.waitFor([grid] { return grid->collectionView()->numberOfItems(0) >= 10; }));
            stage.shot("crafting-grid", type == TLCollectionViewController::TitleCell ? "titles" : "video");
        }
    }
}

TEST(CraftingScreens, ItemListAndDetail)
{
    for (const char *device : kDevices) {
        SCOPED_TRACE(device);
        CraftingStage stage(device);
        auto *list = new SynthesisTableController;
        stage.show(list);
        ASSERT_TRUE(stage.waitFor([list] { return list->tableView->numberOfRows(0) >= 10; }));
        stage.shot("crafting-items", "weapons");
        // Selecting index 20 switches to the last category, whose list must hold exactly five
        // rows.
        list->verticalSelector->setSelectedButtonIndex(20);
        ASSERT_TRUE(stage.waitFor([list] { return list->tableView->numberOfRows(0) == 5; }));
        stage.shot("crafting-items", "last-category");

        auto *detail = new SynthesisContentController;
        detail->setItemID("1");
        detail->setTitle("正文");
        // The detail is pushed without animation onto the same navigation stack. The item name
        // moving off "--" shows that its data has arrived.
        stage.nav->push(detail, false);
        ASSERT_TRUE(stage.waitFor([detail] { return detail->itemNameLabel->text() != "--"; }));
        stage.shot("crafting-detail", "item");
    }
}

}  // namespace
