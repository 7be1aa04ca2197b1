#pragma once

#include <QRectF>
#include <QString>

class QWidget;

namespace kit {
class ImageView;
class Label;
class TableView;
class TableViewCell;
class TableViewDataSource;
class TableViewDelegate;
class View;
}  // namespace kit

// How every article list shows its rows and fills a row, whatever the cell.

// The plain table of a list: see-through, without separators or empty rows below the last.
kit::TableView *TLMakeArticleTable(QWidget *parent, kit::TableViewDataSource *dataSource,
                                   kit::TableViewDelegate *delegate);
// The list's panel 8 points inside `bounds` and its table on it, `vertical` points from top and bottom.
void TLLayoutArticleList(kit::View *panel, kit::TableView *table, const QRectF &bounds, double vertical);
// A reused or, when the identifier gives none, a plain cell, see-through and without selection look.
kit::TableViewCell *TLDequeueArticleCell(kit::TableView *table, const QString &identifier);

// A list shows a date up to its first blank: "2016-05-03 10:22:01" is "2016-05-03".
QString TLCutDate(const QString &date);

// Thumbnail through the image loader with "default" as placeholder, the title
// as it comes and the cut date. Any of the three views may be missing.
void TLFillArticleRow(kit::ImageView *thumb, kit::Label *title, kit::Label *date, const QString &litpic,
                      const QString &titleText, const QString &dateText);
