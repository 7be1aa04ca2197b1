/*
 * Builds a screen of the device size set by DeviceScope, with a 250-high table of twenty coloured
 * rows under a dark section header and an attached refresh header, above a flow-layout grid of
 * eleven numbered, rounded tiles. One Sample object serves as data source and delegate for both
 * views, and each view gets them before reloadData. The table is pulled to offset -50 so its
 * refresh header shows. The screen is then saved as a screenshot, and the number of visible cells
 * is checked for each view.
 */
#include "core/Device.h"
#include "core/Font.h"
#include "kit/CollectionView.h"
#include "kit/FlowLayout.h"
#include "kit/RefreshHeader.h"
#include "kit/TableView.h"
#include "kit/testing/Harness.h"

#include <QFileInfo>
#include <QLabel>
#include <gtest/gtest.h>

using namespace kit;

namespace {

QColor hue(int i)
{
    // Steps the hue by 37 degrees modulo 360, so row 0 is 0, row 1 is 37 and row 10 is 10, which
    // keeps neighbouring rows clearly apart.
    return QColor::fromHsv((i * 37) % 360, 90, 235);
}

// A list of coloured rows under a section header, and a hero-style grid.
class Sample : public QObject,
               public TableViewDataSource,
               public TableViewDelegate,
               public CollectionViewDataSource,
               public CollectionViewDelegate {
public:
    int numberOfRows(TableView *, int) override { return 20; }
    TableViewCell *cellForRow(TableView *table, const IndexPath &p) override
    {
        // A reused cell already has its label, which is found again by the object name "title".
        TableViewCell *cell = table->dequeueReusableCell("row");
        if (!cell) {
            cell = new TableViewCell("row");
            auto *label = new QLabel(cell->contentView());
            label->setObjectName("title");
            label->setFont(Font::system(15));
            label->setGeometry(15, 0, 280, 44);
        }
        // lighter(115) makes each row paler than a tile built from the same formula.
        cell->setBackgroundColor(hue(p.row).lighter(115));
        cell->findChild<QLabel *>("title")->setText(QStringLiteral("第 %1 行").arg(p.row + 1));
        return cell;
    }
    double heightForHeader(TableView *, int) override { return 28; }
    QWidget *viewForHeader(TableView *, int) override
    {
        auto *header = new QLabel(QStringLiteral("  英雄列表"));
        header->setFont(Font::boldSystem(14));
        header->setAutoFillBackground(true);
        QPalette palette = header->palette();
        palette.setColor(QPalette::Window, QColor(0x16, 0x48, 0x79));
        palette.setColor(QPalette::WindowText, Qt::white);
        header->setPalette(palette);
        return header;
    }

    int numberOfItems(CollectionView *, int) override { return 11; }
    CollectionViewCell *cellForItem(CollectionView *view, const IndexPath &p) override
    {
        CollectionViewCell *cell = view->dequeueReusableCell("tile");
        // Tile i takes the hue of row i + 5, before that row's lightening.
        cell->setBackgroundColor(hue(p.item() + 5));
        cell->setCornerRadius(5);
        // The label created by the registered "tile" factory.
        auto *label = cell->findChild<QLabel *>();
        label->setText(QString::number(p.item() + 1));
        return cell;
    }
};

}  // namespace

TEST(ScrollScreenshot, TableAndFlowGridOnA320Phone)
{
    kit::testing::DeviceScope device("iphone5");
    const double w = Device::screenWidth();
    View window(QRectF(0, 0, w, Device::screenHeight()));
    window.setBackgroundColor(QColor(0xE7, 0xEA, 0xDE));
    Sample sample;

    auto *table = new TableView(QRectF(0, 0, w, 250), TableView::Style::Plain, &window);
    table->setDataSource(&sample);
    table->setDelegate(&sample);
    RefreshHeader::attach(table, {});

    auto *layout = new FlowLayout;
    // The sizes scale with the screen width. For a width of 320, each tile is about 90.9x108.8
    // with 12.8 between tiles, so three tiles and two gaps, about 298, fit in the grid's 304
    // width. The label's 91x109 geometry matches.
    layout->setItemSize({0.284 * w, 0.34 * w});
    layout->setMinimumLineSpacing(0.04 * w);
    layout->setMinimumInteritemSpacing(0.04 * w);
    // The grid starts 8 below the table and is inset by 8 on the left, right and bottom.
    auto *grid = new CollectionView(QRectF(8, 258, w - 16, Device::screenHeight() - 266), layout, &window);
    grid->registerCell("tile", [] {
        auto *cell = new CollectionViewCell;
        auto *label = new QLabel(cell->contentView());
        label->setFont(Font::boldSystem(20));
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(0, 0, 91, 109);
        return cell;
    });
    grid->setDataSource(&sample);
    grid->setDelegate(&sample);
    window.show();
    table->reloadData();
    grid->reloadData();

    // The list pulled a little, so the refresh header shows above it.
    table->setContentOffset({0, -50});
    const QString path = kit::testing::screenshot(&window, "ScrollScreenshot", "table-and-grid");
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(table->visibleCells().size(), 4);  // rows 28..200 of the content
    EXPECT_EQ(grid->visibleCells().size(), 9);  // three full rows in the 302-point-high grid
}
