#pragma once

#include "kit/IndexPath.h"
#include "kit/ScrollViewDelegate.h"

class QWidget;

namespace kit {

class TableView;
class TableViewCell;

// What a table shows. Held non-owning (see DelegateRef).
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfSections(TableView *) { return 1; }
    virtual int numberOfRows(TableView *table, int section) = 0;
    // Normally a dequeued cell; the table takes it over.
    virtual TableViewCell *cellForRow(TableView *table, const IndexPath &indexPath) = 0;
};

// How a table's rows look and what taps on them do. The defaults answer the
// table's own row, header and footer heights.
class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual double heightForRow(TableView *table, const IndexPath &indexPath);
    virtual double heightForHeader(TableView *table, int section);
    // The table takes over the view; nullptr leaves the header space empty.
    virtual QWidget *viewForHeader(TableView *, int) { return nullptr; }
    virtual double heightForFooter(TableView *table, int section);
    virtual void willDisplayCell(TableView *, TableViewCell *, const IndexPath &) {}
    virtual void didSelectRow(TableView *, const IndexPath &) {}
};

}  // namespace kit
