/*
 * Checks, for each device profile and kind number, that TLNormalTableCellKind gives the expected
 * reuse identifier and row height, and that it registers a cell class so that the table dequeues a
 * cell of the expected concrete type. A DeviceScope is opened before each kind is built and closes
 * at the end of its loop pass, so every case sees only its own device. Each case builds the kind,
 * registers it on a fresh table and dequeues a cell by the kind's own identifier. A second test
 * fills a title and date into a picture cell and into a picture-less cell. It then hands the kind
 * a plain cell it does not know.
 */
#include "article/TLNoPicTableCell.h"
#include "article/TLNormalPadTableViewCell.h"
#include "article/TLNormalTableCellKind.h"
#include "article/TLNormalTableViewCell.h"
#include "common/TLGlobal.h"
#include "kit/TableView.h"
#include "kit/testing/Harness.h"

#include <gtest/gtest.h>
#include <memory>

using kit::testing::DeviceScope;

namespace {

// The expected concrete class is kept apart from the identifier because phone and pad cells share
// the identifier "TLNormalTableViewCell" in the cases below.
enum class Cell { Phone, Pad, NoPicture };

// Compares the dequeued cell with the expected class by qobject_cast, so a null cell fails every
// case because casting null yields null.
bool isCell(kit::TableViewCell *cell, Cell expected)
{
    switch (expected) {
    case Cell::Phone:
        return qobject_cast<TLNormalTableViewCell *>(cell) != nullptr;
    case Cell::Pad:
        return qobject_cast<TLNormalPadTableViewCell *>(cell) != nullptr;
    case Cell::NoPicture:
        return qobject_cast<TLNoPicTableCell *>(cell) != nullptr;
    }
    // Reached only for a value outside the three enumerators.
    return false;
}

}  // namespace

TEST(NormalTableCellKind, CellAndRowHeightByKindAndDevice)
{
    // Expected height works out, for example, to base * 1.5 for ipad kind 0 and to base + 70 for
    // ipad kind 1. Phone profiles keep the plain base for kinds 0 and 2 and for kind 1 on iphone5.
    // Pad profiles add 70 for kind 2 and 50 for kind 5.
    const struct {
        const char *device;
        int kind;
        Cell cell;
        QString identifier;
        double factor, extra;  // height: base * factor + extra
    } cases[] = {
        {"ipadpro", 0, Cell::Pad, "TLNormalTableViewCell", 1.8, 0},
        {"ipad", 0, Cell::Pad, "TLNormalTableViewCell", 1.5, 0},
        {"iphone6", 0, Cell::Phone, "TLNormalTableViewCell", 1, 0},
        {"iphone4", 0, Cell::Phone, "TLNormalTableViewCell", 1, 0},
        {"ipadpro", 1, Cell::NoPicture, "TLNoPicTableCell", 1, 70},
        {"ipad", 1, Cell::NoPicture, "TLNoPicTableCell", 1, 70},
        {"iphone5", 1, Cell::NoPicture, "TLNoPicTableCell", 1, 0},
        {"ipadpro", 2, Cell::Pad, "TLNormalTableViewCell", 1, 70},
        {"ipad", 5, Cell::Pad, "TLNormalTableViewCell", 1, 50},
        {"iphone6plus", 2, Cell::Phone, "TLNormalTableViewCell", 1, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.device) + " kind " + std::to_string(c.kind));
        // The profile is set before the kind is constructed and before the height and identifier
        // are read.
        DeviceScope device(QString::fromLatin1(c.device));
        const TLNormalTableCellKind kind(c.kind);
        EXPECT_EQ(kind.identifier(), c.identifier);
        EXPECT_DOUBLE_EQ(kind.rowHeight(), TLGlobal::getPublicImageCellHeight() * c.factor + c.extra);
        kit::TableView table(QRectF(0, 0, 320, 480));
        kind.registerOn(&table);
        // The table can hand out a cell for this identifier only after registerOn. The unique_ptr
        // frees the cell at the end of each pass.
        std::unique_ptr<kit::TableViewCell> cell(table.dequeueReusableCell(kind.identifier()));
        EXPECT_TRUE(isCell(cell.get(), c.cell));
    }
}

TEST(NormalTableCellKind, FillShowsTitleAndCutDateAndThePictureOnlyWhereTheCellHasOne)
{
    // Fields are picture address, title and time, in the order TLFavouriteRows rows are compared
    // later. The time carries a clock part that fill is expected to cut, leaving only
    // "2016-05-03".
    const TLNormalTableRow row{QString(), QStringLiteral("标题"), QStringLiteral("2016-05-03 10:22:01")};
    const struct {
        int kind;
        Cell cell;
    } cases[] = {{0, Cell::Phone}, {1, Cell::NoPicture}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        DeviceScope device(QStringLiteral("iphone6"));
        const TLNormalTableCellKind kind(c.kind);
        // Only kind 1, the no-picture cell, reports that it shows no picture.
        EXPECT_EQ(kind.showsPicture(), c.cell != Cell::NoPicture);
        kit::TableView table(QRectF(0, 0, 320, 480));
        kind.registerOn(&table);
        std::unique_ptr<kit::TableViewCell> cell(table.dequeueReusableCell(kind.identifier()));
        kind.fill(cell.get(), row);
        // The branch follows the actual cell class because the labels differ: picture cells use
        // longTitle, and the no-picture cell uses titleLabel.
        if (auto *picture = qobject_cast<TLNormalTableViewCell *>(cell.get())) {
            EXPECT_EQ(picture->longTitle->text(), QStringLiteral("标题"));
            EXPECT_EQ(picture->updateTime->text(), QStringLiteral("2016-05-03"));
        } else {
            auto *plain = qobject_cast<TLNoPicTableCell *>(cell.get());
            ASSERT_NE(plain, nullptr);
            EXPECT_EQ(plain->titleLabel->text(), QStringLiteral("标题"));
            EXPECT_EQ(plain->updateTime->text(), QStringLiteral("2016-05-03"));
        }
    }
    // A cell of another kind is left alone.
    kit::TableViewCell other;
    // Kind 0 expects a picture cell; a bare kit::TableViewCell matches no cell class, and the test
    // only requires that fill returns normally.
    TLNormalTableCellKind(0).fill(&other, row);
}
