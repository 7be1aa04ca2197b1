/*
 * Checks the article list cells on phone and tablet profiles: the date-cutting and row-filling
 * helpers, the reuse identifiers shared by phone and pad variants, per-device font sizes, the
 * video badge, colours restored by layout, and frames kept inside the cell. DeviceScope switches
 * the device profile until the end of its scope, and laidOut builds a cell at a given size and
 * runs one layout pass. Font and frame checks read their values after that pass.
 */
#include "article/PaddingImageLabelTableCell.h"
#include "article/PaddingLabelTableCell.h"
#include "article/TLArticleRowFill.h"
#include "article/TLNoPicPadTableViewCell.h"
#include "article/TLNoPicTableCell.h"
#include "article/TLNormalPadTableViewCell.h"
#include "article/TLNormalTableViewCell.h"
#include "article/TLPadTableViewCell.h"
#include "article/TLTableViewCell.h"
#include "common/TLGlobal.h"
#include "core/Device.h"
#include "kit/ImageView.h"
#include "kit/Label.h"
#include "kit/testing/Harness.h"

#include <gtest/gtest.h>
#include <memory>

using kit::testing::DeviceScope;

namespace {

// laidOut builds the cell, gives it a 375×100 frame unless told otherwise and runs layoutSubviews
// once. Fonts and frames read afterwards are therefore the laid-out ones.
template <typename Cell>
std::unique_ptr<Cell> laidOut(double width = 375, double height = 100)
{
    auto cell = std::make_unique<Cell>();
    cell->setFrame(QRectF(0, 0, width, height));
    cell->layoutSubviews();
    return cell;
}

}  // namespace

TEST(ArticleDateCut, CutsBeforeTheFirstBlank)
{
    const struct {
        QString in;
        QString out;
    } cases[] = {
        {"2016-05-03 10:22:01", "2016-05-03"},
        {"2016-05-03", "2016-05-03"},
        {"", ""},
        {QString(), ""},
        {" 10:22", ""},
        {"a b c", "a"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TLCutDate(c.in), c.out) << c.in.toStdString();
}

TEST(ArticleRowFill, FillsTitleAndCutDateAndLeavesMissingViewsAlone)
{
    TLNormalTableViewCell cell;
    // With a null image address the thumbnail keeps its placeholder, and the date loses its time
    // part after the blank.
    TLFillArticleRow(cell.thumbImage, cell.longTitle, cell.updateTime, QString(), "标题", "2016-05-03 10:22:01");
    EXPECT_EQ(cell.longTitle->text(), "标题");
    EXPECT_EQ(cell.updateTime->text(), "2016-05-03");
    // No address: the placeholder stays.
    EXPECT_FALSE(cell.thumbImage->image().isNull());
    // Null views are skipped without error, and a null date still writes an empty string into the
    // date label.
    TLFillArticleRow(nullptr, nullptr, cell.updateTime, "x", "y", QString());
    EXPECT_EQ(cell.updateTime->text(), "");
}

TEST(ArticleCells, RegisterUnderThePhoneIdentifier)
{
    // Each pad cell reports the same identifier as its phone counterpart, so both can share one
    // registration.
    EXPECT_EQ(TLNormalTableViewCell().reuseIdentifier(), "TLNormalTableViewCell");
    EXPECT_EQ(TLNormalPadTableViewCell().reuseIdentifier(), "TLNormalTableViewCell");
    EXPECT_EQ(TLTableViewCell().reuseIdentifier(), "TLTableViewCell");
    EXPECT_EQ(TLPadTableViewCell().reuseIdentifier(), "TLTableViewCell");
    EXPECT_EQ(TLNoPicTableCell().reuseIdentifier(), "TLNoPicTableCell");
    EXPECT_EQ(TLNoPicPadTableViewCell().reuseIdentifier(), "TLNoPicTableCell");
    EXPECT_EQ(PaddingImageLabelTableCell().reuseIdentifier(), "PaddingImageLabelTableCell");
    EXPECT_EQ(PaddingLabelTableCell().reuseIdentifier(), "PaddingLabelTableCell");
}

TEST(ArticleCells, TabletFontsFollowTheExactScreenSize)
{
    const struct {
        const char *device;
        double normalTitle, normalDate, badgeTitle, badgeDate;
    } cases[] = {
        {"ipadpro", 28, 23, 30, 25},
        {"ipad", 24, 20, 24, 20},
    };
    for (const auto &c : cases) {
        // The two tablet profiles give different sizes, so the sizes follow the exact screen and
        // not just whether it is a pad.
        DeviceScope device(c.device);
        EXPECT_EQ(TLNormalPadTableViewCell::titleFontSize(), c.normalTitle) << c.device;
        EXPECT_EQ(TLNormalPadTableViewCell::dateFontSize(), c.normalDate) << c.device;
        EXPECT_EQ(TLPadTableViewCell::titleFontSize(), c.badgeTitle) << c.device;
        EXPECT_EQ(TLPadTableViewCell::dateFontSize(), c.badgeDate) << c.device;
        auto cell = laidOut<TLPadTableViewCell>(1000, 170);
        // The laid-out title uses the badge cell's title size, converted to whole pixels.
        EXPECT_EQ(cell->longTitle->font().pixelSize(), int(c.badgeTitle)) << c.device;
    }
}

TEST(ArticleCells, PhoneCellWithoutPictureFontsByScreen)
{
    const struct {
        const char *device;
        double date, summary;
    } cases[] = {
        {"iphone4", 13, 13},
        {"iphone5", 13, 13},
        {"iphone6", 14, 13.65},
        {"iphone6plus", 15, 15.6},
    };
    for (const auto &c : cases) {
        DeviceScope device(c.device);
        EXPECT_EQ(TLNoPicTableCell::dateFontSize(), c.date) << c.device;
        EXPECT_EQ(TLNoPicTableCell::summaryFontSize(), c.summary) << c.device;
        EXPECT_EQ(TLNoPicTableCell::titleFontSize(), TLGlobal::getPublicTableViewFontSize()) << c.device;
    }
}

TEST(ArticleCells, VideoBadgeFollowsTheFlagOnceSet)
{
    TLTableViewCell cell;
    // The video icon starts hidden and the flag starts false.
    EXPECT_FALSE(cell.ifShowVideoIcon());
    EXPECT_TRUE(cell.videoIcon->isHidden());
    cell.setIfShowVideoIcon(true);
    EXPECT_FALSE(cell.videoIcon->isHidden());
    cell.setIfShowVideoIcon(false);
    EXPECT_TRUE(cell.videoIcon->isHidden());

    PaddingImageLabelTableCell inset;
    // The inset cell has the same flag and follows it the same way.
    inset.setIfShowVideoIcon(true);
    EXPECT_FALSE(inset.videoIcon->isHidden());
}

TEST(ArticleCells, LayoutPassPutsBackTheCellsOwnColours)
{
    auto phone = laidOut<TLNoPicTableCell>();
    phone->titleLabel->setTextColor(QColor("#004A65"));
    phone->updateTime->setTextColor(QColor("#3D839C"));
    // The layout pass overwrites colours set by hand with the cell's own colours.
    phone->layoutSubviews();
    EXPECT_EQ(phone->titleLabel->textColor(), QColor("#FFFFFF"));
    EXPECT_EQ(phone->updateTime->textColor(), QColor("#91A1AE"));
    EXPECT_EQ(phone->jianjieLabel->textColor(), QColor("#91A1AE"));
    EXPECT_EQ(phone->line->backgroundColor(), QColor("#100E1A"));

    // The scope lasts to the end of the test, so the pad cell is laid out under the ipad profile.
    DeviceScope device("ipad");
    auto pad = laidOut<TLNoPicPadTableViewCell>(750, 170);
    pad->titlesLabel->setTextColor(QColor("#004A65"));
    pad->layoutSubviews();
    EXPECT_EQ(pad->titlesLabel->textColor(), QColor("#FFFFFF"));
    EXPECT_EQ(pad->titlesLabel->font().pixelSize(), 23);
    // Under ipad the pad cell uses 23 for the title and 19 for the summary.
    EXPECT_EQ(pad->jianjieLabel->font().pixelSize(), 19);
}

TEST(ArticleCells, PictureRowKeepsItsViewsInsideTheCell)
{
    for (const char *name : {"iphone5", "iphone6plus", "ipadpro"}) {
        DeviceScope device(name);
        // The cell is the screen width minus 16, and on a pad it is 1.8 times the shared
        // image-cell height.
        const double height = TLGlobal::getPublicImageCellHeight() * (kit::Device::isPad() ? 1.8 : 1);
        auto cell = laidOut<TLNormalTableViewCell>(kit::Device::screenWidth() - 16, height);
        const QRectF bounds = cell->bounds();
        for (kit::View *v : {static_cast<kit::View *>(cell->thumbImage), static_cast<kit::View *>(cell->longTitle),
                             static_cast<kit::View *>(cell->updateTime)}) {
            EXPECT_TRUE(bounds.contains(v->frame())) << name;
            EXPECT_GT(v->frame().width(), 0) << name;
        }
        // The title and the date must not overlap at any of the three sizes.
        EXPECT_FALSE(cell->longTitle->frame().intersects(cell->updateTime->frame())) << name;
        EXPECT_EQ(cell->line->backgroundColor(), QColor("#100E1A"));
    }
}
