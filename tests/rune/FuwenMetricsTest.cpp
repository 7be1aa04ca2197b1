// The rune screen's sizes by device and the kit colours its tabs and totals take.
#include "kit/Button.h"
#include "kit/Label.h"
#include "kit/TableView.h"
#include "rune/TLFuwenCell.h"
#include "rune/TLFuwenViewController.h"
#include "rune/TLHejiCell.h"
#include "support/ScreenStage.h"

#include <gtest/gtest.h>

using kit::IndexPath;

// Per device, one text size is used by the clear button, a rune row's detail label and a total's
// type label, and one level size by each level header's title. Both are read from
// TLFuwenMetrics::current() and from the live widgets of the first row of each table.
TEST(FuwenMetrics, EachDeviceSizesRowsHeadersAndTheClearButton)
{
    const struct {
        const char *device;
        // Pixel sizes; the level size is not always the larger of the two (ipadpro has 24 against
        // 23).
        int text, level;
    } cases[] = {
        {"ipadpro", 24, 23}, {"ipad", 22, 23},        {"iphone5", 14, 15},
        {"iphone6", 15, 16}, {"iphone6plus", 16, 17}, {"iphone4", 14, 15},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.device);
        ScreenStage stage(QString::fromLatin1(c.device));
        auto *screen = new TLFuwenViewController;
        stage.show(screen);
        // Read after the stage for this device is built and the screen shown, so current()
        // reflects that profile.
        EXPECT_EQ(TLFuwenMetrics::current().textFont, c.text);
        EXPECT_EQ(TLFuwenMetrics::current().levelFont, c.level);
        EXPECT_EQ(screen->cleanBtn()->font().pixelSize(), c.text);
        EXPECT_EQ(screen->headView(0)->titleLabel->font().pixelSize(), c.level);
        auto *row = qobject_cast<TLFuwenCell *>(screen->fuwenTableView()->cellForRow(IndexPath::forRow(0, 0)));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->detailLabel->font().pixelSize(), c.text);
        auto *total = qobject_cast<TLHejiCell *>(screen->hejiTableView()->cellForRow(IndexPath::forRow(0, 0)));
        ASSERT_NE(total, nullptr);
        EXPECT_EQ(total->typeLabel->font().pixelSize(), c.text);
        // The system blue of a selected tab and the system red of a total's title.
        EXPECT_EQ(screen->tabButton(0)->titleColor(kit::Button::Selected), QColor(0x00, 0x7A, 0xFF));
        EXPECT_EQ(total->typeLabel->textColor(), QColor(0xFF, 0x3B, 0x30));
    }
}
