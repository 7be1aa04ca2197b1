// The crafting-category menu opens the article grid of each category.
#include "CraftingStage.h"
#include "article/SynthesisListViewController.h"
#include "article/TLCollectionViewController.h"
#include "kit/Button.h"

TEST(SynthesisMenu, EachButtonOpensTheGridOfItsCategory)
{
    // Each case ties a button member to its title and to the type id that the opened grid must
    // request.
    struct Case {
        kit::Button *SynthesisListViewController::*button;
        const char *title;
        const char *typeId;
    };
    using M = SynthesisListViewController;
    const Case cases[] = {
        {&M::zongheButton, "综合合成", "1947"},  {&M::jibenButton, "基本合成", "5917"},
        {&M::fangkuaiButton, "方块合成", "5918"}, {&M::gongjuButton, "工具合成", "5919"},
        {&M::fangjuButton, "防具合成", "5920"},   {&M::daojuButton, "道具合成", "5921"},
        {&M::shiwuButton, "食物合成", "5922"},    {&M::ranliaoButton, "燃料合成", "5924"},
        {&M::wupinButton, "物品合成", "5925"},    {&M::lianjinButton, "炼金合成", "5926"},
        {&M::hongshiButton, "红石合成", "6644"},  {&M::qitaButton, "其他合成", "5923"},
    };
    CraftingStage stage("iphone5");
    auto *menu = new SynthesisListViewController;
    stage.show(menu);
    EXPECT_EQ(menu->title(), "合成表");
    ASSERT_EQ(menu->buttonsArray().size(), 12);
    for (int i = 0; i < 12; ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.title);
        kit::Button *button = menu->*(c.button);
        ASSERT_EQ(menu->buttonsArray().at(i), button);
        EXPECT_EQ(button->currentTitle(), c.title);
        kit::testing::tap(button);
        // topAs gives null when the top controller is not a grid, and the ASSERT below stops the
        // loop in that case.
        auto *grid = stage.topAs<TLCollectionViewController>();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->titleName(), c.title);
        EXPECT_EQ(grid->title(), c.title);
        EXPECT_EQ(grid->requestID(), c.typeId);
        EXPECT_EQ(grid->pageRequestIDType(), TLCollectionViewController::PagedByTypeId);
        EXPECT_EQ(grid->collectionViewCellType(), TLCollectionViewController::PictureCell);
        EXPECT_EQ(grid->itemSize(), QSizeF(80, 109));
        // The first request may go out after the push, so wait for at least one with this typeid;
        // the earliest one must ask for page 1 with a page size of 10.
        ASSERT_TRUE(stage.waitFor([&] { return stage.countWith("typeid", c.typeId) >= 1; }));
        const SampleRequest asked = stage.requestsWith("typeid", c.typeId).first();
        EXPECT_EQ(asked.value("page"), "1");
        EXPECT_EQ(asked.value("pageSize"), "10");
        // Popping without animation and then flushing puts the menu back on top before the next
        // button is tapped.
        stage.nav->pop(false);
        kit::testing::flush();
        ASSERT_EQ(stage.top(), menu);
    }
}

TEST(SynthesisMenu, ButtonsStayInsideThePage)
{
    for (const char *device : {"iphone4", "iphone5", "iphone6plus", "ipad"}) {
        SCOPED_TRACE(device);
        kit::testing::DeviceScope scope(device);
        const kit::DeviceProfile &p = kit::Device::current();
        // The page is the screen reduced by 64 in height, and every frame must fit inside it and
        // be taller than 30.
        const QSizeF page(p.width, p.height - 64);
        const QRectF bounds(QPointF(), page);
        for (int i = 0; i < 12; ++i) {
            const QRectF f = SynthesisListViewController::buttonFrame(i, page);
            EXPECT_TRUE(bounds.contains(f)) << i;
            EXPECT_GT(f.height(), 30) << i;
            // Each frame is checked against every earlier one, so none of the 12 frames overlap.
            for (int j = 0; j < i; ++j)
                EXPECT_FALSE(f.intersects(SynthesisListViewController::buttonFrame(j, page))) << i << " " << j;
        }
    }
}
