// Scrolls a 1,000-row article list (the list page's cells, filled the way the
// list page fills them) one frame at a time and compares the time per frame
// with a plain Qt list showing the same rows, both measured in this run.
#include "article/TLArticleRowFill.h"
#include "article/TLTableViewCell.h"
#include "article/TLTableViewController.h"
#include "core/Device.h"
#include "core/Font.h"
#include "kit/Animation.h"
#include "kit/TableView.h"

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include "ScrollFrames.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

// Row count for both lists; the data source reports it, and rows() builds exactly this many
// entries.
constexpr int kRows = 1000;

// One article as both lists show it: a title and a raw date string.
struct Row {
    QString title;
    QString date;
};

const QList<Row> &rows()
{
    // Built once, on the first call, which comes from the first bench's setup and not from a timed
    // frame. Both benches then read the same 1,000 rows. Only the number at the end of each title
    // changes (1 to 1,000), and every row has the same date.
    static const QList<Row> r = [] {
        QList<Row> list;
        for (int i = 0; i < kRows; ++i)
            list.append({QStringLiteral("精彩集锦：李白五杀瞬间 第%1期").arg(i + 1), QStringLiteral("2016-06-24 10:22:01")});
        return list;
    }();
    return r;
}

// Serves the table both as data source and as delegate. Every row has the same height, so the
// content height is 1,000 times that one height.
class Articles : public QObject, public kit::TableViewDataSource, public kit::TableViewDelegate {
public:
    int numberOfRows(kit::TableView *, int) override { return kRows; }
    kit::TableViewCell *cellForRow(kit::TableView *table, const kit::IndexPath &p) override
    {
        // Reuses a cell that has scrolled off when the table has one. The cast gives null when
        // none comes back, and then a new cell is made.
        auto *cell = qobject_cast<TLTableViewCell *>(table->dequeueReusableCell(TLTableViewCell::kReuseIdentifier));
        if (!cell)
            cell = new TLTableViewCell;
        const Row &row = rows().at(p.row);
        // Filled through the same call the list page uses, so each frame pays the list page's cost
        // for each row that comes into view.
        TLFillArticleRow(cell->thumbImage, cell->longTitle, cell->updateTime, QString(), row.title, row.date);
        cell->setIfShowVideoIcon(true);
        // Transparent, so the window's blue shows between and behind the rows.
        cell->setBackgroundColor(Qt::transparent);
        return cell;
    }
    double heightForRow(kit::TableView *, const kit::IndexPath &) override
    {
        return TLTableViewController::rowHeight(TLTableViewController::PictureCell);
    }
};

using scrollbench::frames;

// The floor: a stock QListWidget in a window of the same size, with the same rows.
void PlainQtList(benchmark::State &state)
{
    QWidget window;
    window.resize(int(kit::Device::screenWidth()), int(kit::Device::screenHeight()));
    auto *list = new QListWidget(&window);
    // The same 8 and 14 point insets as the table's frame below, so both lists cover the same
    // area.
    list->setGeometry(window.rect().adjusted(8, 14, -8, -14));
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    const int height = int(TLTableViewController::rowHeight(TLTableViewController::PictureCell));
    QPixmap thumb(height * 4 / 3, height - 16);
    thumb.fill(Qt::lightGray);
    list->setIconSize(thumb.size());
    for (const Row &row : rows()) {
        // Title and date on two lines. The date is cut through TLCutDate, as for the article
        // cells.
        auto *item = new QListWidgetItem(QIcon(thumb), row.title + QLatin1Char('\n') + TLCutDate(row.date));
        item->setSizeHint(QSize(list->width(), height));
        list->addItem(item);
    }
    window.show();
    // Lets the show and layout settle before the scroll bar's maximum is read.
    QApplication::processEvents();
    QScrollBar *bar = list->verticalScrollBar();
    // With per-pixel scrolling the bar's range is in pixels. Each offset is truncated to an int
    // before it is set.
    frames(state, &window, bar->maximum(), [bar](double y) { bar->setValue(int(y)); });
}
BENCHMARK(PlainQtList)->Unit(benchmark::kMicrosecond);

void ArticleTableList(benchmark::State &state)
{
    kit::View window(QRectF(0, 0, kit::Device::screenWidth(), kit::Device::screenHeight()));
    window.setBackgroundColor(QColor(0x01, 0x58, 0x7D));
    Articles articles;
    auto *table = new kit::TableView(window.bounds().adjusted(8, 14, -8, -14), kit::TableView::Style::Plain, &window);
    table->setSeparatorStyle(kit::TableView::SeparatorStyle::None);
    table->setBackgroundColor(Qt::transparent);
    // The factory registered under the cell's reuse identifier. cellForRow also makes a cell
    // itself when none is dequeued.
    table->registerCell(TLTableViewCell::kReuseIdentifier, [] { return new TLTableViewCell; });
    table->setDataSource(&articles);
    table->setDelegate(&articles);
    window.show();
    // The data is loaded after the window is shown, and the events are run before the content size
    // is read.
    table->reloadData();
    QApplication::processEvents();
    // The furthest offset that still fills the view: content height minus visible height. frames()
    // goes back to 0 when the next step would pass it.
    const double maxOffset = table->contentSize().height() - table->bounds().height();
    frames(state, &window, maxOffset, [table](double y) { table->setContentOffset(QPointF(0, y)); });
}
BENCHMARK(ArticleTableList)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv)
{
    // The two names must match the functions given to BENCHMARK, since the reporter keys its times
    // on each benchmark's name.
    return scrollbench::run(argc, argv, "PlainQtList", "ArticleTableList", "1,000-row article list, time per frame: article list / plain Qt list");
}
