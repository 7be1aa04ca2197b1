#pragma once

#include "kit/IndexPath.h"
#include "kit/ScrollView.h"
#include "kit/ShownCells.h"
#include "kit/TableViewCell.h"
#include "kit/TableViewDataSource.h"
#include "kit/TilePasses.h"

#include <QHash>
#include <QMap>
#include <functional>

namespace kit {

// A vertical list of sections of rows of variable height. Only the rows in
// view have cells; a row scrolled away gives its cell back to the reuse
// pool of its identifier. Every lookup by index path is bounds-checked and
// answers nothing (nullptr, an empty rect, an invalid path) when out of range.
class TableView : public ScrollView {
    Q_OBJECT
public:
    enum class Style { Plain, Grouped };
    enum class SeparatorStyle { None, SingleLine };
    enum class RowAnimation { None, Automatic, Fade, Right, Left };
    enum class ScrollPosition { None, Top, Middle, Bottom };
    using CellFactory = std::function<TableViewCell *()>;

    explicit TableView(const QRectF &frame, Style style = Style::Plain, QWidget *parent = nullptr);
    ~TableView() override;

    Style style() const { return m_style; }
    TableViewDataSource *dataSource() const { return m_dataSource.get(); }
    void setDataSource(TableViewDataSource *dataSource);
    TableViewDelegate *delegate() const { return m_delegate.get(); }
    // Also the scroll delegate.
    void setDelegate(TableViewDelegate *delegate);

    // Used where the delegate does not answer.
    double rowHeight() const { return m_rowHeight; }
    void setRowHeight(double height) { m_rowHeight = height; }
    double sectionHeaderHeight() const { return m_headerHeight; }
    void setSectionHeaderHeight(double height) { m_headerHeight = height; }
    double sectionFooterHeight() const { return m_footerHeight; }
    void setSectionFooterHeight(double height) { m_footerHeight = height; }

    SeparatorStyle separatorStyle() const { return m_separatorStyle; }
    void setSeparatorStyle(SeparatorStyle style);
    QColor separatorColor() const { return m_separatorColor; }
    void setSeparatorColor(const QColor &color);
    double separatorInset() const { return m_separatorInset; }
    void setSeparatorInset(double left);

    // Taken over; laid out full width at the top and bottom of the list, as
    // high as their frames.
    QWidget *tableHeaderView() const { return m_tableHeader; }
    void setTableHeaderView(QWidget *view);
    QWidget *tableFooterView() const { return m_tableFooter; }
    void setTableFooterView(QWidget *view);

    void registerCell(const QString &identifier, CellFactory factory);
    // A free cell of that identifier, or a new one from its factory, or
    // nullptr when neither exists (so "dequeue or create" works).
    TableViewCell *dequeueReusableCell(const QString &identifier);

    // Asks the data source and delegate everything again.
    void reloadData();
    // The data source already counts the new rows.
    void insertRows(const QList<IndexPath> &indexPaths, RowAnimation animation = RowAnimation::Automatic);

    int numberOfSections() const { return int(m_sections.size()); }
    int numberOfRows(int section) const;
    TableViewCell *cellForRow(const IndexPath &indexPath) const;
    IndexPath indexPathForCell(const TableViewCell *cell) const;
    IndexPath indexPathForRowAt(const QPointF &contentPoint) const;
    QRectF rectForRow(const IndexPath &indexPath) const;
    QRectF rectForHeader(int section) const;
    QList<TableViewCell *> visibleCells() const;
    QList<IndexPath> indexPathsForVisibleRows() const;
    QWidget *headerView(int section) const;
    void scrollToRow(const IndexPath &indexPath, ScrollPosition position, bool animated);

    IndexPath indexPathForSelectedRow() const { return m_selected; }
    void selectRow(const IndexPath &indexPath);
    void deselectRow(const IndexPath &indexPath);

protected:
    void layoutSubviews() override;
    void contentOffsetChanged() override;
    void touchBegan(const QPointF &contentPoint) override;
    void touchCancelled() override;
    void tappedAt(const QPointF &contentPoint) override;

private:
    struct Section {
        double top = 0;
        double headerHeight = 0;
        QList<double> rowTops;  // one more than rows: the last is the end of the rows
        double footerHeight = 0;
        double bottom() const { return rowTops.last() + footerHeight; }
        int rows() const { return int(rowTops.size()) - 1; }
    };

    bool isValid(const IndexPath &indexPath) const;
    void rebuildGeometry(bool recount);
    void tile();
    void tileOnce();
    void placeHeaders();
    void adopt(TableViewCell *cell, const IndexPath &indexPath, bool fresh);
    void forgetVisible();
    void animateInsertion(const QList<IndexPath> &rows, RowAnimation animation);
    QList<IndexPath> rowsIn(const QRectF &rect) const;

    Style m_style;
    DelegateRef<TableViewDataSource> m_dataSource;
    DelegateRef<TableViewDelegate> m_delegate;
    double m_rowHeight = 44;
    double m_headerHeight = 0;
    double m_footerHeight = 0;
    SeparatorStyle m_separatorStyle = SeparatorStyle::SingleLine;
    QColor m_separatorColor = QColor(0xC8, 0xC7, 0xCC);
    double m_separatorInset = 15;
    QPointer<QWidget> m_tableHeader;
    QPointer<QWidget> m_tableFooter;

    QList<Section> m_sections;
    double m_geometryWidth = -1;
    ShownCells<TableViewCell> m_cells;
    QMap<int, QPointer<QWidget>> m_headers;
    QList<QPointer<QWidget>> m_parkedHeaders;
    bool m_needsReload = true;
    TilePasses m_passes;
    IndexPath m_selected;
};

}  // namespace kit
