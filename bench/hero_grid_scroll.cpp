// Scrolls the hero grid (the list pages' grid and cells, 600 heroes, their
// pictures already at hand as after the first screen) one frame at a time and
// compares the time per frame with a plain Qt icon list showing the same
// items at the same size, both measured in this run.
#include "ScrollFrames.h"
#include "common/TLScreenSize.h"
#include "core/Device.h"
#include "core/Font.h"
#include "gamedb/TLHeroOperation.h"
#include "hero/TLHeroListCell.h"
#include "hero/TLHeroListViewController.h"
#include "kit/Animation.h"
#include "kit/CollectionView.h"
#include "kit/CollectionViewDataSource.h"
#include "kit/ImageView.h"
#include "kit/Label.h"
#include "kit/View.h"

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// Item count for both lists. Names and pictures repeat across it.
constexpr int kItems = 600;
// Both lists are inset by this on every side, so they cover the same area.
constexpr double kPadding = 8;

const QStringList &names()
{
    // Names of the heroes the game database returns for type "1". When it returns none, three
    // fixed names are used. The list is therefore never empty, and the modulo by its size in
    // cellForItem and PlainQtIconList never divides by zero.
    static const QStringList n = [] {
        QStringList list;
        for (const TLHero &hero : TLHeroOperation::SelectWZRYTableViewWithHerotype(QStringLiteral("1")))
            list << hero.name;
        if (list.isEmpty())
            list << QStringLiteral("亚瑟") << QStringLiteral("孙悟空") << QStringLiteral("李白");
        return list;
    }();
    return n;
}

// A solid colour whose hue is seed × 37 mod 360. Seeds 0 to 11 give twelve different hues; seed
// 10, for example, gives 370 mod 360 = 10.
QPixmap picture(const QSize &size, int seed)
{
    QPixmap p(size);
    p.fill(QColor::fromHsv(seed * 37 % 360, 120, 200));
    return p;
}

// Serves the grid as data source and delegate, filling each cell only from the names and from
// pictures prepared before the grid loads.
class Heroes : public QObject, public kit::CollectionViewDataSource, public kit::CollectionViewDelegate {
public:
    int numberOfItems(kit::CollectionView *, int) override { return kItems; }
    kit::CollectionViewCell *cellForItem(kit::CollectionView *view, const kit::IndexPath &p) override
    {
        auto *cell = static_cast<TLHeroListCell *>(view->dequeueReusableCell(QStringLiteral("TLHeroListCell")));
        // As fill() leaves it once the pictures have come from the cache.
        cell->heroName->setText(names().at(p.item() % names().size()));
        // Icons repeat every icons.size() items. The list must not be empty, and HeroGrid fills
        // twelve before loading.
        cell->heroIcon->setImage(icons.at(p.item() % icons.size()));
        cell->heroType->setImage(badge);
        return cell;
    }
    // The item pictures, set up before loading so that no frame makes any.
    QList<QPixmap> icons;
    QPixmap badge;
};

using scrollbench::frames;

// Item size from the screen width. With a width of 375 it is 106 x 127, since 106.5 and 127.5 are
// truncated.
QSize itemSize()
{
    const double W = TLScreenSize::width();
    return QSize(int(W * 0.284), int(W * 0.34));
}

// The floor: a stock QListWidget in icon mode with the same names and same-sized pictures.
void PlainQtIconList(benchmark::State &state)
{
    QWidget window;
    window.resize(int(kit::Device::screenWidth()), int(kit::Device::screenHeight()));
    auto *list = new QListWidget(&window);
    list->setGeometry(window.rect().adjusted(kPadding, kPadding, -kPadding, -kPadding));
    list->setViewMode(QListView::IconMode);
    list->setMovement(QListView::Static);
    // Static items with Adjust mode flow into rows across the width and are laid out again when
    // the list resizes.
    list->setResizeMode(QListView::Adjust);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    const QSize size = itemSize();
    const int spacing = int(TLScreenSize::width() * 0.04);
    list->setSpacing(spacing / 2);
    // The spacing is 4 % of the width: half goes to the list's spacing, and all of it is added to
    // each grid cell. With a width of 375: spacing 15, list spacing 7, grid 121 x 142, icon 106 x
    // 103, which leaves 24 points for the name.
    list->setGridSize(size + QSize(spacing, spacing));
    list->setIconSize(size - QSize(0, 24));
    for (int i = 0; i < kItems; ++i)
        list->addItem(new QListWidgetItem(QIcon(picture(size, i % 12)), names().at(i % names().size())));
    window.show();
    QApplication::processEvents();
    QScrollBar *bar = list->verticalScrollBar();
    frames(state, &window, bar->maximum(), [bar](double y) { bar->setValue(int(y)); });
}
BENCHMARK(PlainQtIconList)->Unit(benchmark::kMicrosecond);

void HeroGrid(benchmark::State &state)
{
    kit::View window(QRectF(0, 0, kit::Device::screenWidth(), kit::Device::screenHeight()));
    window.setBackgroundColor(Qt::white);
    Heroes heroes;
    for (int i = 0; i < 12; ++i)
        heroes.icons << picture(itemSize(), i);
    // The type badge, one 24 x 24 picture shared by every cell.
    heroes.badge = picture(QSize(24, 24), 5);
    // The grid is made as the hero list page makes it, then given the padded frame used by the
    // plain list.
    kit::CollectionView *grid = TLHeroListViewController::makeGrid(&window);
    grid->setFrame(window.bounds().adjusted(kPadding, kPadding, -kPadding, -kPadding));
    grid->setDataSource(&heroes);
    grid->setDelegate(&heroes);
    window.show();
    grid->reloadData();
    QApplication::processEvents();
    // The furthest offset is the content height minus the visible height. frames() goes back to
    // the top when the next step would pass it.
    const double maxOffset = grid->contentSize().height() - grid->bounds().height();
    frames(state, &window, maxOffset, [grid](double y) { grid->setContentOffset(QPointF(0, y)); });
}
BENCHMARK(HeroGrid)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv)
{
    // The temporary string lives until the end of the full expression, so its c_str stays valid
    // while run prints with it.
    return scrollbench::run(argc, argv, "PlainQtIconList", "HeroGrid", (std::to_string(kItems) + "-hero grid, time per frame: hero grid / plain Qt icon list").c_str());
}
