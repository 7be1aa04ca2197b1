/*
 * Gives every article list the same helpers to build its table, lay it out, get cells and fill a
 * row with thumbnail, title and date.
 */
#include "article/TLArticleRowFill.h"

#include "kit/ImageView.h"
#include "kit/Label.h"
#include "kit/TableView.h"
#include "kit/TableViewCell.h"
#include "services/WebImage.h"

QString TLCutDate(const QString &date)
{
    const qsizetype blank = date.indexOf(QLatin1Char(' '));
    // A date without a blank comes back whole, and "" gives "".
    return blank < 0 ? date : date.left(blank);
}

void TLFillArticleRow(kit::ImageView *thumb, kit::Label *title, kit::Label *date, const QString &litpic,
                      const QString &titleText, const QString &dateText)
{
    if (thumb) {
        // Clipping keeps the loaded picture inside the thumbnail's frame.
        thumb->setClipsToBounds(true);
        setImageWithURL(thumb, litpic, QStringLiteral("default"));
    }
    if (title)
        title->setText(titleText);
    if (date)
        date->setText(TLCutDate(dateText));
}

kit::TableView *TLMakeArticleTable(QWidget *parent, kit::TableViewDataSource *dataSource,
                                   kit::TableViewDelegate *delegate)
{
    auto *table = new kit::TableView(QRectF(), kit::TableView::Style::Plain, parent);
    table->setBackgroundColor(Qt::transparent);
    table->setSeparatorStyle(kit::TableView::SeparatorStyle::None);
    table->setTableFooterView(new kit::View(QRectF(0, 0, 0, 0)));
    table->setDataSource(dataSource);
    table->setDelegate(delegate);
    return table;
}

void TLLayoutArticleList(kit::View *panel, kit::TableView *table, const QRectF &bounds, double vertical)
{
    // Example: bounds (0, 0, 320, 480) with vertical 12 gives the panel (8, 8, 304, 464) and the
    // table (8, 12, 304, 456).
    panel->setFrame(bounds.adjusted(8, 8, -8, -8));
    table->setFrame(bounds.adjusted(8, vertical, -8, -vertical));
}

kit::TableViewCell *TLDequeueArticleCell(kit::TableView *table, const QString &identifier)
{
    // An empty identifier skips the reuse queue, so such a list makes a new cell every time.
    kit::TableViewCell *cell = identifier.isEmpty() ? nullptr : table->dequeueReusableCell(identifier);
    if (!cell)
        cell = new kit::TableViewCell;
    // Background and selection style are set on reused cells as well, so each returned cell looks
    // the same.
    cell->setBackgroundColor(Qt::transparent);
    cell->setSelectionStyle(kit::TableViewCell::SelectionStyle::None);
    return cell;
}
