// Scrolls a 1,000-comment list (the comment page's cells, filled and sized the
// way the comment page does it) one frame at a time and compares the time per
// frame with a plain Qt list showing the same texts, both measured in this run.
#include "ScrollFrames.h"
#include "comment/TLCommentsCell.h"
#include "comment/TLCommentsListController.h"
#include "core/Device.h"
#include "core/Font.h"
#include "kit/Animation.h"
#include "kit/Button.h"
#include "kit/ImageView.h"
#include "kit/Label.h"
#include "kit/TableView.h"
#include "kit/TableViewDataSource.h"

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QTimeZone>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

// Comment count for both lists; the data source and the height cache both use it.
constexpr int kRows = 1000;

struct Comment {
    QString name;
    QString time;
    QString text;
    QString likes;
};

const QList<Comment> &comments()
{
    // Built once, on the first call. Times start at a fixed second and are 600 s apart, formatted
    // in UTC so the text does not depend on the local zone. The phrase is repeated 1 to 5 times (i
    // % 5), so text lengths and row heights cycle over five rows. For example, i = 7 gives three
    // phrases, "第8条" and 7 likes.
    static const QList<Comment> c = [] {
        const QString phrase = QStringLiteral("李白的连招要先二技能再大招，");
        QList<Comment> list;
        for (int i = 0; i < kRows; ++i) {
            list.append({QStringLiteral("玩家%1").arg(i + 1),
                         TLCommentsListController::timeFormatted(1465000000 + i * 600, QTimeZone::utc()),
                         phrase.repeated(1 + i % 5) + QStringLiteral("第%1条").arg(i + 1), QString::number(i % 97)});
        }
        return list;
    }();
    return c;
}

// Sets all four labels and unselects the like button, then lays out the cell. Shown cells and the
// measuring cell go through this same fill, so a measured height matches the drawn cell.
void fill(TLCommentsCell *cell, const Comment &c)
{
    cell->userNameLabel()->setText(c.name);
    cell->postTimeLabel()->setText(c.time);
    cell->commentLabel()->setText(c.text);
    cell->zanCountLabel()->setText(c.likes);
    cell->zanButton()->setSelected(false);
    cell->layoutSubviews();
}

class Comments : public QObject, public kit::TableViewDataSource, public kit::TableViewDelegate {
public:
    int numberOfRows(kit::TableView *, int) override { return kRows; }
    kit::TableViewCell *cellForRow(kit::TableView *table, const kit::IndexPath &p) override
    {
        auto *cell = qobject_cast<TLCommentsCell *>(table->dequeueReusableCell(TLCommentsCell::kReuseIdentifier));
        if (!cell)
            cell = new TLCommentsCell;
        cell->setSelectionStyle(kit::TableViewCell::SelectionStyle::None);
        fill(cell, comments().at(p.row));
        // The author's picture, as it stands once the cache has it.
        cell->userHeadIcon()->setImage(avatar);
        return cell;
    }
    // Heights are cached per row, and -1 marks a row not yet measured. The list is sized on the
    // first call, since it starts empty.
    double heightForRow(kit::TableView *table, const kit::IndexPath &p) override
    {
        // Measured once per row with an offscreen cell, as the comment page does.
        if (heights.size() != kRows)
            heights = QList<double>(kRows, -1);
        double &h = heights[p.row];
        if (h < 0) {
            // One offscreen cell, made on the first row's measure and reused for every row after
            // it.
            if (!measure)
                measure = std::make_unique<TLCommentsCell>();
            // Given the table's width, keeping its own height, so the text wraps at the width the
            // shown rows will have.
            measure->setFrame(QRectF(0, 0, table->bounds().width(), measure->frame().height()));
            fill(measure.get(), comments().at(p.row));
            // Stored as one more than the fitted height. Later calls for this row return it
            // without measuring again.
            h = measure->compressedFittingHeight() + 1;
        }
        return h;
    }
    // Cell kept only for measuring; it is never shown.
    std::unique_ptr<TLCommentsCell> measure;
    QList<double> heights;
    // Must be set before the table loads, since cellForRow reads it for each row.
    QPixmap avatar;
};

using scrollbench::frames;

// The floor: a stock QListWidget covering the whole window, with the same texts.
void PlainQtList(benchmark::State &state)
{
    QWidget window;
    window.resize(int(kit::Device::screenWidth()), int(kit::Device::screenHeight()));
    auto *list = new QListWidget(&window);
    list->setGeometry(window.rect());
    // Word wrap on, so the long comment texts wrap to several lines as they do in the comment
    // cells.
    list->setWordWrap(true);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    QPixmap avatar(40, 40);
    avatar.fill(Qt::lightGray);
    list->setIconSize(avatar.size());
    for (const Comment &c : comments())
        list->addItem(new QListWidgetItem(QIcon(avatar), c.name + QLatin1Char(' ') + c.time + QLatin1Char(' ') +
                                                             c.likes + QLatin1Char('\n') + c.text));
    window.show();
    QApplication::processEvents();
    QScrollBar *bar = list->verticalScrollBar();
    // The bar's maximum is in pixels because of per-pixel scrolling.
    frames(state, &window, bar->maximum(), [bar](double y) { bar->setValue(int(y)); });
}
BENCHMARK(PlainQtList)->Unit(benchmark::kMicrosecond);

void CommentList(benchmark::State &state)
{
    kit::View window(QRectF(0, 0, kit::Device::screenWidth(), kit::Device::screenHeight()));
    window.setBackgroundColor(Qt::white);
    Comments source;
    // Set before the table loads, since cellForRow hands it to every cell.
    source.avatar = QPixmap(40, 40);
    source.avatar.fill(Qt::lightGray);
    auto *table = new kit::TableView(window.bounds(), kit::TableView::Style::Plain, &window);
    table->setDataSource(&source);
    table->setDelegate(&source);
    window.show();
    table->reloadData();
    QApplication::processEvents();
    // The content height is the sum of the cached row heights. The furthest offset is that sum
    // minus the visible height.
    const double maxOffset = table->contentSize().height() - table->bounds().height();
    frames(state, &window, maxOffset, [table](double y) { table->setContentOffset(QPointF(0, y)); });
}
BENCHMARK(CommentList)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv)
{
    // The names must match the BENCHMARK functions, since the reporter records times by benchmark
    // name.
    return scrollbench::run(argc, argv, "PlainQtList", "CommentList", "1,000-comment list, time per frame: comment list / plain Qt list");
}
