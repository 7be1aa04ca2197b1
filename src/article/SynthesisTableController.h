#pragma once

#include "screen/TLBasicViewController.h"
#include "article/NXVerticalSelectionListDataSource.h"
#include "kit/TableViewDataSource.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QStringList>

namespace kit {
class Button;
class TableView;
}  // namespace kit
class NXVerticalSelectionList;

// The item list by category: the categories in a selection list beside the
// table, with arrows for the previous and next one. Each category keeps the
// items it has loaded and pages on its own.
class SynthesisTableController : public TLBasicViewController,
                                 public kit::TableViewDataSource,
                                 public kit::TableViewDelegate,
                                 public NXVerticalSelectionListDataSource,
                                 public NXVerticalSelectionListDelegate {
    Q_OBJECT
public:
    static constexpr int kPreviousCategoryTag = 54874;
    static constexpr int kNextCategoryTag = 54876;
    static constexpr int kPageSize = 10;

    explicit SynthesisTableController(QObject *parent = nullptr);

    static const QStringList &itemCategory();

    NXVerticalSelectionList *verticalSelector = nullptr;
    kit::TableView *tableView = nullptr;
    kit::Button *previousButton = nullptr;
    kit::Button *nextButton = nullptr;

    QString currentSelectedCatogory() const { return m_currentSelectedCatogory; }
    // A new category shows at once: its loaded items, or an empty table
    // while its first page is asked for.
    void setCurrentSelectedCatogory(const QString &category);
    // With reload the category's items are dropped first and an answer still
    // on its way for it is ignored.
    void requestDataWithCategoryName(const QString &category, bool reload);
    // The arrows' action, by the sender's tag.
    void changeSelectedCategory(kit::Button *sender);
    void changeSelectedCategoryByTag(int tag);

    // Per-category state, for the category's name.
    QList<QJsonObject> itemsOf(const QString &category) const { return m_dataDic.value(category); }
    int currentPageOf(const QString &category) const;
    bool hasNextOf(const QString &category) const;
    bool isLoading(const QString &category) const;

    static double rowHeight();

    int numberOfRows(kit::TableView *table, int section) override;
    kit::TableViewCell *cellForRow(kit::TableView *table, const kit::IndexPath &indexPath) override;
    double heightForRow(kit::TableView *table, const kit::IndexPath &indexPath) override;
    void willDisplayCell(kit::TableView *table, kit::TableViewCell *cell, const kit::IndexPath &indexPath) override;
    void didSelectRow(kit::TableView *table, const kit::IndexPath &indexPath) override;

    int numberOfItemsInSelectionList(NXVerticalSelectionList *list) override;
    QString selectionListTitleForItem(NXVerticalSelectionList *list, int index) override;
    void selectionListDidSelectButton(NXVerticalSelectionList *list, int index) override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    struct CategoryState {
        int page = 0;  // this database counts pages from 0
        bool hasNext = false;
        bool loading = false;
        int generation = 0;
    };
    void initialize();
    void takeReply(int index, const QJsonObject &reply, int next);
    QList<QJsonObject> shownItems() const { return m_dataDic.value(m_currentSelectedCatogory); }

    QHash<QString, QList<QJsonObject>> m_dataDic;
    QList<CategoryState> m_state;
    QString m_currentSelectedCatogory;
};
